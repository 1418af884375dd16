/*
 * Implements the popup window that draws a hint, the choice of its class and the test for messages
 * that end a hint. CalcHintRect measures the text, ActivateHint places and shows the window, and
 * Paint draws with the same font and flags as the measurement, so that both break lines by the
 * same rules. The window neither becomes active nor catches the mouse.
 */
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/HintWindow.h>
#include <vux/platform/windowing/Screen.h>

#include <algorithm>
#include <optional>

namespace vux {
namespace {

constexpr int kTextInset = 2;
constexpr TSize kTextPadding(6, 2);
constexpr int kExtraHeight = 4;

std::optional<TClass> hint_window_class;

}  // namespace

TClass HintWindowClass() { return hint_window_class.value_or(TClass::Of<THintWindow>()); }

void SetHintWindowClass(TClass type) {
  if (!type.InheritsFrom(THintWindow::StaticClass()))
    throw EConvertError(std::string(type.Name()) + " is no THintWindow");
  hint_window_class = type;
}

THintWindow::THintWindow() {
  SetVisible(false);
  SetColor(clInfoBk);
  Canvas().Brush().SetStyle(TBrushStyle::bsClear);
}

void THintWindow::CreateParams(TCreateParams& params) {
  Base::CreateParams(params);
  params.Style = WS_POPUP | WS_BORDER;
  params.ExStyle = WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE;
  params.WndParent = Application().Handle();
  params.WindowClass.style |= CS_SAVEBITS;
}

void THintWindow::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_NCHITTEST:
      // The system then looks for the mouse's target in the windows beneath, so a hint does not
      // cover the control it belongs to.
      message.Result = HTTRANSPARENT;
      return;
    case WM_MOUSEACTIVATE:
      message.Result = MA_NOACTIVATE;
      return;
    default:
      return Base::Dispatch(message);
  }
}

UINT THintWindow::TextFlags() const {
  return DT_LEFT | DT_NOPREFIX | DT_WORDBREAK | DrawTextBiDiModeFlagsReadingOnly();
}

TRect THintWindow::CalcHintRect(int max_width, std::string_view hint, void*) {
  // DT_CALCRECT draws nothing and only fits the rectangle to the text. A text of 100 by 13 gives
  // 106 by 15, which ActivateHint makes 19 high.
  const TRect text = TScreenCanvas(Screen().HintFont()).DrawText(hint, {0, 0, max_width, 0}, TextFlags() | DT_CALCRECT);
  return {0, 0, text.right + kTextPadding.cx, text.bottom + kTextPadding.cy};
}

void THintWindow::Paint() {
  Canvas().SetFont(Screen().HintFont());
  Canvas().DrawText(Caption(), {{kTextInset, kTextInset}, ClientRect().Size()}, TextFlags());
}

void THintWindow::ActivateHint(TRect rect, std::string_view hint) {
  SetCaption(hint);
  rect.bottom += kExtraHeight;
  // One pixel at the top left picks the monitor, so a hint that would straddle two stays on the
  // one where it starts.
  SetBoundsRect(rect.KeptInside(Screen().MonitorRectAt({rect.TopLeft(), TSize(1, 1)})));
  SetWindowPos(Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
  ShowWindow(Handle(), SW_SHOWNOACTIVATE);
  Invalidate();
}

void THintWindow::ActivateHintData(TRect rect, std::string_view hint, void*) { ActivateHint(rect, hint); }

void THintWindow::HideHint() {
  if (IsHintShown()) ShowWindow(WindowHandle(), SW_HIDE);
}

bool THintWindow::IsHintMsg(const MSG& msg) const { return EndsHint(msg.message); }

bool EndsHint(UINT msg) {
  constexpr UINT kOthers[] = {WM_COMMAND, WM_NCMOUSEMOVE, CM_ACTIVATE, CM_DEACTIVATE, CM_APPKEYDOWN, CM_APPSYSCOMMAND};
  const TMessage message{.Msg = msg};
  // Plain mouse moves do not end a hint here; the tracker weighs them against its cursor
  // rectangle.
  return message.IsKey() || (message.IsMouse() && msg != WM_MOUSEMOVE) || std::ranges::count(kOthers, msg) != 0;
}

}  // namespace vux
