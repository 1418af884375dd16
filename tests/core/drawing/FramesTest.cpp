/*
 * Paints frames onto bitmaps of a few pixels and compares them with text sketches, one letter per
 * pixel and a slash between rows. The painters shrink the rectangle they are given to what is left
 * inside the frame, so the tests check the rectangle as well as the pixels and make a fresh one
 * for each call.
 */
#include <gtest/gtest.h>
#include <tests/support/Sketch.h>
#include <vux/core/drawing/VUXFrames.h>
#include <vux/platform/graphics/Bitmap.h>

namespace vux {
namespace {

using enum TVUXBevelStyle;

TEST(Frame3D, DrawsEachStyleAndLeavesTheInside) {
  const struct {
    TVUXBevelStyle style;
    int width;
    int inset;
    std::string_view sketch;
  } rows[] = {{bvLowered, 1, 1, "BBBBR/B...R/B...R/B...R/BRRRR"},
              {bvNormal, 1, 1, "#####/#...#/#...#/#...#/#####"},
              {bvFrameRaised, 1, 2, "RRRR./RBBRB/RB.RB/RRRRB/.BBBB"},
              {bvShadow, 1, 0, "...../...../...../...../....."},
              {bvRaised, 0, 0, "...../...../...../...../....."}};
  for (const auto& row : rows) {
    SCOPED_TRACE(EnumName(row.style));
    TBitmap bitmap(5, 5);
    TRect rect(0, 0, 5, 5);
    // The result is true only when a frame was drawn. bvShadow at width 1 and bvRaised at width 0
    // give false and leave the rectangle as it was.
    EXPECT_EQ(VUXDrawFrame3D(bitmap.Canvas(), rect, row.style, clRed, clBlue, row.width), row.inset > 0);
    EXPECT_EQ(rect, TRect(0, 0, 5, 5).Inflated(-row.inset, -row.inset));
    EXPECT_EQ(test::SketchOf(bitmap), row.sketch);
  }
}

TEST(Frame3D, AWideBevelSurroundsTheInside) {
  TBitmap bitmap(12, 12);
  TRect rect(0, 0, 12, 12);
  VUXDrawFrame3D(bitmap.Canvas(), rect, bvRaised, clRed, clBlue, 3);
  EXPECT_EQ(rect, TRect(3, 3, 9, 9));
  // A row takes 12 letters and a slash, so row 6 starts at 6 * 13 = 78.
  EXPECT_EQ(test::SketchOf(bitmap).substr(6 * 13, 12), "RRR......BBB");
  EXPECT_EQ(bitmap.Canvas().Pixel(6, 0), clRed);
  EXPECT_EQ(bitmap.Canvas().Pixel(6, 11), clBlue);
}

TEST(FrameShadow, PaintsTheCornersUnlessTransparent) {
  for (const bool transparent : {false, true}) {
    SCOPED_TRACE(transparent ? "transparent" : "opaque");
    TBitmap bitmap(5, 5);
    TRect rect(0, 0, 5, 5);
    VUXDrawFrameShadow(bitmap.Canvas(), rect, clBlack, clBlue, clRed, 2, 1, transparent);
    EXPECT_EQ(rect, TRect(1, 1, 2, 2));
    EXPECT_EQ(test::SketchOf(bitmap), transparent ? "###../#.#../###BB/..BBB/..BBB" : "###RR/#.#RR/###BB/RRBBB/RRBBB");
  }
}

TEST(StdFrame, TakesItsNominalWidthSaveForThreeStyles) {
  using enum TVUXBorderStyle;
  TBitmap bitmap(10, 10);
  for (const TVUXBorderStyle style : TSet<TVUXBorderStyle>::All()) {
    TRect rect(0, 0, 10, 10);
    TRect inside = rect.Inflated(-VUXDrawStdFrameExt(style), -VUXDrawStdFrameExt(style));
    // These styles are uneven, so no single inset fits: lsSingle takes nothing at the right and
    // bottom, lsRaisedspb takes 1 and then 2, lsLoweredspb 2 and then 1.
    if (style == lsSingle) inside = {1, 1, 10, 10};
    if (style == lsRaisedspb) inside = {1, 1, 8, 8};
    if (style == lsLoweredspb) inside = {2, 2, 9, 9};
    VUXDrawStdFrame(bitmap.Canvas(), rect, style);
    EXPECT_EQ(rect, inside) << EnumName(style);
  }
}

}  // namespace
}  // namespace vux
