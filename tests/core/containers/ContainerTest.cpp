/*
 * Tests the containers for bitmaps, image lists, waves, strings, generic data and graphics, and
 * the ways in which other objects refer to them. Helpers turn a list into its stream bytes, so
 * comparing two strings compares everything that is stored. The file tests go through all lists of
 * one container, so each kind has to obey the same rules for saving, truncated input and updates.
 * The later tests follow references: change links, external sources for pictures, connectors to
 * platform lists and the global container.
 */
#include <gtest/gtest.h>
#include <tests/support/TempFolder.h>
#include <tests/support/Waves.h>
#include <vux/core/containers/VUXContainerComponent.h>
#include <vux/core/containers/VUXContainerCtrl.h>
#include <vux/core/containers/VUXGenericList.h>
#include <vux/core/containers/VUXGraphicList.h>
#include <vux/core/containers/VUXImageListConnector.h>
#include <vux/core/containers/VUXListFile.h>
#include <vux/platform/graphics/Canvas.h>
#include <vux/platform/runtime/FormStreams.h>

namespace vux {
namespace {

using namespace std::string_literals;

TBitmap Solid(TColor color, TSize size = {4, 2}) {
  TBitmap bitmap(size);
  bitmap.Canvas().FillRect(bitmap.Rect(), color);
  return bitmap;
}

std::string Saved(const TVUXCustomContainer& list) {
  TStringStream stream;
  list.SaveToStream(stream);
  return stream.DataString();
}

void Load(TVUXCustomContainer& list, std::string_view bytes) {
  TStringStream stream(bytes);
  list.LoadFromStream(stream);
}

/// Gives each list of the container an item with data, and an empty one.
void Fill(TVUXContainer& container, bool compressed) {
  // Each list needs different data here; the loop below then treats all of them alike through
  // their common base.
  container.BitmapList().AddItem().SetBitmap(Solid(clRed));
  container.ImageList().AddItem().ConvertBmpToIML(Solid(clBlue), 2, true);
  TStringStream wave(test::SilentWave());
  container.WaveList().AddItem().Wave().LoadFromStream(wave);
  container.StringList().AddItem().Items().Add("A line");
  for (TVUXCustomContainer* list : container.Lists()) {
    list->GetItem(0).SetCompressed(compressed);
    list->GetItem(0).SetDescription("First");
    // The second, empty item makes sure that items without data are stored and restored as well.
    list->Add();
  }
}

TEST(ListFile, HasItsLayoutByteForByte) {
  const test::TTempFolder folder;
  const auto list = CreateOwned<TVUXGenericList>();
  list->AddItem().LoadFromFile(folder.Write("a.bin", "xyz"));
  list->Items(0).SetIdent(65535);
  list->AddItem().SetDescription("B");

  list->SaveToFile(folder.Path("list.gll"));

  EXPECT_EQ(folder.Read("list.gll"),
            "\10VUXGLL50\2\0\0\0\25\0\0\0\47\0\0\0"
            "\14\xFF\xFF\0\0\3\0\0\0xyz\5a.bin"
            "\2\1B\0"s);
  const auto second = CreateOwned<TVUXGenericListItem>();
  // Reads just the item at index 1 into an object that belongs to no list.
  VUXListGetItemFromFile(folder.Path("list.gll"), TVUXListItemClassType::icGeneric, 1, *second);
  EXPECT_EQ(second->Description(), "B");
}

TEST(ListFile, EveryKindSurvivesFileFormAndAssign) {
  const test::TTempFolder folder;
  for (const bool compressed : {false, true}) {
    const auto container = CreateOwned<TVUXContainer>();
    Fill(*container, compressed);
    for (TVUXCustomContainer* list : container->Lists()) {
      SCOPED_TRACE(list->ClassName());
      const std::string expected = Saved(*list);
      const std::string form = ComponentToText(*list);
      list->SaveToFile(folder.Path("list"));

      // Loading replaces the items; if it appended them, the saved bytes would differ.
      list->LoadFromFile(folder.Path("list"));
      EXPECT_EQ(Saved(*list), expected);
      list->Clear();
      ReadComponentText(form, *list);
      EXPECT_EQ(Saved(*list), expected);
      // Assigning a list to itself must not clear it first. Adding it to itself turns two items
      // into four, so it must not chase its own growing count; deleting the two originals leaves
      // the copies, which have to be equal.
      list->Assign(*list);
      list->AddList(*list);
      list->Delete(0);
      list->Delete(0);
      EXPECT_EQ(Saved(*list), expected);
    }
  }
}

TEST(ListFile, EveryTruncationAndImpossibleCountIsAReadError) {
  const auto container = CreateOwned<TVUXContainer>();
  Fill(*container, false);
  for (TVUXCustomContainer* list : container->Lists()) {
    SCOPED_TRACE(list->ClassName());
    const std::string whole = Saved(*list);
    // Cuts the stream at each possible length, from nothing up to one byte short.
    for (std::size_t size = 0; size < whole.size(); ++size) {
      EXPECT_THROW(Load(*list, whole.substr(0, size)), EReadError) << list->ClassName() << " cut to " << size;
    }
    // As little-endian 32-bit counts these are -1 and 2147483647. Both must end in a read error,
    // not in an attempt to make room for that many items.
    EXPECT_THROW(Load(*list, "\xFF\xFF\xFF\xFF"), EReadError);
    EXPECT_THROW(Load(*list, "\xFF\xFF\xFF\x7F\0\0"s), EReadError);
    // A failed load must close the update that it opened, or the list would stay silent from then
    // on.
    EXPECT_FALSE(list->Updating());
  }
}

TEST(ListFile, AnotherKindIsRefusedByNameAndChangesNothing) {
  const test::TTempFolder folder;
  const auto list = CreateOwned<TVUXWaveList>();
  list->Add();
  // A well-formed file with the signature of another kind and no items. It is refused before the
  // wave list gives up its own item.
  const std::string file_name = folder.Write("other", "\10VUXBML30\0\0\0\0"s);
  try {
    list->LoadFromFile(file_name);
    FAIL();
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message(), "Cannot open file " + file_name + ": TVUXWaveList");
  }
  EXPECT_EQ(list->Count(), 1);
}

TEST(Container, LinksHearOfTheListAndOnlyOnChangeOfAnItem) {
  const auto list = CreateOwned<TVUXBitmapList>();
  std::string log;
  TVUXChangeLink first;
  TVUXChangeLink second;
  first.OnChange = [&](TObject*) {
    log += '1';
    // The link removes itself while the list is notifying; the second link must still be reached
    // in the same round.
    list->UnRegisterChanges(first);
  };
  second.OnChange = [&](TObject*) { log += '2'; };
  list->RegisterChanges(first);
  list->RegisterChanges(second);
  list->OnChange = [&](TObject* sender) { log += sender == list.Get() ? 'L' : 'i'; };

  list->AddItem().SetBitmap(Solid(clRed));
  list->Move(0, 0);
  list->BeginUpdate();
  list->Clear();

  // The only L comes before the item's i, so neither moving an item onto its own place nor
  // clearing during an update raises OnChange for the list. The first link is not heard again.
  EXPECT_EQ(log, "12Li2");
}

TEST(BitmapList, FetchesEmptyItemsFromItsSourceAtRunTimeOnly) {
  const test::TTempFolder folder;
  const auto list = CreateOwned<TVUXBitmapList>();
  list->AddItem().SetBitmap(Solid(clRed));
  list->AddItem().SetBitmap(Solid(clLime));
  list->SaveToFile(folder.Path("arrows.bml"));
  Solid(clBlue).SaveToFile(folder.Path("arr1.bmp"));
  list->SetPrefix(TVUXPathPrefix::ppFixed);
  list->SetFileName(folder.Path("arrows.bml"));
  // The ident selects the picture in the outside source: item 0 now stands for index 1 of the
  // file, which is lime.
  list->Items(0).SetIdent(1);

  list->SetSource(TVUXContainerSource::sdFile);
  EXPECT_EQ(list->GetColorAtPoint({}, 0, 5), clLime);
  list->SetSource(TVUXContainerSource::sdPath);
  // With a path as the source, the ident becomes part of a file name: the start of "arrows" and
  // the 1 lead to arr1.bmp.
  EXPECT_EQ(list->GetColorAtPoint({}, 0, 0), clBlue);
  list->SetDesigning(true);
  // At design time nothing is fetched, so an item without a picture of its own is not valid.
  EXPECT_FALSE(list->IsValidItem(1, 0));
  EXPECT_FALSE(list->IsValidItem(-1, 0));
}

TEST(BitmapList, FetchesPicturesFromALibraryAndSaysWhenThereIsNone) {
  constexpr int kStandardButtons = 120;  // a bitmap of the common controls' library
  const auto list = CreateOwned<TVUXBitmapList>();
  list->Add();
  list->Items(0).SetIdent(kStandardButtons);
  list->SetPrefix(TVUXPathPrefix::ppSystem);
  list->SetFileName("comctl32.dll");
  list->SetSource(TVUXContainerSource::sdLibResource);
  EXPECT_TRUE(list->IsValidItem(0, 0));

  TBitmap bitmap;
  // The program itself has no such bitmap and the second library does not exist. Both calls answer
  // false instead of raising, and leave the bitmap empty.
  EXPECT_FALSE(VUXBmpLoad(GetModuleHandleA(nullptr), kStandardButtons, bitmap));
  EXPECT_FALSE(VUXBmpLoadFromFile("no such library.dll", kStandardButtons, bitmap));
  EXPECT_TRUE(bitmap.Empty());
}

TEST(Connector, DrawsFromAPlatformListUntilThatIsFreed) {
  auto images = CreateOwned<TImageList>();
  images->Add(Solid(clRed, {16, 16}));
  const auto original = CreateOwned<TVUXImageListConnector>();
  original->ImageLists().Add().SetImageList(images.Get());
  const auto connector = CreateOwned<TVUXImageListConnector>();
  // The copy refers to the same platform list, so it must learn of that list's end by itself, not
  // through the original.
  connector->Assign(*original);
  TBitmap target(20, 20);

  // Centring 16 pixels in 20 leaves a margin of (20 - 16) / 2 = 2 on each side.
  EXPECT_EQ(connector->DrawExt(target.Canvas(), target.Rect(), {TVUXDrawFlag::dsfCenter}, 0, 0), Bounds(2, 2, 16, 16));
  EXPECT_EQ(target.Canvas().Pixel(2, 2), clRed);

  images.Reset();
  EXPECT_FALSE(connector->IsValidItem(0, 0));
  // Drawing without a list is no error: it reports an empty rectangle.
  EXPECT_EQ(connector->DrawExt(target.Canvas(), target.Rect(), {}, 0, 0), TRect());
  EXPECT_EQ(connector->ItemCount(1), -1);
}

TEST(GraphicList, KeepsItsPicturesInAForm) {
  const auto saved = CreateOwned<TVUXGraphicList>();
  saved->Graphics().Add().Picture().Assign(Solid(clRed));
  saved->Graphics().Add().SetName("None");
  const auto list = CreateOwned<TVUXGraphicList>();
  ReadComponentText(ComponentToText(*saved), *list);

  // The second index plays no part for single pictures: 7 still gives the whole 4 by 2 bitmap.
  EXPECT_EQ(list->ItemRect(0, 7), TRect(0, 0, 4, 2));
  EXPECT_EQ(list->TransparentColor(0, 0), clRed);
  EXPECT_EQ(list->TransparentColor(1, 0), clNone);
  EXPECT_NE(list->GetItemByName("None"), nullptr);
  // Names are compared with regard to case.
  EXPECT_EQ(list->GetItemByName("none"), nullptr);
}

TEST(GlobalContainer, IsFilledByTheControlInTheDesignerAndFromItsForm) {
  const auto designer = CreateOwned<TComponent>();
  designer->SetDesigning(true);
  auto* control = Create<TVUXContainerCtrl>(designer.Get());
  // In the designer the control's container is the global one, so the item appears in
  // VUXContainer().
  control->Container().BitmapList().AddItem().SetBitmap(Solid(clRed));
  EXPECT_EQ(VUXContainer().BitmapList().Count(), 1);
  const std::string form = ComponentToText(*control);
  // Empty lists are left out of the form.
  EXPECT_EQ(form.find("ImageList"), std::string::npos);
  control->Free();
  // Freeing the designer's control empties the global container, so what is found there after
  // reading can only come from the form.
  EXPECT_TRUE(VUXContainer().BitmapList().Empty());

  // This control lives only until the end of the statement, but at run time the pictures it loaded
  // stay in the global container.
  ReadComponentText(form, *CreateOwned<TVUXContainerCtrl>());
  EXPECT_EQ(VUXContainer().BitmapList().TransparentColor(0, 0), clRed);
}

TEST(ImageSource, StoresAGlobalListByIdentAndForgetsAFreedOne) {
  const auto saved = CreateOwned<TVUXContainerComponent>();
  saved->SetImageList(&VUXContainer().ImageList());
  const std::string form = ComponentToText(*saved);
  // A global list has no owner on the form to be named by, so its signature is stored and turned
  // back into the list on loading.
  EXPECT_NE(form.find("Internal = 'VUXIML30'"), std::string::npos);
  const auto loaded = CreateOwned<TVUXContainerComponent>();
  ReadComponentText(form, *loaded);
  EXPECT_EQ(loaded->ImageList(), &VUXContainer().ImageList());

  // The temporary list is destroyed at the end of this statement, and the component must drop its
  // reference by then.
  loaded->SetImageList(CreateOwned<TVUXImageList>().Get());
  EXPECT_EQ(loaded->ImageList(), nullptr);
}

}  // namespace
}  // namespace vux
