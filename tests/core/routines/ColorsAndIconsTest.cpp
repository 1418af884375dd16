/*
 * Tests two helpers: lists of custom colours kept as name and value pairs in INI sections, and
 * icons made from bitmaps. The colour tests save a list, load it again and look at what survived.
 * The icon tests draw the finished icon onto a known background and read pixels back, since its
 * mask and colours only show their effect together.
 */
#include <gtest/gtest.h>
#include <tests/support/TempFolder.h>
#include <vux/core/routines/VUXBitmapIcon.h>
#include <vux/core/routines/VUXCustomColors.h>
#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/graphics/Canvas.h>
#include <vux/platform/runtime/StringList.h>

namespace vux {
namespace {

TEST(CustomColors, SavingAddsToTheSectionAndLoadingReplacesTheList) {
  const test::TTempFolder folder;
  const std::string file = folder.Write("colors.ini", "[Mine]\r\nColorA=111111\r\nColorB=222222\r\n");
  TStringList list;
  // ColorB is in both places, ColorC only in the list and ColorA only in the file. Remark has no
  // value, so it is not written and is gone after loading.
  list.SetCommaText("ColorB=FF0000,Remark,ColorC=00FF00");

  VUXSaveCustomColorToIniFile(file, "Mine", list);
  VUXLoadCustomColorFromIniFile(file, "Mine", list);
  EXPECT_EQ(list.CommaText(), "ColorA=111111,ColorB=FF0000,ColorC=00FF00");

  // Without a file to read from, the list keeps its three entries.
  VUXLoadCustomColorList(nullptr, "Mine", list);
  EXPECT_EQ(list.Count(), 3);
}

TEST(CustomColors, TheEditorsColoursAreKeptInTheProfile) {
  TStringList list;
  list.Add("ColorA=123456");
  VUXSaveIDECustomColor(list);
  // Emptied so that the value found below must come from the profile.
  list.Clear();
  VUXLoadIDECustomColor(list);
  EXPECT_EQ(list.Values("ColorA"), "123456");
}

TEST(BitmapIcon, CropsTheBitmapAndShowsItsColours) {
  // Too wide and too low for the icon, so fitting it to 16 by 16 cuts one side and extends the
  // other. The caller's bitmap itself is resized.
  TBitmap bitmap(40, 8);
  SetPixel(bitmap.Canvas().Handle(), 2, 3, RGB(255, 0, 0));
  const TIconHandle icon = VUXBitmap2Icon(bitmap, 16, 16);
  ASSERT_TRUE(icon);
  EXPECT_EQ(bitmap.Size(), TSize(16, 16));

  TBitmap target(16, 16);
  DrawIconEx(target.Canvas().Handle(), 0, 0, icon.Get(), 0, 0, 0, nullptr, DI_NORMAL);
  EXPECT_EQ(GetPixel(target.Canvas().Handle(), 2, 3), RGB(255, 0, 0));
}

/// The background must show where the picture has its transparent colour, and only there, whatever the colours.
TEST(BitmapIcon, TheBackgroundShowsWhereThePictureIsTransparent) {
  TBitmap bitmap(16, 16);
  TCanvas& canvas = bitmap.Canvas();
  canvas.FillRect(bitmap.Rect(), clFuchsia);  // the corner pixel's colour is the transparent one
  canvas.FillRect(TRect(4, 4, 12, 12), clWhite);
  canvas.FillRect(TRect(6, 6, 8, 8), clRed);
  const TIconHandle icon = VUXBitmap2Icon(bitmap, 16, 16);
  ASSERT_TRUE(icon);
  EXPECT_EQ(bitmap.Canvas().Pixel(0, 0), clFuchsia);  // the caller's picture keeps its colours

  // An icon is drawn by masking the background and then combining it with the colours by exclusive
  // or. On black a wrong mask under the white square would go unnoticed, because combining with
  // black changes nothing; on white the same fault inverts the colour.
  for (const TColor background : {clBlack, clWhite, clLime}) {
    SCOPED_TRACE(background);
    TBitmap target(16, 16);
    target.Canvas().FillRect(target.Rect(), background);
    DrawIconEx(target.Canvas().Handle(), 0, 0, icon.Get(), 0, 0, 0, nullptr, DI_NORMAL);
    EXPECT_EQ(target.Canvas().Pixel(0, 0), background);
    EXPECT_EQ(target.Canvas().Pixel(15, 15), background);
    EXPECT_EQ(target.Canvas().Pixel(4, 4), clWhite);
    EXPECT_EQ(target.Canvas().Pixel(6, 7), clRed);
  }

  // Naming a transparent colour overrules the corner pixel: the red square becomes the hole and
  // the fuchsia is drawn as an ordinary colour.
  bitmap.SetTransparentColor(clRed);
  const TIconHandle holed = VUXBitmap2Icon(bitmap, 16, 16);
  TBitmap target(16, 16);
  target.Canvas().FillRect(target.Rect(), clBlack);
  DrawIconEx(target.Canvas().Handle(), 0, 0, holed.Get(), 0, 0, 0, nullptr, DI_NORMAL);
  EXPECT_EQ(target.Canvas().Pixel(6, 7), clBlack);
  EXPECT_EQ(target.Canvas().Pixel(0, 0), clFuchsia);
}

}  // namespace
}  // namespace vux
