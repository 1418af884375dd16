/*
 * Drives the image list editor, the strip properties dialog and the AVI converter by calling their
 * click handlers, then compares the strips, the list boxes and the captions with what the action
 * should leave. Strips are filled with one plain colour per image, so a list of colours shows both
 * how many images a strip holds and in which order. Clicks that open a dialog need a TModalAnswer
 * set up beforehand, because the handler returns only when the dialog is done. Strips added
 * through Working() bypass the editor's handlers, so the tests call SetMainList before they look
 * at the controls or click.
 */
#include <tests/design/lists/ListEditors.h>
#include <tests/support/AviClip.h>
#include <vux/design/lists/VUXAviEditorDlg.h>
#include <vux/design/lists/VUXBitmapPropertiesEditorDlg.h>
#include <vux/design/lists/VUXImageListEditorDlg.h>
#include <vux/editlist/spin/VUXSpinEdit.h>
#include <vux/platform/stock/Animate.h>
#include <vux/platform/stock/ComboBox.h>
#include <vux/platform/stock/Label.h>
#include <vux/platform/windowing/Clipboard.h>
#include <vux/platform/windowing/MenuItem.h>

namespace vux {
namespace {

using AviConverter = test::TListEditorTest;
using StripProperties = test::TListEditorTest;

using namespace test;

// Red rises and green falls by 40 per index, so index 3 gives (120, 80, 90). Indexes 0 to 5 keep
// both within a byte; at 6 green would be -40.
TColor ImageColor(int index) { return RgbColor(40 * index, 200 - 40 * index, 90); }

/// A strip of `count` images of 16 x 16, image i in ImageColor(i).
void FillStrip(TVUXImageListItem& strip, int count) {
  // The images are 16 x 16, the size a new strip has, and 24-bit, so that the colour read back is
  // exactly the one painted.
  for (int index = 0; index < count; ++index) {
    TBitmap image(TSize(16, 16), TPixelFormat::pf24bit);
    image.Canvas().Brush().SetColor(ImageColor(index));
    image.Canvas().FillRect(image.Rect());
    strip.Add(image);
  }
}

// One pixel per image is enough because each image has a single colour. The point (4, 4) must lie
// inside the image, so the strip has to be larger than that.
std::vector<TColor> Colors(const TVUXImageListItem& strip) {
  std::vector<TColor> colors;
  for (int index = 0; index < strip.Count(); ++index) colors.push_back(strip.GetColorAtPoint({4, 4}, index));
  return colors;
}

class ImageListEditor : public TListEditorTest {
 protected:
  // Menu items are no controls, so they are tried first. A component that is neither makes the
  // reference cast throw, which fails the test instead of passing for disabled. The name must
  // belong to a component of the editor.
  bool Enabled(const char* name) const {
    TComponent* component = editor->FindComponent(name);
    if (auto* item = dynamic_cast<TMenuItem*>(component)) return item->Enabled();
    return dynamic_cast<TControl&>(*component).Enabled();
  }

  // The base class members are built before this one and destroyed after it. The settings are
  // therefore saved before the editor exists and put back once it is gone.
  TOwned<TVUXImageListEditorDlg> editor = ShownEditor<TVUXImageListEditorDlg>();
};

TEST_F(ImageListEditor, AnEmptyListShowsNoStripAndOffersOnlyToAddOrLoad) {
  EXPECT_EQ(editor->Get<TLabel>("lbl").Caption(), "none");
  EXPECT_FALSE(editor->List().Enabled());
  EXPECT_EQ(editor->List().Count(), 0);
  for (const char* name : {"LoadListBtn", "AddListItem", "StripAddItem"}) EXPECT_TRUE(Enabled(name)) << name;
  // These act on a current strip or on the list's contents, and an empty list has neither.
  for (const char* name : {"SaveListBtn", "StripClearItem", "StripDeleteItem", "StripUpItem", "StripDownItem",
                           "StripPropertiesBtn", "CompressedItem", "AddBtn", "StripLoadBtn"}) {
    EXPECT_FALSE(Enabled(name)) << name;
  }
}

// Deleting strip 1 of two leaves strip 0 in the list but none current, so the index shown is -1.
// The next added strip lands at index 1 again and has to become current from that state.
TEST_F(ImageListEditor, AStripAddedAfterTheLastWasDeletedBecomesCurrent) {
  TVUXImageList& list = editor->Working();
  FillStrip(list.AddItem(), 2);
  list.AddItem();
  editor->SetMainList(1, true);
  ASSERT_EQ(editor->Current(), &list.Items(1));

  editor->StripDeleteClick(nullptr);
  EXPECT_EQ(editor->Current(), nullptr);
  EXPECT_EQ(editor->ShownIndex(), -1);
  EXPECT_EQ(editor->Get<TLabel>("lbl").Caption(), "none");

  {
    const TModalAnswer keep("OK");
    editor->StripAddClick(nullptr);
  }
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(editor->Current(), &list.Items(1));
  // The strip has no description, so the label falls back to its index.
  EXPECT_EQ(editor->Get<TLabel>("lbl").Caption(), "#1");
  EXPECT_TRUE(editor->List().Enabled());
}

TEST_F(ImageListEditor, CutAndPasteKeepTheOrderOfTheImages) {
  TVUXImageListItem& strip = editor->Working().AddItem();
  FillStrip(strip, 4);
  editor->SetMainList(0, true);
  // SelectLines marks several lines, which needs the list box in multi-select mode.
  editor->MultiClick(nullptr);
  SelectLines(editor->List(), {0, 2});
  editor->CutClick(nullptr);
  // Removing 0 and 2 from 0, 1, 2, 3 leaves 1 and 3. Removing by indexes that shift after the
  // first deletion would take image 3 instead of 2.
  EXPECT_EQ(Colors(strip), (std::vector<TColor>{ImageColor(1), ImageColor(3)}));

  // The clipboard hands out a component that the caller owns, hence the TOwned. The assertion on
  // its type below is what permits the static_cast.
  const TOwned<TComponent> held(Clipboard().GetComponent(nullptr, nullptr));
  ASSERT_TRUE(dynamic_cast<TVUXImageListItem*>(held.Get()));
  EXPECT_EQ(Colors(static_cast<TVUXImageListItem&>(*held)), (std::vector<TColor>{ImageColor(0), ImageColor(2)}));

  editor->SingleClick(nullptr);
  editor->SetLabels(1, false);
  editor->PasteClick(nullptr);
  EXPECT_EQ(Colors(strip), (std::vector<TColor>{ImageColor(1), ImageColor(0), ImageColor(2), ImageColor(3)}));
  EXPECT_EQ(editor->List().Count(), 4);

  // A strip of another size is refused, and changes nothing.
  const TOwned<TVUXImageListItem> other = CreateOwned<TVUXImageListItem>(nullptr, 24, 24);
  other->Add();
  Clipboard().SetComponent(*other);
  EXPECT_THROW(editor->PasteClick(nullptr), Exception);
  EXPECT_EQ(strip.Count(), 4);
}

// The picture of 20 x 16 differs from the strip in width alone. After the refusal both the strip
// and the list box are checked, so neither may keep a half-added image.
TEST_F(ImageListEditor, AddsAPictureOnlyOfTheStripsSize) {
  TVUXImageListItem& strip = editor->Working().AddItem();
  editor->SetMainList(0, true);
  {
    const TModalAnswer answer = ChooseFile(WriteBitmap(folder, "wide.bmp", 20, 16));
    EXPECT_THROW(editor->AddClick(nullptr), Exception);
  }
  EXPECT_EQ(strip.Count(), 0);
  EXPECT_EQ(editor->List().Count(), 0);
  {
    const TModalAnswer answer = ChooseFile(WriteBitmap(folder, "fits.bmp", 16, 16));
    editor->AddClick(nullptr);
  }
  EXPECT_EQ(strip.Count(), 1);
  EXPECT_EQ(editor->List().Count(), 1);
  EXPECT_EQ(editor->List().ItemIndex(), 0);
}

TEST_F(ImageListEditor, SavesExactlyTheImagesAsABitmap) {
  TVUXImageListItem& strip = editor->Working().AddItem();
  FillStrip(strip, 3);  // the strip makes room for four
  // Three images need 3 * 16 = 48 pixels. Unless the strip's own bitmap is wider than that, the
  // test could not tell a trimmed bitmap from one saved whole.
  ASSERT_GT(strip.GetImageBitmap().Width(), 48);
  editor->SetMainList(0, true);
  const std::string file_name = folder.Path("strip.bmp");
  {
    const TModalAnswer answer = ChooseFile(file_name);
    editor->SaveAsBitmapClick(nullptr);
  }
  TBitmap saved;
  saved.LoadFromFile(file_name);
  EXPECT_EQ(saved.Width(), 48);
  EXPECT_EQ(saved.Height(), 16);
  // Pixel 40 lies in the third image, which covers columns 32 to 47.
  EXPECT_EQ(saved.Canvas().Pixel(40, 8), ImageColor(2));
}

// A line is 4 pixels higher than the image, 16 + 4 = 20, but a strip of height 120 gets 104 and
// not 124, so tall images are bounded.
TEST_F(ImageListEditor, SizesTheLinesByTheStripAndEmptiesAStripThatChangesSize) {
  TVUXImageList& list = editor->Working();
  FillStrip(list.AddItem(), 2);
  list.AddItem().SetHeight(120);
  editor->SetMainList(1, true);
  EXPECT_EQ(editor->List().ItemHeight(), 104);
  editor->SetMainList(0, false);
  EXPECT_EQ(editor->List().ItemHeight(), 20);

  // The callback runs while StripPropertiesClick waits in its dialog. The field ed2 holds the
  // width; going from 16 to 24 makes the two existing images unfit, and the strip drops them.
  const TModalAnswer answer([](HWND window) {
    auto& dialog = dynamic_cast<TVUXFrmprop&>(*FindControl(window));
    EXPECT_EQ(dialog.Get<TVUXSpinEdit>("ed2").Value(), 16);
    dialog.Get<TVUXSpinEdit>("ed2").SetValue(24);
    dialog.SetModalResult(mrOk);
  });
  editor->StripPropertiesClick(nullptr);
  EXPECT_EQ(list.Items(0).Width(), 24);
  EXPECT_EQ(list.Items(0).Count(), 0);
  // The fourth field is the size, so this also proves that the line in the strip list was
  // rewritten.
  EXPECT_EQ(editor->StripList().Items()[0], "0;0;;24x16;0;0;-1");
}

TEST_F(ImageListEditor, CutsABitmapIntoTheChosenNumberOfImages) {
  TVUXImageListItem& strip = editor->Working().AddItem();
  editor->SetMainList(0, true);
  const TModalAnswer file = ChooseFile(WriteBitmap(folder, "row.bmp", 64, 16));
  // Declared before the answer whose callback fills it by reference, so that it outlives the
  // callback.
  std::vector<std::string> offered;
  const TModalAnswer options([&](HWND window) {
    auto& dialog = dynamic_cast<TVUXFrmprop&>(*FindControl(window));
    const TStrings& rows = dialog.Get<TComboBox>("rows").Items();
    for (int index = 0; index < rows.Count(); ++index) offered.push_back(rows[index]);
    // Entry 2 is "4", and 64 / 4 gives images 16 pixels wide. The choices offered are the divisors
    // of the bitmap's width of 64.
    dialog.Get<TComboBox>("rows").SetItemIndex(2);
    dialog.SetModalResult(mrOk);
  });
  editor->AddFromBitmapClick(nullptr);
  EXPECT_EQ(offered, (std::vector<std::string>{"1", "2", "4", "8", "16", "32", "64"}));
  EXPECT_EQ(strip.Count(), 4);
  EXPECT_EQ(strip.Width(), 16);
  EXPECT_EQ(strip.Description(), "row.bmp");
}

// Convert without a loaded clip ends with mrCancel and an empty strip, so a caller can tell it
// from a conversion. The second half uses a new converter, free of that result.
TEST_F(AviConverter, CopiesEachFrameAndWithoutAClipConvertsNothing) {
  {
    const TOwned<TVUXFrmcavi> converter = ShownEditor<TVUXFrmcavi>();
    converter->ConvertClick(nullptr);
    EXPECT_EQ(converter->ModalResult(), mrCancel);
    EXPECT_EQ(converter->Strip().Count(), 0);
  }
  const std::string clip = folder.Path("clip.avi");
  // The clip has six frames because ImageColor is distinct and in range for 0 to 5; a skipped,
  // repeated or swapped frame changes the list of colours.
  WriteAviClip(clip, 32, 32, 6, ImageColor);
  const TOwned<TVUXFrmcavi> converter = ShownEditor<TVUXFrmcavi>();
  {
    const TModalAnswer answer = ChooseFile(clip);
    converter->LoadClick(nullptr);
  }
  ASSERT_EQ(converter->Animation().FrameCount(), 6);
  converter->ConvertClick(nullptr);
  EXPECT_EQ(converter->ModalResult(), mrOk);
  const TVUXImageListItem& strip = converter->Strip();
  EXPECT_EQ(strip.Count(), 6);
  EXPECT_EQ(strip.ImageSize(), TSize(32, 32));
  EXPECT_EQ(Colors(strip), (std::vector<TColor>{ImageColor(0), ImageColor(1), ImageColor(2), ImageColor(3),
                                                ImageColor(4), ImageColor(5)}));
}

}  // namespace
}  // namespace vux

namespace vux {
namespace {

// Width and height differ, so swapping ed2 and ed1 would show.
TEST_F(StripProperties, TakeTheDimensionsFromABitmap) {
  const TOwned<TVUXFrmprop> dialog = test::ShownEditor<TVUXFrmprop>();
  const test::TModalAnswer answer = test::ChooseFile(test::WriteBitmap(folder, "size.bmp", 48, 16));
  dialog->DimensionsClick(nullptr);
  EXPECT_EQ(dialog->Get<TVUXSpinEdit>("ed2").Value(), 48);
  EXPECT_EQ(dialog->Get<TVUXSpinEdit>("ed1").Value(), 16);
}

}  // namespace
}  // namespace vux

namespace vux {
namespace {

// Moving b down turns a, b, c into a, c, b. The selection and Current follow the strip to index 2,
// where it is last and can go no further down.
TEST_F(ImageListEditor, MovesAndCompressesStripsAndKeepsTheOneShown) {
  TVUXImageList& list = editor->Working();
  for (const char* name : {"a", "b", "c"}) list.AddItem().SetDescription(name);
  editor->SetMainList(1, true);
  editor->StripDownClick(nullptr);
  EXPECT_EQ(test::Descriptions(list), (std::vector<std::string>{"a", "c", "b"}));
  EXPECT_EQ(editor->StripList().ItemIndex(), 2);
  EXPECT_EQ(editor->Current(), &list.Items(2));
  EXPECT_FALSE(Enabled("StripDownItem"));

  // Changing the flag rewrites the lines of the strip list, which must not lose the selected
  // strip.
  editor->CheckAllClick(nullptr);
  for (int index = 0; index < 3; ++index) EXPECT_TRUE(list.Items(index).Compressed()) << index;
  EXPECT_EQ(editor->StripList().ItemIndex(), 2);
  EXPECT_EQ(editor->Get<TLabel>("lbl").Caption(), "b");
  // The sixth field is the compressed flag, now 1.
  EXPECT_EQ(editor->StripList().Items()[0], "0;0;a;16x16;0;1;-1");
}

}  // namespace
}  // namespace vux
