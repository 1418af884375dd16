/*
 * Checks when a caption changes its font or its angle and whose text it draws, and how an LED
 * display measures, lights and flashes its cells. The LED tests count lime pixels, the colour of
 * lit segments, rather than compare exact pictures.
 */
#include <tests/support/Painting.h>
#include <vux/core/appearance/VUXCaption.h>
#include <vux/core/appearance/VUXLED.h>
#include <vux/core/drawing/VUXMeasureText.h>

namespace vux {
namespace {

using enum TVUXDrawTextStyle;

TEST(Caption, OnlyATrueTypeFontIsTurned) {
  TFont raster;
  for (const char* name : {"Small Fonts", "Fixedsys", "Courier"}) {
    // The name changes only while the font is still a TrueType one, so the loop settles on the
    // first raster font that is installed.
    if (VUXIsTrueTypeFont(raster)) raster.SetName(name);
  }
  if (VUXIsTrueTypeFont(raster)) GTEST_SKIP() << "no raster font is installed";

  TVUXCaption caption;
  caption.SetFont(raster);
  caption.FontFX().SetAngle(45);
  // Turning wins over the font, which becomes Arial; setting a raster font afterwards wins over
  // the angle, which returns to 0.
  EXPECT_EQ(caption.Font().Name(), "Arial");
  caption.SetFont(raster);
  EXPECT_EQ(caption.FontFX().Angle(), 0);
}

TEST(Caption, DrawsItsOwnTextOnlyWhenMadeWithOne) {
  const auto draws = [](TVUXCaption& caption, TPoint clip_offset) {
    TBitmap bitmap(80, 40);
    // The text passed in is empty, so whatever appears is the caption's own, in its own red and
    // not in the blue given here.
    caption.DrawCaption(bitmap.Canvas(), "", bitmap.Rect(), {dtEnabled, dtClip}, clBlue, clip_offset);
    EXPECT_EQ(test::CountPixels(bitmap, clBlue), 0);
    return test::CountPixels(bitmap, clWhite) < 80 * 40;
  };
  TVUXCaption own("Text", "Arial", 14, clRed, nullptr);
  EXPECT_TRUE(draws(own, {-5, -5}));
  // An offset of -80 moves the clip off the 80 pixel wide bitmap, so nothing is drawn.
  EXPECT_FALSE(draws(own, {-80, 0}));
  TVUXCaption copy;
  copy.Assign(own);
  EXPECT_FALSE(draws(copy, {}));
}

int LitPixels(TVUXLED& led, std::string_view text, bool enabled = true) {
  TBitmap bitmap(60, 40);
  led.PaintLED(bitmap.Canvas(), bitmap.Rect(), text, enabled);
  return test::CountPixels(bitmap, clLime);
}

TEST(LED, MeasuresInCells) {
  TVUXLED led;
  EXPECT_EQ(led.CalcBoundsRect("", 0), TRect(0, 0, 20, 28));
  // Cells lie 19 apart plus one closing pixel. Six characters take five cells here, 5 * 19 + 1 =
  // 96, and the border of 2 on both sides makes 100 by 32.
  EXPECT_EQ(led.CalcBoundsRect("12:\t?\xE4", 2), TRect(0, 0, 5 * 19 + 5, 32));
  // A carriage return with a line feed is one break, so there are two rows of 28.
  EXPECT_EQ(led.CalcBoundsRect("a\r\nb", 0), TRect(0, 0, 20, 56));
  EXPECT_EQ(led.CalcBoundsRect(std::string(300, '8'), 0).right, 300 * 19 + 1);
}

TEST(LED, IsDarkWhenDisabledAndOnEverySecondFlash) {
  TVUXLED led;
  EXPECT_GT(LitPixels(led, "8"), LitPixels(led, "7"));
  EXPECT_EQ(LitPixels(led, "? "), 0);
  EXPECT_EQ(LitPixels(led, "8", false), 0);
  led.BeginFlash();
  EXPECT_EQ(LitPixels(led, "8"), 0);
  EXPECT_GT(LitPixels(led, "8"), 0);
  led.EndFlash();
  EXPECT_GT(LitPixels(led, "8"), 0);
}

TEST(LED, WithoutDrawOnlyLaysOutAndTakesTheStepOfTheFlash) {
  TVUXLED led;
  TBitmap bitmap(60, 40);
  bitmap.Canvas().FillRect(bitmap.Rect(), clBlack);
  led.BeginFlash();
  led.PaintLED(bitmap.Canvas(), bitmap.Rect(), "12\r3", true, false);
  EXPECT_EQ(test::CountPixels(bitmap, clBlack), 60 * 40);
  // A lone carriage return breaks the line too, and the longer row, 12, sets the number of
  // columns.
  EXPECT_EQ(led.Rows(), 2);
  EXPECT_EQ(led.Columns(), 2);
  // The first paint of a flash is dark; this one comes second.
  EXPECT_GT(LitPixels(led, "8"), 0);
}

TEST(LED, SmallDigitsHaveSevenSegmentsAndStillShowAOne) {
  TVUXLED led;
  led.SetHorzsize(3);
  // X stays dark because seven segments cannot form it, and for the same reason 0 and O light
  // alike.
  EXPECT_EQ(LitPixels(led, "X"), 0);
  EXPECT_EQ(LitPixels(led, "0"), LitPixels(led, "O"));
  EXPECT_GT(LitPixels(led, "1"), 0);
}

}  // namespace
}  // namespace vux
