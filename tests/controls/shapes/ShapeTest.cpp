/*
 * Puts shapes, lines and fills on a test form, paints or clicks them, and compares pixels and
 * click counts. Some tests paint straight onto a bitmap's canvas, others capture what the screen
 * shows. Bounds takes left, top, width and height, and the expected numbers follow from these.
 */
#include <tests/support/FormTest.h>
#include <tests/support/Look.h>
#include <vux/controls/shapes/VUXFill.h>
#include <vux/controls/shapes/VUXRepeatedShape.h>
#include <vux/controls/shapes/VUXShadowFill.h>
#include <vux/controls/shapes/VUXShapeControl.h>
#include <vux/controls/shapes/VUXTechnicalLine.h>

#include <climits>

namespace vux {
namespace {

using ShapeTest = test::TFormTest;

TEST_F(ShapeTest, PaintsBackgroundAndFillOnTheGivenCanvas) {
  auto& shape = Add<TVUXShapeControl>(Bounds(0, 0, 60, 60));
  shape.SetShape(TVUXShapeType::stEllipse);
  shape.SetTransparent(false);
  shape.SetColor(clYellow);
  shape.Brush().SetColor(clRed);
  // The ellipse leaves the corner at (0, 0) uncovered, so the background shows there, while (28,
  // 28) lies near its centre. Both modes must agree on this.
  for (const auto mode : {TVUXShapeControlMode::scmShapeFast, TVUXShapeControlMode::scmShapeFill}) {
    SCOPED_TRACE(EnumName(mode));
    shape.SetMode(mode);
    TBitmap picture(60, 60);
    shape.PaintToCanvas(picture.Canvas());
    EXPECT_EQ(test::PixelAt(picture, 0, 0), clYellow);
    EXPECT_EQ(test::PixelAt(picture, 28, 28), clRed);
  }
}

TEST_F(ShapeTest, AFilledShapePaintsInTheSystemColoursOfNow) {
  const auto add = [this] {
    auto& shape = Add<TVUXShapeControl>(Bounds(0, 0, 60, 40));
    shape.SetMode(TVUXShapeControlMode::scmShapeFill);
    shape.SetTransparent(false);
    shape.SetColor(clBtnFace);
    shape.Brush().SetColor(clBtnFace);
    shape.SetCaption("Ab");
    return &shape;
  };
  TVUXShapeControl& shown = *add();
  TBitmap before(60, 40);
  // Painting once before the colours change matters: anything kept from this paint would make the
  // control differ from the fresh one, which is made after the change.
  shown.PaintToCanvas(before.Canvas());

  const test::TSystemColorChange face(COLOR_BTNFACE, RGB(200, 10, 10));
  const test::TSystemColorChange text(COLOR_WINDOWTEXT, RGB(10, 10, 200));
  TBitmap after(60, 40);
  shown.PaintToCanvas(after.Canvas());
  TBitmap fresh(60, 40);
  add()->PaintToCanvas(fresh.Canvas());
  EXPECT_TRUE(test::SamePixels(after, fresh));
}

TEST_F(ShapeTest, RepeatedShapeDrawsEveryCellOrNone) {
  auto& grid = Add<TVUXRepeatedShape>(Bounds(0, 0, 100, 50));
  grid.Shadow().SetStyle(TVUXShadowStyle::hssNone);
  grid.Brush().SetColor(clRed);
  // Cells of 20 by 10 divide the 100 by 50 control into five columns and five rows, and (90, 45)
  // lies in the last cell.
  EXPECT_EQ(test::PixelAt(test::CaptureScreen(grid), 90, 45), clRed);
  EXPECT_EQ(TSize(grid.ShapeWidth(), grid.ShapeHeight()), TSize(20, 10));
  grid.SetHorCount(0);
  EXPECT_EQ(test::CountPixels(test::CaptureScreen(grid), clRed), 0);
  grid.SetHorCount(5);
  grid.SetHorOffset(INT_MIN);  // cells wider than any bitmap
  EXPECT_EQ(test::CountPixels(test::CaptureScreen(grid), clRed), 0);
}

TEST_F(ShapeTest, LineTurnsItsArrows) {
  auto& line = Add<TVUXTechnicalLine>();
  line.SetArrowed(true);
  line.SetLineStartSign(TVUXLineEndings::leOpenArrowDown);
  line.SetLineType(TVUXTechnicalLineTypes::lsStraightTopToBottom);
  EXPECT_EQ(line.LineStartSign(), TVUXLineEndings::leOpenArrowUp);
  // No end sign is set here, yet the end points down along the line, while the start has turned to
  // point up and out of it.
  EXPECT_EQ(line.LineEndingsign(), TVUXLineEndings::leClosedArrowDown);
}

TEST_F(ShapeTest, LineTakesClicksOnlyOnItsFigure) {
  auto& line = Add<TVUXTechnicalLine>(Bounds(30, 30, 130, 45));
  line.SetShapeOnly(true);
  line.LineSettings().SetWidth(5);
  test::Pump();
  int clicks = 0;
  line.OnClick = [&](TObject*) { ++clicks; };
  // The line runs across the middle of the 45 pixel height, 5 wide, so y = 22 hits it at either
  // end.
  test::Click(line, TPoint(20, 22));
  test::Click(line, TPoint(100, 22));
  EXPECT_EQ(clicks, 2);
  test::Click(line, TPoint(3, 3));
  // A press on the line that is let go beside it, at y = 3, is no click and must still give up the
  // mouse capture.
  test::Drag(line, {20, 22}, {20, 3});
  EXPECT_EQ(clicks, 2);
  EXPECT_FALSE(line.MouseCapture());
}

TEST_F(ShapeTest, FillShowsWhenPartlyScrolledOutAndAShadowDarkensHalfOfIt) {
  auto& fill = Add<TVUXFill>(Bounds(-10, -10, 30, 30));
  fill.FillObject().SetStyle(TVUXFillStyle::sfBrush);
  fill.FillObject().Brush().SetColor(clRed);
  EXPECT_FALSE(fill.Transparent());
  // Of the 30 by 30 fill, 20 by 20 lies inside the form, which makes 400 pixels. The shadow covers
  // that same square and leaves half of it red.
  EXPECT_EQ(test::CountPixels(test::CaptureScreen(*form), clRed), 400);
  Add<TVUXShadowFill>(Bounds(0, 0, 20, 20));
  EXPECT_EQ(test::CountPixels(test::CaptureScreen(*form), clRed), 200);
}

}  // namespace
}  // namespace vux
