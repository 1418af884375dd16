/*
 * Applies a shape component to a real form and asks Windows for the outcome: the window region,
 * the hit test result and the pixels on screen. The fixture puts one TVUXFormShape on the form and
 * initialises it before each test. The component acts through the form's window messages, so tests
 * resize the window and send mouse messages directly.
 */
#include <tests/support/FormTest.h>
#include <vux/core/application/VUXOneInstance.h>
#include <vux/core/regions/VUXFormShape.h>
#include <vux/platform/graphics/Region.h>
#include <vux/platform/stock/Label.h>

namespace vux {
namespace {

using enum TVUXRegionShape;

class FormShapeTest : public test::TFormTest {
 protected:
  FormShapeTest() { shape.Init(); }

  // A window without a region is whole, which GetWindowRgn reports as ERROR, so every point then
  // counts as inside. The function copies into a region that must already exist. Points count from
  // the window's corner, not the client area's.
  bool WindowHas(int x, int y) {
    const TRegionHandle region = EmptyRegion();
    return GetWindowRgn(form->Handle(), region.Get()) == ERROR || PtInRegion(region.Get(), x, y);
  }

  // WM_NCHITTEST carries screen coordinates, so the client point is converted first.
  LRESULT HitTest(TPoint client) {
    const TPoint screen = form->ClientToScreen(client);
    return SendMessageA(form->Handle(), WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
  }

  TVUXFormShape& shape = Add<TVUXFormShape>();
};

TEST_F(FormShapeTest, TheOutlineFollowsTheSizeAndKeepsTheCaptionOnRequest) {
  shape.Region().SetShape(rsElliptic);
  // The ellipse leaves out the corners, yet the top one stays because the caption is kept. The
  // bottom corner shows that the ellipse is in force.
  EXPECT_TRUE(WindowHas(1, 1));
  EXPECT_FALSE(WindowHas(10, form->Height() - 10));
  EXPECT_FALSE(WindowHas(500, 170));
  shape.SetShowFormCaption(false);
  EXPECT_FALSE(WindowHas(1, 1));

  // The aligned label proves that resizing still reaches the form's own layout and not only the
  // outline.
  auto& label = Add<TLabel>(Bounds(0, 0, 10, 10));
  label.SetAlign(TAlign::alClient);
  SetWindowPos(form->Handle(), nullptr, 0, 0, 600, form->Height(), SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_TRUE(WindowHas(500, 170));
  EXPECT_EQ(label.Width(), form->ClientWidth());
}

TEST_F(FormShapeTest, APictureSizesTheFormAndAnEmptyOneDoesNot) {
  shape.Region().SetShape(rsBitmap);
  EXPECT_EQ(form->ClientRect().Size(), TSize(400, 300));
  // The client area comes out 6 larger than the picture each way, 206 by 106, once ReRegion has
  // applied it.
  shape.Region().Mask().SetBorderBmp(TBitmap(200, 100));
  shape.ReRegion();
  EXPECT_EQ(form->ClientRect().Size(), TSize(206, 106));
}

TEST_F(FormShapeTest, WithoutAPictureOrAFillTheFormErasesItsOwnBackground) {
  form->SetColor(clRed);
  // Gives the mask a region but no picture, so there is nothing to paint inside the shape but the
  // form's colour.
  shape.Region().Mask().StoreRegion(RectRegion({0, 0, 300, 200}).Get());
  shape.Region().SetShape(rsBitmap);
  EXPECT_EQ(test::PixelAt(test::CaptureScreen(*form), 100, 100), clRed);
  shape.SetUseRgnBitmap(false);
  EXPECT_EQ(test::PixelAt(test::CaptureScreen(*form), 100, 100), clRed);
}

TEST_F(FormShapeTest, TheBareClientAreaActsAsTheCaption) {
  auto& label = Add<TLabel>(Bounds(50, 50, 80, 20));
  label.SetCaption("Label");
  EXPECT_EQ(HitTest({200, 200}), HTCAPTION);
  EXPECT_EQ(HitTest({55, 55}), HTCLIENT);
  // A disabled control takes no mouse input, so its area drags the form like the bare surface.
  label.SetEnabled(false);
  EXPECT_EQ(HitTest({55, 55}), HTCAPTION);

  // A press on the border suspends the caption answer until the capture changes. Without the
  // second message the last check would pass for the wrong reason.
  SendMessageA(form->Handle(), WM_NCLBUTTONDOWN, HTBORDER, 0);
  EXPECT_EQ(HitTest({200, 200}), HTCLIENT);
  SendMessageA(form->Handle(), WM_CAPTURECHANGED, 0, 0);
  EXPECT_EQ(HitTest({200, 200}), HTCAPTION);
  shape.SetFormDragable(false);
  EXPECT_EQ(HitTest({200, 200}), HTCLIENT);
}

TEST_F(FormShapeTest, TheFillIsPaintedAndOfferedToTransparentControls) {
  const auto& label = Add<TLabel>(Bounds(50, 50, 10, 10));
  TBitmap behind(4, 4);
  // With no fill set the function returns false and leaves the painting to the caller.
  EXPECT_FALSE(VUXDrawParentBack(label, behind.Canvas(), behind.Rect()));
  shape.FillObject().Brush().SetColor(clRed);
  shape.FillObject().SetStyle(TVUXFillStyle::sfBrush);
  EXPECT_EQ(test::PixelAt(test::CaptureScreen(*form), 200, 200), clRed);
  EXPECT_TRUE(VUXDrawParentBack(label, behind.Canvas(), behind.Rect()));
  // All 4 * 4 pixels must be covered.
  EXPECT_EQ(test::CountPixels(behind, clRed), 16);
}

TEST_F(FormShapeTest, TheDesignerAllowsOneAndLeavesTheWindowWhole) {
  form->SetDesigning(true);
  // The star would cut the corner away at run time; while designing the window must stay whole.
  shape.Region().SetShape(rsStar);
  EXPECT_TRUE(WindowHas(10, form->Height() - 10));
  // The fixture has already added one.
  EXPECT_THROW(Add<TVUXFormShape>(), VUXEOneInstError);
}

}  // namespace
}  // namespace vux
