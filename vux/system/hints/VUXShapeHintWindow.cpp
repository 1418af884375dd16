/*
 * Shows a balloon by drawing it over a snapshot of the screen and copying the result into a
 * borderless window. The settings come from ShapeHintControl for the application's hints and from
 * a fixed component for message windows; ActivateHint chooses between them and ShowBalloon does
 * the work. Messages pass through WndProc, which counts its nested calls, so that a handler may
 * ask for the window's release while one of its procedures is still running.
 */
#include <vux/system/hints/VUXShapeHintWindow.h>

#include <vux/core/drawing/VUXDrawText.h>
#include <vux/core/drawing/VUXMeasureText.h>
#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/windowing/Mouse.h>
#include <vux/platform/windowing/Screen.h>
#include <vux/system/hints/VUXBalloon.h>
#include <vux/system/hints/VUXShapeHint.h>

namespace vux {
namespace {

constexpr int kTextMargin = 2;

/// Keys go to the focused window. The one that has the mouse hears of them from the message loop, as CN_ messages.
bool ClosesMessage(UINT msg) {
  return EndsHint(msg) || IsOneOf<UINT, UINT, UINT>(msg, WM_ACTIVATE, WM_ACTIVATEAPP) ||
         IsOneOf(msg, CN_KEYDOWN, CN_SYSKEYDOWN);
}

}  // namespace

// Defined here because the conversion needs the full class, which the header only
// forward-declares.
TVUXCustomShapeHint* TVUXShapeHintWindow::GetShapeHintControl() const { return ShapeHintControl; }

void TVUXShapeHintWindow::CreateParams(TCreateParams& params) {
  Base::CreateParams(params);
  params.Style = WS_POPUP | WS_DISABLED;
}

void TVUXShapeHintWindow::Paint() {
  // ShowBalloon has already drawn straight onto the window, and painting here would cover the
  // balloon with a plain hint.
  if (GetShapeHintControl() != nullptr || is_message_) return;
  Canvas().FillRect(ClientRect(), Color());  // nothing else erases
  Base::Paint();
}

// Showing

void TVUXShapeHintWindow::ActivateHintExt(const TRect& rect, std::string_view hint, TVUXCustomShapeHint* component) {
  if (component != nullptr) {
    is_message_ = true;
    component_ = component;
  }
  ActivateHint(rect, hint);
}

void TVUXShapeHintWindow::ActivateHint(TRect rect, std::string_view hint) {
  // RectFor(200, 100) yields (200, 100, -1, -1), which an ordinary rectangle with a size does not
  // match. In that ordinary case the balloon goes to the mouse, and the rectangle's own place is
  // ignored.
  const bool is_at_point = rect == RectFor(rect.TopLeft());
  if (!is_message_) component_ = GetShapeHintControl();
  if (component_) return ShowBalloon(is_at_point ? rect.TopLeft() : CursorPos(), hint);
  // A marker rectangle has no size to show a plain hint in, so without a component nothing
  // appears.
  if (!is_at_point) Base::ActivateHint(rect, hint);
}

void TVUXShapeHintWindow::ShowBalloon(TPoint point, std::string_view hint) {
  TVUXCustomShapeHint& settings = *component_;
  SetText(hint);
  TRect text(0, 0, settings.WrapWidth(), 0);
  GetTextSize(hint, settings.Font3D(), text, settings.Font(), true, false, kTextMargin, DrawTextBiDiModeFlags(0));
  TRect window = text;
  CalculateDimensions(window);
  // Draw reads the window's size from these bounds, so they must be set before it.
  SetBoundsRect(window);  // also takes a balloon that is still shown out of the snapshot
  const auto [position, bounds] =
      VUXPlaceBalloon(point, window.Size(), settings.Position(), {Screen().Width(), Screen().Height()});

  TBitmap picture(bounds.Size());
  // Must come before the window is shown, or the snapshot would contain the balloon's own window.
  picture.Canvas().CopyRect({TPoint(), bounds.Size()}, TScreenCanvas(), bounds);
  SetWindowPos(Handle(), HWND_TOPMOST, bounds.left, bounds.top, 0, 0,
               SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER | SWP_SHOWWINDOW);
  // Moves text into the shape, where DrawText below then writes it.
  Draw(picture, position, text);
  picture.Canvas().Brush().SetColor(settings.Color());
  picture.Canvas().SetFont(settings.Font());
  DrawText(picture.Canvas(), hint, settings.Font3D(), text);
  // The window has to be visible by now, because Paint will not repeat a drawing that was lost.
  Canvas().Draw(0, 0, picture);
  // With the capture, clicks outside the balloon arrive here as well.
  if (is_message_ && settings.ClosesOnInput()) SetCaptureControl(this);
}

void TVUXShapeHintWindow::CalculateDimensions(TRect& rect) {
  rect = {rect.TopLeft(), VUXBalloonSize(component_->Style(), rect.Size(), component_->Shadow().Depth())};
}

void TVUXShapeHintWindow::Draw(TBitmap& bitmap, TVUXHintPosition position, TRect& rect) {
  rect = VUXDrawBalloon(bitmap.Canvas(), *component_, BoundsRect().Size(), position, rect);
}

void TVUXShapeHintWindow::GetTextSize(std::string_view text, TVUX3DCaption& font_3d, TRect& rect, const TFont& font,
                                      bool word_wrap, bool show_accel_char, int margin, UINT flags) {
  rect = VUXDrawTextCalc(text, &font_3d, rect, font, word_wrap, show_accel_char, margin, flags);
}

void TVUXShapeHintWindow::DrawText(TCanvas& canvas, std::string_view text, const TVUX3DCaption& font_3d,
                                   const TRect& rect) {
  using enum TVUXDrawTextStyle;
  // The flags agree with the measuring in ShowBalloon: wrapped, and with ampersands taken
  // literally.
  VUXDrawTextExt(canvas, text, &font_3d, rect, DT_WORDBREAK | DT_NOPREFIX, {Enabled() ? dtEnabled : dtDisabled});
}

// Closing

void TVUXShapeHintWindow::Release() {
  is_released_ = true;
  // Inside a running procedure only the mark is set, since freeing would pull the object from
  // under it; WndProc calls here again on its way out.
  if (running_procedures_ == 0) Free();
}

void TVUXShapeHintWindow::Discard() {
  // HandleMessage raises the event only while there is a component.
  component_ = nullptr;
  Release();
}

void TVUXShapeHintWindow::WndProc(TMessage& message) {
  const TLifeGuard alive(this);
  {
    // The inner block restores the count before the check below. With two nested calls, the inner
    // one still finds 1 on leaving and frees nothing; the outer one finds 0 and frees.
    const TScopedMember running(this, running_procedures_, running_procedures_ + 1);
    HandleMessage(message);
  }
  if (alive && is_released_) Release();
}

void TVUXShapeHintWindow::HandleMessage(TMessage& message) {
  if (message.Msg == WM_ERASEBKGND) {
    // Reports the background as erased, so that Windows does not wipe the balloon.
    message.Result = TRUE;
    return;
  }
  if (is_message_ && component_ && component_->ClosesOnInput() && ClosesMessage(message.Msg)) {
    // Gives up the capture only if it is still held here, as another control may have taken it.
    if (GetCaptureControl() == this) SetCaptureControl(nullptr);
    return ReleaseHandle();
  }
  const TLifeGuard alive(this);
  // A message window closes by being destroyed, whereas the application's window is merely hidden,
  // which Windows reports as WM_SHOWWINDOW with a zero WParam.
  const bool closes = is_message_ ? message.Msg == WM_DESTROY : message.Msg == WM_SHOWWINDOW && message.WParam == 0;
  if (closes && component_) component_->OnCloseHintWindow(component_);
  // The handler may have freed this window.
  if (alive) Base::WndProc(message);
}

}  // namespace vux
