/*
 * Reads real screen pixels to check what two background decorators paint on a form: a gradient
 * filler and a background component with paint modes. A test adds the component, sets it up, calls
 * Init and compares the colour from ShownColor with the expected one. ShownColor forces a fresh
 * erase before it captures, so a comparison sees the present state of the decorator.
 */
#include <tests/support/FormTest.h>
#include <tests/support/Look.h>
#include <vux/system/decorators/VUXBack.h>
#include <vux/system/decorators/VUXFormFill.h>

namespace vux {
namespace {

using FormFill = test::TFormTest;

/// The colour at a point of the client area once the form's background has been erased anew; by default its middle.
TColor ShownColor(TForm& form, int y = -1) {
  // RDW_UPDATENOW has the erase done before the call returns; without it the capture below could
  // read the old background.
  RedrawWindow(form.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  // A negative y means the middle: a client area of 300 by 200 gives (150, 100), while y = 4 gives
  // (150, 4).
  POINT point{form.ClientWidth() / 2, y < 0 ? form.ClientHeight() / 2 : y};
  ClientToScreen(form.Handle(), &point);
  return test::PixelAt(test::CaptureScreen(TRect(point.x, point.y, point.x + 1, point.y + 1)), 0, 0);
}

// Both ends get the same colour, so the gradient is flat and the result does not depend on where a
// pixel is read.
void SetPlainGradient(TVUXFormFill& fill, TColor color) {
  fill.FillObject().SetStyle(TVUXFillStyle::sfGradient);
  fill.FillObject().Gradient().SetColor(color);
  fill.FillObject().Gradient().SetEndColor(color);
}

TEST_F(FormFill, AGradientChangedWhileDisabledShowsOnceEnabled) {
  form->SetColor(clWhite);
  auto& fill = Add<TVUXFormFill>();
  SetPlainGradient(fill, clRed);
  fill.Init();
  EXPECT_EQ(ShownColor(*form), clRed);

  fill.SetEnabled(false);
  EXPECT_EQ(ShownColor(*form), clWhite);
  // The red gradient has already been rendered, so a cache that missed this change would show red
  // again at the next check.
  SetPlainGradient(fill, clLime);
  fill.SetEnabled(true);
  EXPECT_EQ(ShownColor(*form), clLime);

  // An unchanged size reuses the cache; a change or a resize renders it again.
  fill.FillObject().Gradient().SetColor(clBlue);
  fill.FillObject().Gradient().SetEndColor(clBlue);
  EXPECT_EQ(ShownColor(*form), clBlue);
  form->SetClientSize({form->ClientWidth() + 40, form->ClientHeight() + 20});
  EXPECT_EQ(ShownColor(*form), clBlue);
}

TEST_F(FormFill, AGradientOfSystemColoursFollowsTheirChange) {
  auto& fill = Add<TVUXFormFill>();
  SetPlainGradient(fill, clBtnFace);
  fill.Init();
  EXPECT_EQ(ShownColor(*form), ToColor(ColorToRGB(clBtnFace)));
  const test::TSystemColorChange face(COLOR_BTNFACE, RGB(200, 10, 10));
  EXPECT_EQ(ShownColor(*form), RgbColor(200, 10, 10));
}

TEST_F(FormFill, TheFormErasesItselfWhenTheFillerHasNothingToPaint) {
  using enum TVUXPaintMode;
  form->SetColor(clWhite);
  struct Case {
    TVUXPaintMode mode;
    bool with_handler;
    bool default_fill;
    TColor shown;
  };
  for (const Case& c : {Case{pcNone, true, true, clWhite}, Case{pcOwnerDraw, false, true, clWhite},
                        Case{pcOwnerDraw, true, true, clYellow}, Case{pcControl, true, true, clWhite}}) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    auto& back = Add<TVUXBack>();
    back.SetPaintMode(c.mode);
    back.SetDefaultFill(c.default_fill);
    if (c.with_handler) {
      back.OnPaint = [](TObject*, TCanvas& canvas, TRect dest) {
        // Only the top third is painted. At a height of 240 that is rows 0 to 79, so row 4 is
        // yellow and the middle row, 120, is left to the default fill.
        canvas.FillRect({dest.left, dest.top, dest.right, dest.bottom / 3}, clYellow);
      };
    }
    back.Init();
    EXPECT_EQ(ShownColor(*form, 4), c.shown);
    EXPECT_EQ(ShownColor(*form), clWhite);  // the default fill under the owner-drawn third
    back.SetImageIndex(-1);
    EXPECT_EQ(back.ImageIndex(), 0);
    // The next round adds a new component to the same form, so the old one has to go first.
    back.Free();
  }
}

}  // namespace
}  // namespace vux
