/*
 * Checks how a shape button draws itself and which points of it take a click. Each test changes
 * properties of the fixture's 60 x 60 button, then reads pixels from a screen capture or clicks at
 * a chosen point. Later tests change the size, the image list or the system colours after setup,
 * so that a shape or fill prepared too early shows up as a wrong pixel.
 */
#include <tests/controls/buttons/ButtonProbes.h>
#include <tests/support/FormTest.h>
#include <tests/support/Look.h>
#include <vux/controls/buttons/VUXShapeButton.h>
#include <vux/core/containers/VUXBitmapList.h>
#include <vux/platform/runtime/FormStreams.h>

namespace vux::test {
namespace {

using enum TVUXShapeButtonStyle;
using enum TVUXShapeType;

class ShapeButtonTest : public TFormTest {
 protected:
  TVUXShapeButton& button = Add<TVUXShapeButton>(Bounds(20, 20, 60, 60));
};

TEST_F(ShapeButtonTest, APressMovesTheShapeOntoItsShadow) {
  TVUXShapeButtonColor colors;
  colors.SetMouseOver(clRed);
  colors.SetDown(clBlue);
  button.SetColors(colors);
  MoveMouse(button);
  EXPECT_EQ(PixelAt(CaptureScreen(button), 4, 4), clRed);
  EXPECT_GT(CountPixels(CaptureScreen(button), clBtnShadow), 0);
  MouseDown();
  // Once the shape has moved away, its old corner shows the background. The system colour is
  // resolved to its RGB value first, because a captured pixel holds a plain colour.
  EXPECT_EQ(PixelAt(CaptureScreen(button), 4, 4), ToColor(ColorToRGB(clBtnFace)));
  EXPECT_EQ(PixelAt(CaptureScreen(button), 55, 55), clBlue);
  EXPECT_EQ(CountPixels(CaptureScreen(button), clBtnShadow), 0);
}

// The point (57, 57) belongs to the shadow in one style and to the shape in the other. For the
// diamond, (10, 10) is 20 + 20 = 40 away from the centre, beyond its reach of 30.
TEST_F(ShapeButtonTest, OnlyTheDrawnShapeTakesAClick) {
  struct TCase {
    TVUXShapeType shape;
    TVUXShapeButtonStyle style;
    TPoint point;
    bool hits;
  };
  constexpr TCase kCases[] = {{stRectangle, sbsShadow, {2, 2}, true}, {stRectangle, sbsShadow, {57, 57}, false},
                              {stRectangle, sbs3D, {57, 57}, true},   {stEllipse, sbsShadow, {2, 2}, false},
                              {stDiamond, sbs3D, {30, 56}, true},     {stDiamond, sbs3D, {10, 10}, false}};
  for (const TCase& row : kCases) {
    bool clicked = false;
    button.OnClick = [&](TObject*) { clicked = true; };
    button.Shape().SetShape(row.shape);
    button.SetStyle(row.style);
    Click(button, row.point);
    // The row is a reference into the array, so the subtraction gives its index for the failure
    // message.
    EXPECT_EQ(clicked, row.hits) << &row - kCases;
  }
}

TEST_F(ShapeButtonTest, TheFillFollowsItsListAndTheSize) {
  auto& list = Add<TVUXBitmapList>();
  list.AddItem().SetBitmap(Swatch({8, 8}, clRed));
  button.SetMode(TVUXShapeButtonMode::sbmShapeFill);
  button.ShapeFill().SetStyle(TVUXFillStyle::sfBitmapList);
  button.SetShapeFillImageList(&list);
  button.SetWidth(120);
  // Column 100 exists only after the widening, so red there proves that the fill was made again
  // for the new size.
  EXPECT_EQ(PixelAt(CaptureScreen(button), 100, 30), clRed);
  // The button still refers to the list here and must let go of it, or the next painting would use
  // a destroyed object.
  list.Free();
  EXPECT_EQ(CountPixels(CaptureScreen(button), clRed), 0);
}

TEST_F(ShapeButtonTest, TheFillFollowsAChangeOfTheSystemColours) {
  const auto fill = [](TVUXShapeButton& shown) {
    shown.SetMode(TVUXShapeButtonMode::sbmShapeFill);
    shown.ShapeFill().SetStyle(TVUXFillStyle::sfBitmap);
    shown.ShapeFill().SetBitmap(Swatch({8, 8}, clRed));
    shown.ShapeFill().SetTileMode(TVUXTileMode::tmNone);  // Color shows beside the picture
  };
  fill(button);
  // Painting once under the old colours gives the button a chance to keep a picture that the
  // change must then discard. The fresh button is made after the change and serves as the
  // reference.
  CaptureScreen(button);
  const TSystemColorChange face(COLOR_BTNFACE, RGB(200, 10, 10));
  auto& fresh = Add<TVUXShapeButton>(Bounds(100, 20, 60, 60));
  fill(fresh);
  EXPECT_TRUE(SamePixels(CaptureScreen(button), CaptureScreen(fresh)));
}

TEST_F(ShapeButtonTest, LoadsAnOlderFormWhoseSizeComesLast) {
  ReadComponentText(
      "object B: TVUXShapeButton Shape.Shape = stEllipse Colors.Up = clRed CaptionClip = True MouseOver = True "
      "Width = 160 end",
      button);
  // Column 120 lies outside the original width of 60 and inside an ellipse 160 wide, so the shape
  // has to follow the width read last.
  EXPECT_EQ(PixelAt(CaptureScreen(button), 120, 27), clRed);
}

}  // namespace
}  // namespace vux::test
