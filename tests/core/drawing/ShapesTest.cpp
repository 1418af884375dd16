/*
 * Checks shapes in two stages: VUXShapeCalc turns a rectangle, a type and optional teeth into a
 * point list, and VUXShapeDraw paints the shape with its brush, bevel, shadow or fill bitmap.
 * Outline and Drawn wrap the long forms of these calls with fixed settings. Points are compared
 * exactly for ordinary sizes, while extreme sizes are checked by the number of points or painted
 * pixels. Some tests paint the expected picture by hand and compare whole bitmaps.
 */
#include <tests/support/Painting.h>
#include <vux/core/appearance/VUXPointList.h>
#include <vux/core/appearance/VUXTeeth.h>
#include <vux/core/drawing/VUXShapes.h>

#include <climits>

namespace vux {
namespace {

using enum TVUXShapeType;
using TPoints = std::vector<TPoint>;

// The rectangle starts at (7, 7) on purpose: the points come back relative to the shape's own
// corner, so the offset must not show in them. The points are copied out because the list dies
// with this call.
TPoints Outline(TSize size, TVUXShapeType type, bool square = false, TVUXTeeth* teeth = nullptr) {
  TVUXSimpleBevel bevel;
  bevel.SetWidth(4);
  TVUXPointList list;
  VUXShapeCalc({{7, 7}, size}, type, teeth, square, 33, &bevel, nullptr, list);
  return {list.Points().begin(), list.Points().end()};
}

// Yellow is the colour that shows between the lines of a hatched brush, and the default fuchsia is
// the colour left out of a fill bitmap.
TBitmap Drawn(const TVUXShape& shape, const TBitmap* fill = nullptr, TColor transparent = clFuchsia) {
  TBitmap bitmap(50, 30);
  VUXShapeDraw(bitmap.Rect(), bitmap.Canvas(), shape.Shape(), nullptr, nullptr, false, shape.Brush(), 33, shape.Bevel(),
               &shape.Shadow(), fill, transparent, clYellow);
  return bitmap;
}

TEST(Shapes, OutlinesHaveOuterAndInnerPoints) {
  // The square flag narrows 100 by 40 to 40 by 40 and centres it, from (100 - 40) / 2 = 30 to 70.
  // The outer points come first in the list and the inner ones follow.
  EXPECT_EQ(Outline({100, 40}, stEllipse, true), (TPoints{{30, 0}, {70, 40}, {32, 2}, {69, 39}}));
  EXPECT_EQ(Outline({60, 30}, stRoundRect), (TPoints{{0, 0}, {60, 30}, {9, 9}, {2, 2}, {60, 30}, {9, 9}}));
  EXPECT_EQ(Outline({60, 30}, stDirectUp), (TPoints{{30, 0}, {60, 30}, {0, 30}, {30, 2}, {59, 29}, {4, 30}}));
  EXPECT_EQ(Outline({60, 30}, stComb)[8], TPoint(59, 26));
  // The eight outer corners take 0 to 7, so 12 is the fifth inner point.
  EXPECT_EQ(Outline({60, 30}, stOctagon)[12], TPoint(45, 29));
}

TEST(Shapes, TeethGetTheirSizeSilentlyAndNoneLeaveARectangle) {
  TVUXTeeth teeth;
  teeth.SetCount(1);
  // The calculation writes the tooth size back into teeth. Notifying there would report a change
  // that the user did not make, so any call fails the test.
  teeth.OnChange = [](TObject*) { ADD_FAILURE(); };
  EXPECT_EQ(Outline({60, 30}, stStar, false, &teeth),
            (TPoints{{59, 29}, {0, 29}, {0, 0}, {59, 0}, {59, 0}, {49, 15}, {59, 30}, {59, 30}}));
  // One tooth on a side of 30 rises for 15 and falls for 15, with its tip at (49, 15).
  EXPECT_EQ(teeth.Height(), 15);
  // Removed before the setters below, whose own notifications are no failure.
  teeth.OnChange = nullptr;
  teeth.SetCount(0);
  EXPECT_EQ(Outline({60, 30}, stStar, false, &teeth), (TPoints{{59, 29}, {0, 29}, {0, 0}, {59, 0}}));
  teeth.SetSetPerCount(false);
  teeth.SetHeight(0);  // the size along the side, from which the count would come
  EXPECT_EQ(Outline({60, 30}, stStar, false, &teeth), (TPoints{{59, 29}, {0, 29}, {0, 0}, {59, 0}}));
}

TEST(Shapes, ToothDepthsFromADamagedFormGiveAnOutline) {
  TVUXTeeth teeth;
  teeth.SetCount(1);
  // At these values plain int arithmetic overflows: INT_MIN cannot be negated and INT_MAX cannot
  // be added to. The outline must still have its four rectangle points and the four of the single
  // tooth.
  for (const int depth : {INT_MIN, INT_MAX}) {
    SCOPED_TRACE(testing::Message() << "depth " << depth);
    teeth.SetWidth(depth);
    EXPECT_EQ(Outline({60, 30}, stRectangle, false, &teeth).size(), 8U);
  }
}

TEST(Shapes, TheShapeLiesAboveAndLeftOfItsShadow) {
  TVUXShape shape;
  shape.Brush().SetColor(clRed);
  TBitmap expected(50, 30);
  // The shadow is the shape's area moved by 6 both ways. A pen 2 wide lies around its path, so a
  // rectangle from 1 to 44 and 24 colours columns 0 to 43 and rows 0 to 23.
  expected.Canvas().FillRect({6, 6, 49, 29}, clBtnShadow);
  expected.Canvas().Pen().SetWidth(2);
  expected.Canvas().Brush().SetColor(clRed);
  expected.Canvas().Rectangle(1, 1, 44, 24);
  EXPECT_TRUE(test::SamePixels(Drawn(shape), expected));

  shape.Brush().SetStyle(TBrushStyle::bsCross);
  EXPECT_GT(test::CountPixels(Drawn(shape), clYellow), 0);
  shape.Bevel().SetStyle(TVUXSimpleBevelStyle::sbOffset);
  shape.Bevel().SetLightColor(clLime);
  shape.Bevel().SetShadowColor(clBlue);
  // Rows 0 and 23 are the top and bottom edges of the shape, which the bevel paints light and
  // dark.
  EXPECT_EQ(test::PixelAt(Drawn(shape), 20, 0), clLime);
  EXPECT_EQ(test::PixelAt(Drawn(shape), 20, 23), clBlue);
}

TEST(Shapes, WithoutABevelTheEdgeIsOnePixel) {
  TBrush brush;
  brush.SetColor(clRed);
  TVUXSimpleBevel thin;
  thin.SetWidth(1);
  const auto drawn = [&brush](const TVUXSimpleBevel* bevel) {
    TBitmap bitmap(50, 30);
    VUXShapeDraw(bitmap.Canvas(), {.rect = bitmap.Rect(), .bevel = bevel}, {.brush = brush});
    return bitmap;
  };
  // A missing bevel must draw just as one of width 1 does.
  EXPECT_TRUE(test::SamePixels(drawn(nullptr), drawn(&thin)));
}

TEST(Shapes, AnOutlineBeyondWhatAPointListHoldsKeepsItsShape) {
  TBrush brush;
  brush.SetColor(clRed);
  TVUXTeeth teeth;
  for (TVUXTeeth* edge : {static_cast<TVUXTeeth*>(nullptr), &teeth}) {
    SCOPED_TRACE(edge != nullptr ? "toothed" : "plain");
    // 40000 is above 32767, the largest signed 16 bit number, so a coordinate narrowed to that
    // would wrap and spoil the outline.
    const TVUXShapeGeometry shape{.rect = {0, 0, 40000, 10}, .teeth = edge};
    TVUXPointList outline;
    VUXShapeCalc(shape, outline);
    TBitmap bitmap(64, 10);
    bitmap.Canvas().FillRect(bitmap.Rect(), clWhite);
    VUXShapeDraw(bitmap.Canvas(), shape, {.brush = brush}, &outline);
    // All but the edge: the rows at the top and bottom and the column on the left.
    EXPECT_EQ(test::CountPixels(bitmap, clRed), 63 * 8);
  }
}

TEST(Shapes, ABitmapShowsOnlyInside) {
  TVUXShape shape;
  shape.SetShape(stDiamond);
  TBitmap fill(50, 30);
  fill.Canvas().FillRect(fill.Rect(), clRed);
  // The fill is red all over, so neither transparent colour may remove any of it.
  for (const TColor transparent : {clFuchsia, clWhite}) {
    SCOPED_TRACE(transparent == clFuchsia ? "fuchsia" : "white");
    const TBitmap drawn = Drawn(shape, &fill, transparent);
    EXPECT_EQ(test::PixelAt(drawn, 22, 12), clRed);
    EXPECT_EQ(test::PixelAt(drawn, 1, 1), clWhite);
  }
  // Drawing must not leave the caller's bitmap masked or recoloured.
  EXPECT_EQ(test::CountPixels(fill, clRed), 50 * 30);
}

}  // namespace
}  // namespace vux
