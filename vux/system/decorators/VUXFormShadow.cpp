/*
 * Draws a form's shadow as two popup windows of its own class, which take style and colour from
 * their extra window bytes when they erase their background. The component hooks the form's
 * messages: each is passed to the base first, and then the strips are moved, shown or hidden to
 * suit. A press on the caption hides the shadow and sets its style aside until the drag ends. Init
 * creates the strips, and RestoreState removes them and the window class.
 */
#include <vux/system/decorators/VUXFormShadow.h>

#include <vux/core/application/VUXApplication.h>
#include <vux/core/application/VUXOneInstance.h>
#include <vux/core/drawing/VUXBitmapDraw.h>
#include <vux/core/windows/VUXFrameMetrics.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/Form.h>

namespace vux {
namespace {

using enum TVUXShadowStyle;

constexpr char kStripClass[] = "ShadowClass";

// A strip's extra window bytes.
constexpr int kStyleOffset = 0;
// Style and colour are 32-bit values at offsets 0 and 4, so they fill bytes 0 to 7.
// SetShadowParams writes them and PaintStrip reads them; both must keep to these offsets.
constexpr int kColorOffset = 4;
constexpr int kExtraBytes = 20;

void PaintStrip(HWND strip, HDC dc) {
  TRect client;
  GetClientRect(strip, &client);
  const auto color = static_cast<TColor>(GetWindowLongA(strip, kColorOffset));
  if (GetWindowLongA(strip, kStyleOffset) == Ord(hssSolid)) return FillSolid(dc, client, ColorToRGB(color));
  VUXFillPattern(dc, client, VUXApplication().GetBrushBitmap(color));
}

LRESULT CALLBACK StripWndProc(HWND strip, UINT msg, WPARAM wparam, LPARAM lparam) {
  if (msg == WM_SETFOCUS) return 0;
  // The class has no background brush, so with hssNone the default procedure erases nothing and
  // the strip stays unpainted.
  if (msg != WM_ERASEBKGND || GetWindowLongA(strip, kStyleOffset) == Ord(hssNone))
    return DefWindowProcA(strip, msg, wparam, lparam);
  Application().Attempt(nullptr, [&] { PaintStrip(strip, reinterpret_cast<HDC>(wparam)); });
  return TRUE;
}

/// Fails, harmlessly, while another form's shadow has the class.
void RegisterStripClass() {
  WNDCLASSA type{};
  type.style = CS_PARENTDC;
  type.lpfnWndProc = StripWndProc;
  type.cbWndExtra = kExtraBytes;
  type.hInstance = GetModuleHandleA(nullptr);
  type.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  type.lpszClassName = kStripClass;
  RegisterClassA(&type);
}

bool EndsDrag(UINT msg) {
  return IsOneOf<int>(msg, WM_NCHITTEST, WM_NCMOUSEMOVE, WM_NCLBUTTONUP, WM_MOUSEMOVE, WM_LBUTTONUP);
}

}  // namespace

void TVUXFormShadow::Describe(TClassBuilder<Self>& type) {
  type.Publish("About");
  type.Publish("Shadow", &Self::Shadow);
  type.Publish("ShowInActive", &Self::ShowInActive, &Self::SetShowInActive).Default(true);
}

TVUXFormShadow::TVUXFormShadow() {
  UseFormWindow();
  ForwardChangesOf(shadow_);
}

void TVUXFormShadow::AfterConstruction() {
  Base::AfterConstruction();
  if (VUXCheckForSameClass(Owner(), &StaticClass(), false) || OwnerKind() == TOwnerKind::kMDIChild ||
      (GetWindowLongA(GetOwnerHandle(), GWL_STYLE) & WS_CHILD) != 0)
    throw VUXEOneInstError(ClassName(), kOnePerForm);
}

void TVUXFormShadow::BeforeDestruction() {
  RestoreState();
  Base::BeforeDestruction();
}

void TVUXFormShadow::Init() {
  Base::Init();
  // The test for existing strips lets Init be called again without creating a second pair.
  if (!Enabled() || IsDesigning() || !IsHooked() || HasStrips()) return;
  RegisterStripClass();
  for (std::size_t i = 0; const TRect& bounds : StripBounds()) {
    // The style lacks WS_VISIBLE, so a new strip stays hidden until a later message or change
    // shows it. The form is its owner window, which keeps the strip above the form and ties its
    // life to the form's window.
    const HWND strip = CreateWindowExA(0, kStripClass, "", WS_POPUP, bounds.left, bounds.top, bounds.Width(),
                                       bounds.Height(), GetOwnerHandle(), nullptr, GetModuleHandleA(nullptr), nullptr);
    SetShadowParams(strip);
    strips_[i++] = TStrip(strip);
  }
}

void TVUXFormShadow::RestoreState() {
  Base::RestoreState();
  DestroyShadow();
  EndDrag();
  // Windows refuses to unregister a class that still has windows, so the strips must be destroyed
  // first. For the same reason the class survives while another form's shadow uses it.
  UnregisterClassA(kStripClass, GetModuleHandleA(nullptr));
}

void TVUXFormShadow::GetChange(TObject* sender) {
  if (sender != &shadow_) return Base::GetChange(sender);
  if (!HasStrips()) return;
  // The window bytes are written before the redraw, because erasing reads the style and colour
  // from there.
  for (const TStrip& strip : strips_) SetShadowParams(strip.Get());
  MoveShadow();
  for (const TStrip& strip : strips_) RedrawWindow(strip.Get(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
}

std::array<TRect, 2> TVUXFormShadow::StripBounds() const {
  const TRect form = VUXWindowRect(GetOwnerHandle());
  const int depth = shadow_.Depth();
  // With a form at 100, 100 to 500, 400 and a depth of 8, the right strip covers 500, 108 to 508,
  // 400 and the bottom strip 108, 400 to 508, 408. The bottom one includes the corner, so the two
  // meet without overlapping.
  return {TRect(form.right, form.top + depth, form.right + depth, form.bottom),
          Bounds(form.left + depth, form.bottom, form.Width(), depth)};
}

bool TVUXFormShadow::IsNoShadow() const {
  const TForm* form = GetOwnerForm();
  if (form == nullptr || !form->Visible() || IsIconic(form->WindowHandle()) || IsZoomed(form->WindowHandle()))
    return true;
  // The main form of an MDI program keeps its shadow even when it is not the active form.
  return !form->Active() && form->FormStyle() != TFormStyle::fsMDIForm;
}

void TVUXFormShadow::SetShadowParams(HWND strip) const {
  SetWindowLongA(strip, kStyleOffset, Ord(shadow_.Style()));
  SetWindowLongA(strip, kColorOffset, shadow_.Color());
}

void TVUXFormShadow::ShowShadow(int command) {
  for (const TStrip& strip : strips_) ShowWindow(strip.Get(), command);
}

void TVUXFormShadow::ShowShadowIfDue() { ShowShadow(IsNoShadow() || style_before_drag_ ? SW_HIDE : SW_SHOWNOACTIVATE); }

void TVUXFormShadow::MoveShadow() {
  if (!HasStrips()) return;
  for (std::size_t i = 0; const TRect& bounds : StripBounds()) {
    const HWND strip = strips_[i++].Get();
    InvalidateRect(strip, nullptr, TRUE);
    MoveWindow(strip, bounds.left, bounds.top, bounds.Width(), bounds.Height(), TRUE);
  }
  // This only ever shows the strips. A caller that needs them hidden does that itself beforehand,
  // as the WM_MOVE case does.
  if (!IsNoShadow() && !style_before_drag_) ShowShadow(SW_SHOWNOACTIVATE);
}

void TVUXFormShadow::SetStyleSilently(TVUXShadowStyle style) {
  shadow_.BeginUpdate();
  shadow_.SetStyle(style);
  shadow_.EndUpdate(false);
}

void TVUXFormShadow::BeginDrag() {
  ShowShadow(SW_HIDE);
  // Only the first call saves the style. A second one during the same drag would find hssNone and
  // save that, and the real style would be lost.
  if (!style_before_drag_) style_before_drag_ = shadow_.Style();
  SetStyleSilently(hssNone);
}

void TVUXFormShadow::EndDrag() {
  if (!style_before_drag_) return;
  // The saved style is emptied in the same step, since ShowShadowIfDue takes a filled one to mean
  // that the drag goes on and would hide the strips.
  SetStyleSilently(*std::exchange(style_before_drag_, std::nullopt));
  ShowShadowIfDue();
}

void TVUXFormShadow::WndProc(TMessage& message) {
  if (message.Msg == WM_NCLBUTTONDOWN) return PassOnCaptionPress(message);
  const TLifeGuard alive(this);
  Base::WndProc(message);
  // A handler run by the base may free this component, so no member is touched after that.
  if (!alive) return;
  EndsDrag(message.Msg) && !in_move_loop_ ? EndDrag() : Follow(message);
}

/// The system's move loop runs inside the press. The mouse's messages that reach the form meanwhile, such as the hit
/// tests of Wine's driver or of a program that looks for the window under the mouse, do not end the drag; the end of
/// the loop does, even where the mouse rests afterwards.
void TVUXFormShadow::PassOnCaptionPress(TMessage& message) {
  BeginDrag();
  const TLifeGuard alive(this);
  // If a press comes in while another is being passed on, the inner one puts back true, and only
  // the outermost ends the drag.
  const bool was_in_loop = std::exchange(in_move_loop_, true);
  Base::WndProc(message);
  if (!alive) return;
  in_move_loop_ = was_in_loop;
  if (!in_move_loop_) EndDrag();
}

void TVUXFormShadow::Follow(const TMessage& message) {
  switch (message.Msg) {
    case WM_DESTROY:
      return DestroyShadow();
    case WM_MOVE:
      ShowShadow(SW_HIDE);
      return MoveShadow();
    case WM_SIZE:
      return WMSize(message.WParam);
    case WM_ACTIVATE:
      return WMActivate(message);
    case WM_SHOWWINDOW:
      return message.WParam != 0 ? ShowShadowIfDue() : ShowShadow(SW_HIDE);
    case WM_WINDOWPOSCHANGED:
      // A change of position may only hide the shadow here; showing it is left to the other
      // messages.
      if (IsNoShadow()) ShowShadow(SW_HIDE);
      return;
  }
}

void TVUXFormShadow::WMSize(WPARAM kind) {
  if (kind == SIZE_RESTORED) {
    MoveShadow();
    return ShowShadow(SW_SHOWNOACTIVATE);
  }
  ShowShadow(SW_HIDE);
  if (kind > SIZE_MAXHIDE) MoveShadow();
}

void TVUXFormShadow::WMActivate(const TMessage& message) {
  if (message.WParamHi() != 0) return ShowShadow(SW_HIDE);  // minimized
  if (message.WParamLo() != WA_INACTIVE) return ShowShadowIfDue();
  if (!show_inactive_) ShowShadow(SW_HIDE);
}

}  // namespace vux
