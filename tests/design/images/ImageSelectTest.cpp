/*
 * Drives the image selection dialog and the button face editor from the functions that open them.
 * Each test first sets up an answer, which holds a callback to run in the dialog and the button to
 * close it with, and then makes the call that shows the dialog. The callback checks what the
 * dialog shows and changes the selection; the outcome is read afterwards from the return value,
 * the reference arguments or the button. Lists are built in code from small pictures of one
 * colour, so a copied image can be told by a single pixel.
 */
#include <designer/FormDesigner.h>
#include <tests/design/appearance/EditorTest.h>
#include <vux/controls/buttons/VUXMMButton.h>
#include <vux/core/containers/VUXBitmapList.h>
#include <vux/core/containers/VUXContainer.h>
#include <vux/core/containers/VUXImageList.h>
#include <vux/design/images/VUXButtonFaceEditorDlg.h>
#include <vux/design/images/VUXCustomImageListSelectDlg.h>
#include <vux/design/lists/VUXCPGetLists.h>
#include <vux/design/registration/VUXPackage.h>
#include <vux/editlist/lists/VUXListBox.h>
#include <vux/platform/ide/IdeStartup.h>
#include <vux/platform/stock/ComboBox.h>
#include <vux/platform/windowing/Application.h>

namespace vux {
namespace {

using ImageSelectTest = test::TFormTest;
using ButtonFaceTest = test::TFormTest;

TBitmap Solid(TColor color, TSize size = {16, 16}) {
  TBitmap bitmap(size, TPixelFormat::pf24bit);
  bitmap.Canvas().Brush().SetColor(color);
  bitmap.Canvas().FillRect(bitmap.Rect());
  return bitmap;
}

/// Two strips: the first, described, of three images and the second, without a description, of one.
void FillStrips(TVUXImageList& list, TSize size = {16, 16}) {
  // The strip gets its size before its images, and the images are made in that same size.
  TVUXImageListItem& first = list.AddItem();
  first.SetWidth(size.cx);
  first.SetHeight(size.cy);
  first.SetDescription("Arrows");
  for (TColor color : {clRed, clGreen, clBlue}) first.Add(Solid(color, size));
  TVUXImageListItem& second = list.AddItem();
  second.SetWidth(size.cx);
  second.SetHeight(size.cy);
  second.Add(Solid(clYellow, size));
}

TEST_F(ImageSelectTest, ABitmapListIsChosenByItsListIndex) {
  const auto list = CreateOwned<TVUXBitmapList>();
  for (int index = 0; index < 3; ++index) list->AddItem().SetBitmap(Solid(clRed));
  // The ident differs from the index on purpose: the expected result 2 shows that the choice comes
  // back as a position in the list.
  list->Items(2).SetIdent(77);
  int list_index = 1;
  // A bitmap list has no images below its items, so this value must come back as it went in.
  int image_index = 5;
  const auto answer = test::AnswerDialog<TVUXCustImgListSelectDlg>([](TVUXCustImgListSelectDlg& dialog) {
    EXPECT_FALSE(dialog.Sources().Enabled());
    EXPECT_FALSE(dialog.Strips().Enabled());
    EXPECT_EQ(dialog.Pictures().Count(), 3);
    // The dialog opens on the item passed in as list_index.
    EXPECT_EQ(dialog.Pictures().ItemIndex(), 1);
    EXPECT_EQ(dialog.Pictures().HeaderSections()[1].Width(), 38);
    dialog.Pictures().SetItemIndex(2);
  });
  EXPECT_TRUE(VUXCPGetIML(list.Get(), list_index, image_index));
  EXPECT_EQ(list_index, 2);
  EXPECT_EQ(image_index, 5);
}

TEST_F(ImageSelectTest, AnImageListIsChosenByStripAndImage) {
  const auto list = CreateOwned<TVUXImageList>();
  list->SetName("Strips");
  FillStrips(*list);
  // Held as a pointer to the base class because the call may replace the list: with another one,
  // or with null after "Clear".
  TVUXCustomImageList* chosen = list.Get();
  int list_index = 0;
  int image_index = 2;
  const auto answer = test::AnswerDialog<TVUXCustImgListSelectDlg>([](TVUXCustImgListSelectDlg& dialog) {
    EXPECT_TRUE(dialog.Strips().Enabled());
    // A strip without a description is listed as "NoName" and its index.
    EXPECT_EQ(dialog.Strips().Items().Text(), "Arrows\r\nNoName 1\r\n");
    EXPECT_EQ(dialog.Pictures().ItemIndex(), 2);
    EXPECT_EQ(dialog.Pictures().HeaderSections()[1].Width(), 0);
    // Without a designer the current list is the only source.
    EXPECT_EQ(dialog.Sources().Items().Text(), "I;2;Strips\r\n");
    // The second strip has a single image, so the selection cannot stay at image 2 and moves to 0.
    dialog.SetListIndex(1);
    EXPECT_EQ(dialog.Pictures().Count(), 1);
    EXPECT_EQ(dialog.Pictures().ItemIndex(), 0);
  });
  EXPECT_TRUE(VUXCPGetIMLExt(nullptr, chosen, list_index, image_index));
  EXPECT_EQ(chosen, list.Get());
  EXPECT_EQ(list_index, 1);
  EXPECT_EQ(image_index, 0);

  // "Clear" also counts as an answer: the call returns true and the list becomes null, but the
  // strip index keeps its value.
  const auto cleared = test::AnswerDialog<TVUXCustImgListSelectDlg>([](TVUXCustImgListSelectDlg&) {}, "Clear");
  EXPECT_TRUE(VUXCPGetIMLExt(nullptr, chosen, list_index, image_index));
  EXPECT_EQ(chosen, nullptr);
  EXPECT_EQ(list_index, 1);
}

class ImageSourcesTest : public testing::Test {
 protected:
  void SetUp() override { designer_.Show(); }

  // Declared before the designer, so the startup is constructed first and destroyed last, and its
  // registrations outlive the designer that works with them.
  const TStartup startup_{IdeInitializations(), PackageInitializations()};
  designer::TFormDesigner designer_;
};

TEST_F(ImageSourcesTest, WithADesignerTheGlobalListsComeBeforeTheFormsOwn) {
  auto& list = static_cast<TVUXImageList&>(designer_.Place(TClass::Of<TVUXImageList>()));
  FillStrips(list);
  designer_.Place(TClass::Of<TVUXBitmapList>());
  // Read at run time, since the number of strips in the global list is not fixed by this test.
  const int globals = VUXContainer().ImageList().GetCount();
  TVUXCustomImageList* chosen = &list;
  int list_index = 0;
  int image_index = 0;
  const auto answer = test::AnswerDialog<TVUXCustImgListSelectDlg>([&](TVUXCustImgListSelectDlg& dialog) {
    TVUXListBox& sources = dialog.Sources();
    EXPECT_TRUE(sources.Enabled());
    // A failed ASSERT leaves only this callback; the checks after the dialog still run.
    ASSERT_EQ(sources.Count(), 4);
    EXPECT_EQ(sources.Items()[1], "I;" + std::to_string(globals) + ";Global ImageList");
    EXPECT_EQ(sources.Items()[2], "I;2;" + list.Name());
    EXPECT_EQ(sources.Items()[3].substr(0, 4), "B;0;");
    // The form's own image list was passed in, so its row, the third, is the selected one.
    EXPECT_EQ(sources.ItemIndex(), 2);
    sources.SetItemIndex(1);
    // With rows of height h, y = h + 2 falls just inside the second row, that of the global image
    // list.
    test::Click(sources.List(), TPoint{10, sources.ItemHeight() + 2});
    EXPECT_EQ(dialog.ImageList(), &VUXContainer().ImageList());
  });
  EXPECT_TRUE(VUXCPGetIMLExt(&designer_, chosen, list_index, image_index));
  EXPECT_EQ(chosen, &VUXContainer().ImageList());
}

TEST_F(ImageSelectTest, AddingImagesCopiesTheSelectedOnesWithTheirMasks) {
  const auto source = CreateOwned<TVUXImageList>();
  TVUXImageListItem& strip = source->AddItem();
  strip.SetMasked(true);
  // Black pixels that the mask keeps: masking anew by colour would make them transparent.
  TBitmap mask = Solid(clBlack);
  // Only a 4 x 4 corner is white, so the mask has a shape that no single fill would reproduce.
  mask.Canvas().Brush().SetColor(clWhite);
  mask.Canvas().FillRect({0, 0, 4, 4});
  strip.Add(Solid(clBlack), &mask);
  strip.Add(Solid(clRed), &mask);
  strip.Add(Solid(clBlue), &mask);
  const auto target = CreateOwned<TVUXImageList>();
  target->AddItem().SetMasked(true);

  const auto answer = test::AnswerDialog<TVUXCustImgListSelectDlg>([](TVUXCustImgListSelectDlg& dialog) {
    // The first picture is selected from the start. Selecting the third as well makes two, and the
    // red one between them must not be copied.
    EXPECT_TRUE(dialog.Pictures().Selected(0));
    dialog.Pictures().SetSelected(2, true);
  });
  EXPECT_TRUE(VUXCPIMLAddItemsDlg(source.Get(), target.Get(), 0));
  ASSERT_EQ(target->Items(0).Count(), 2);
  TBitmap copied;
  // Both masks are read back through GetMaskBitmap, so the copy is compared with what the source
  // strip really stores.
  target->Items(0).GetMaskBitmap(0, copied);
  TBitmap expected;
  strip.GetMaskBitmap(0, expected);
  EXPECT_TRUE(test::SamePixels(copied, expected));
  TBitmap image;
  // The second copy is the third source picture, hence blue. Pixel (8, 8) lies outside the white
  // corner of the mask.
  target->GetBitmapItem(0, 1, image);
  EXPECT_EQ(image.Canvas().Pixel(8, 8), clBlue);

  // A missing source or target gives false.
  EXPECT_FALSE(VUXCPIMLAddItemsDlg(nullptr, target.Get(), 0));
  EXPECT_FALSE(VUXCPIMLAddItemsDlg(source.Get(), nullptr, 0));
}

TEST_F(ImageSelectTest, AddingFromABitmapListAppendsCopies) {
  const auto source = CreateOwned<TVUXBitmapList>();
  for (TColor color : {clRed, clGreen, clBlue}) source->AddItem().SetBitmap(Solid(color));
  const auto target = CreateOwned<TVUXBitmapList>();
  const auto answer = test::AnswerDialog<TVUXCustImgListSelectDlg>([](TVUXCustImgListSelectDlg& dialog) {
    // The first picture has to be deselected, as the dialog opens with it selected. The other two
    // are appended in source order, green before blue.
    dialog.Pictures().SetSelected(0, false);
    dialog.Pictures().SetSelected(1, true);
    dialog.Pictures().SetSelected(2, true);
  });
  EXPECT_TRUE(VUXCPIMLAddItemsDlg(source.Get(), target.Get(), 0));
  ASSERT_EQ(target->Count(), 2);
  EXPECT_EQ(target->Items(0).Bitmap().Canvas().Pixel(0, 0), clGreen);
  EXPECT_EQ(target->Items(1).Bitmap().Canvas().Pixel(0, 0), clBlue);
}

TEST_F(ButtonFaceTest, TheCommandsRewriteTheTableAndOnlyOKStoresIt) {
  const auto list = CreateOwned<TVUXImageList>();
  FillStrips(*list);
  auto& button = Add<TVUXMMButton>(Bounds(8, 8, 60, 40));
  button.SetButtonFaceImageList(list.Get());
  TVUXButtonFaceIndices start{};
  // Every state starts with the only image of the second strip, and Up alone with the last image
  // of the first. The two values tell apart which state a command has changed.
  start.entries.fill(VUXFaceIndex(1, 0));
  start[TVUXButtonState::bsUp] = VUXFaceIndex(0, 2);
  button.SetButtonFaceIndices(start);

  struct Case {
    const char* name;
    const char* button;
    std::function<void(TVUXButtonFaceDlg&)> act;
    TVUXButtonFaceIndex up;
    TVUXButtonFaceIndex down;
  };
  // The rows share one button and must run in this order, since each starts from what the rows
  // before it stored. Down goes from {1, 0} to {0, 1} when cleared and to {0, 2} when synchronized
  // with Up; {0, 1} is the value of a cleared state.
  const Case cases[] = {
      {"cancel", "Cancel", [](TVUXButtonFaceDlg& dialog) { dialog.ClearAll(); }, {0, 2}, {1, 0}},
      {"clear without a state",
       "OK",
       [](TVUXButtonFaceDlg& dialog) {
         // With no state selected there is nothing to clear, so both indices stay. The dialog
         // still returns true on OK.
         dialog.States().SetItemIndex(-1);
         dialog.ClearPicture();
       },
       {0, 2},
       {1, 0}},
      {"clear down",
       "OK",
       [](TVUXButtonFaceDlg& dialog) {
         dialog.States().SetItemIndex(4);
         dialog.ClearPicture();
         // Clearing a picture must not lose the selected line.
         EXPECT_EQ(dialog.States().ItemIndex(), 4);
       },
       {0, 2},
       {0, 1}},
      {"synchronize", "OK", [](TVUXButtonFaceDlg& dialog) { dialog.Synchronize(); }, {0, 2}, {0, 2}},
      {"clear all", "OK", [](TVUXButtonFaceDlg& dialog) { dialog.ClearAll(); }, {0, 1}, {0, 1}},
  };
  for (const Case& row : cases) {
    const auto answer = test::AnswerDialog<TVUXButtonFaceDlg>(row.act, row.button);
    // The button is a plain character pointer; the string view makes this a comparison of text,
    // not of addresses.
    EXPECT_EQ(VUXCPGetButtonFaceMM(button), std::string_view(row.button) == "OK") << row.name;
    EXPECT_EQ(button.GetButtonFaceIndex(TVUXButtonState::bsUp), row.up) << row.name;
    EXPECT_EQ(button.GetButtonFaceIndex(TVUXButtonState::bsDown), row.down) << row.name;
  }
  // The last row cleared everything, so a state that the table does not check must hold the
  // cleared value too.
  EXPECT_EQ(button.GetButtonFaceIndex(TVUXButtonState::bsDefaultEd), VUXFaceIndex(0, 1));
}

TEST_F(ButtonFaceTest, TallPicturesMakeLinesOfFortyPixels) {
  const auto list = CreateOwned<TVUXImageList>();
  FillStrips(*list, {24, 64});
  auto& button = Add<TVUXMMButton>(Bounds(8, 8, 60, 40));
  button.SetButtonFaceImageList(list.Get());
  int height = 0;
  const auto answer = test::AnswerDialog<TVUXButtonFaceDlg>([&](TVUXButtonFaceDlg& dialog) {
    // Copied out because the dialog is gone when the height is checked again below.
    height = dialog.States().ItemHeight();
    // The pictures are 64 pixels high, but a line grows to 40 at most.
    EXPECT_EQ(dialog.GetHeighestItem(), 40);
    EXPECT_EQ(dialog.States().Count(), 9);
  });
  EXPECT_TRUE(VUXCPGetButtonFaceMM(button));
  EXPECT_EQ(height, 40);
}

TEST_F(ButtonFaceTest, WithoutAFaceListTheEditorOnlySaysSo) {
  auto& button = Add<TVUXMMButton>(Bounds(8, 8, 60, 40));
  // Answers the message that appears in place of the editor. The button has been given no face
  // list, so the call returns false.
  const test::TModalAnswer answer("OK");
  EXPECT_FALSE(VUXCPGetButtonFaceMM(button));
}

}  // namespace
}  // namespace vux
