/*
 * Draws a caption and a red square glyph into a yellow bitmap and checks both the rectangles
 * returned and the pixels left behind. The fixture's Draw wraps the long call, and the tests vary
 * only the layout, the text and the style flags. Expected places are worked out from the measured
 * size of "OK", so they hold for whatever font the canvas has. Triangles, which also serve as
 * arrows, are checked by counting pixels.
 */
#include <gtest/gtest.h>
#include <tests/support/Painting.h>
#include <vux/core/appearance/VUXButtonLayout.h>
#include <vux/core/drawing/VUXGlyphAndText.h>
#include <vux/core/drawing/VUXMeasureText.h>

namespace vux {
namespace {

using enum TVUXDrawTextStyle;

constexpr TRect kAll(0, 0, 120, 100);
constexpr int kGlyphSize = 40;

class GlyphAndTextTest : public testing::Test {
 protected:
  // The bottom row is left white, the colour Draw names as transparent, so that a test can tell
  // whether the background shows through it.
  GlyphAndTextTest() { glyph.Canvas().FillRect(Bounds(0, 0, kGlyphSize, kGlyphSize - 1), clRed); }

  // Repaints the whole target first, so pixel counts never include an earlier drawing.
  TVUXGlyphTextRects Draw(std::string_view text, TVUXDrawTextStyles style) {
    const TVUXGlyphSource source{&glyph.Canvas(), TRect({}, glyph.Size()), nullptr, clWhite};
    target.Canvas().FillRect(kAll, clYellow);
    return VUXDrawTextAndGlyphExt(target.Canvas(), text, nullptr, kAll, source, layout, false, true, true, style, 0);
  }

  TBitmap target{kAll.Size(), TPixelFormat::pf24bit};
  TBitmap glyph{kGlyphSize, kGlyphSize, TPixelFormat::pf24bit};
  TVUXButtonLayout layout;
  // Must stay below target: members are initialised in the order of declaration, and this one
  // measures with target's font.
  const TSize text_size = VUXDrawTextCalc("OK", nullptr, {}, target.Canvas().Font(), false, true, 0, 0).Size();
};

TEST_F(GlyphAndTextTest, ArrangesTheTextOnEachSide) {
  using enum TVUXTextArrange;
  // Centres the smaller text against the glyph. A text 16 wide would start at (40 - 16) / 2 = 12.
  const TPoint center((kGlyphSize - text_size.cx) / 2, (kGlyphSize - text_size.cy) / 2);
  const struct {
    TVUXTextArrange side;
    TPoint text;
    // Text and glyph lie 2 pixels apart on every side. taRightTop also moves the glyph down by
    // one.
    TPoint glyph;
  } rows[] = {{taLeft, {0, center.y}, {text_size.cx + 2, 0}},
              {taRight, {kGlyphSize + 2, center.y}, {0, 0}},
              {taRightTop, {kGlyphSize + 2, center.y}, {0, 1}},
              {taTop, {center.x, 0}, {0, text_size.cy + 2}},
              {taBottomLeft, {center.x, kGlyphSize + 2}, {0, 0}}};
  for (const auto& row : rows) {
    layout.SetAlignText2Glyph(row.side);
    const TVUXGlyphTextRects rects = Draw("OK", {dtAutoSize});
    EXPECT_EQ(rects.Text, TRect(row.text, text_size)) << EnumName(row.side);
    EXPECT_EQ(rects.Glyph.TopLeft(), row.glyph) << EnumName(row.side);
  }
}

TEST_F(GlyphAndTextTest, AGlyphAloneIsAlignedWithoutSpacingAndDrawnTransparently) {
  layout.SetOffsetX(3);
  // (120 - 40) / 2 + 3 = 43 across and (100 - 40) / 2 = 30 down. The gap of 2 that goes between
  // glyph and text would shift this if it were counted for an empty text.
  EXPECT_EQ(Draw("", {dtRectGlyph}).Focus, Bounds(43, 30, kGlyphSize, kGlyphSize));
  EXPECT_EQ(target.Canvas().Pixel(43, 30), clRed);
  // Row 69 is the glyph's unfilled bottom row, 30 + 39, where the yellow must remain.
  EXPECT_EQ(target.Canvas().Pixel(43, 69), clYellow);
}

TEST_F(GlyphAndTextTest, CalculatingGivesTheSamePlacesAndDrawsNothing) {
  layout.SetArrow(true);
  layout.SetArrowColor(clBlue);
  for (const TVUXArrowPosition position : TSet<TVUXArrowPosition>::All()) {
    SCOPED_TRACE(EnumName(position));
    layout.SetArrowPosition(position);
    TVUXGlyphTextRects drawn = Draw("OK", {dtEnabled});
    EXPECT_EQ(drawn.Focus, kAll.Inflated(-1, -1));
    // The arrow is a triangle with rows of 5, 3 and 1 pixels.
    EXPECT_EQ(test::CountPixels(target, clBlue), 5 + 3 + 1);

    // Focus is the one rectangle that differs without dtEnabled's full drawing: calculating gives
    // the contents with a margin of 2, drawing gives the whole area less 1. It is replaced so that
    // the rest can be compared in one go.
    drawn.Focus = drawn.Both.Inflated(2, 2);
    EXPECT_EQ(Draw("OK", {dtEnabled, dtCalculate}), drawn);
    EXPECT_EQ(test::CountPixels(target, clYellow), kAll.Width() * kAll.Height());
  }
}

TEST_F(GlyphAndTextTest, TrianglesPointBothWays) {
  TCanvas& canvas = target.Canvas();
  VUXDrawTriangle(canvas, 10, 10, 4, clBlue, true, true);
  VUXDrawTriangle(canvas, 30, 10, 4, clBlue, false, true);
  VUXDrawTriangle(canvas, 50, 10, 16, clBlue, true, true);
  // Size 4 gives rows of 7, 5, 3 and 1, which is 16 pixels. Only two triangles are counted because
  // the one of size 16 draws nothing.
  EXPECT_EQ(test::CountPixels(target, clBlue), 2 * 16);
  for (const TPoint corner : {TPoint(10, 10), {16, 10}, {13, 13}, {32, 10}, {29, 13}, {35, 13}}) {
    EXPECT_EQ(canvas.Pixel(corner.x, corner.y), clBlue) << corner.x;
  }
}

}  // namespace
}  // namespace vux
