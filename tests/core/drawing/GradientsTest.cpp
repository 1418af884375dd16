/*
 * Checks the colour steps first and then the painting built on such steps. Small bitmaps are
 * compared with sketches, which show where each style begins and how the bands divide the width.
 * Larger ones are painted once clipped and once buffered, and the two must agree pixel for pixel.
 * The same loop watches for leaked resources.
 */
#include <gtest/gtest.h>
#include <tests/support/Leaks.h>
#include <tests/support/Sketch.h>
#include <vux/core/drawing/VUXGradients.h>

namespace vux::test {
namespace {

using enum TVUXDrawFlag;
using enum TVUXGradientStyle;

TEST(Gradients, StepsIncludeBothEnds) {
  std::vector<TColor> list{clRed};
  // The last argument says whether the list is emptied first, so the initial red is dropped here.
  // The second call appends, and the red where the two runs meet appears once. Zero steps leave
  // the list alone even when asked to empty it.
  VUXGradientCreateColorList(clBlack, clRed, 3, list, true);
  VUXGradientCreateColorList(clRed, clBlack, 3, list, false);
  VUXGradientCreateColorList(clLime, clBlue, 0, list, true);
  // Half of 255 is 127.5, which comes out as 128 on the way up and 127 on the way down.
  EXPECT_EQ(list, (std::vector{clBlack, RgbColor(128, 0, 0), clRed, RgbColor(127, 0, 0), clBlack}));
  VUXGradientCreateColorList(clLime, clBlue, 1, list, true);
  EXPECT_EQ(list, std::vector{clLime});

  // One step of three is 255 / 3 = 85. A step count of zero gives the start colour instead of
  // dividing by it.
  EXPECT_EQ(VUXGradientGetColor(clBlack, clWhite, 1, 3), RgbColor(85, 85, 85));
  EXPECT_EQ(VUXGradientGetColor(clRed, clBlue, 1, 2), RgbColor(127, 0, 127));
  EXPECT_EQ(VUXGradientGetColor(clRed, clBlue, 1, 0), clRed);
}

TEST(Gradients, EachStyleStartsWhereItsNameSays) {
  // With two steps the first colour gets 3 of the 5 columns and 2 of the 4 rows.
  const struct {
    TVUXGradientStyle style;
    const char* picture;
  } cases[] = {
      {gstHorizontal, "RRRBB/RRRBB/RRRBB/RRRBB"},  {gstVertical, "RRRRR/RRRRR/BBBBB/BBBBB"},
      {gstSquare, "BBBBB/BRRRB/BRRRB/BRRRB"},      {gstTopLeft, "RRRBB/RRRBB/BBBBB/BBBBB"},
      {gstTopRight, "BBRRR/BBRRR/BBBBB/BBBBB"},    {gstBottomLeft, "BBBBB/BBBBB/RRRBB/RRRBB"},
      {gstBottomRight, "BBBBB/BBBBB/BBRRR/BBRRR"},
  };
  for (const auto& c : cases) {
    TBitmap bitmap(5, 4);
    VUXGradientPaint(bitmap.Canvas(), bitmap.Rect(), clRed, clBlue, 2, c.style);
    EXPECT_EQ(SketchOf(bitmap), c.picture) << EnumName(c.style);
  }
}

TEST(Gradients, ClippedOrBufferedEveryStyleCoversExactlyItsRectangle) {
  const TRect rect(5, 7, 85, 67);
  TBitmap covered(90, 70);
  covered.Canvas().FillRect(rect, clBlack);
  // Starts after covered has been painted, so only what the loop creates is counted. The bitmaps
  // inside the loop are gone before the report.
  const TLeakCheck leaks;
  for (const TVUXGradientStyle style : TSet<TVUXGradientStyle>::All()) {
    SCOPED_TRACE(EnumName(style));
    TBitmap clipped(covered.Size());
    TBitmap buffered(covered.Size());
    VUXGradientPaint(clipped.Canvas(), rect, clRed, clBlue, 8, style, {dsfClip});
    VUXGradientPaint(buffered.Canvas(), rect, clRed, clBlue, 8, style, {dsfBuffered, dsfPalette});
    EXPECT_TRUE(clipped.Equals(buffered));
    // Reduces the gradient to one colour against white, so that its extent can be compared with
    // the plain black rectangle.
    clipped.Mask(clWhite);
    EXPECT_EQ(SketchOf(clipped), SketchOf(covered));
  }
  EXPECT_EQ(leaks.Report(), "");
}

TEST(Gradients, SuperGradientShowsEveryColorHoweverFewTheSteps) {
  TBitmap bitmap(10, 1);
  // A single colour has nothing to run to, and nothing is painted.
  VUXSuperGradientPaint(bitmap.Canvas(), bitmap.Rect(), std::vector{clRed}, 16, gstHorizontal);
  EXPECT_EQ(SketchOf(bitmap), "..........");
  VUXSuperGradientPaint(bitmap.Canvas(), bitmap.Rect(), std::vector{clRed, clLime, clBlue, clBlack}, 2, gstHorizontal);
  // Four colours share 10 columns at 2.5 each. The bands end at 2.5, 5, 7.5 and 10, which become
  // 3, 5, 8 and 10.
  EXPECT_EQ(SketchOf(bitmap), "RRRGGBBB##");
}

}  // namespace
}  // namespace vux::test
