// TControl: messages and the mouse.

#include <vux/platform/windowing/ControlActionLink.h>
#include <vux/platform/windowing/DesignerHook.h>
#include <vux/platform/windowing/DragSession.h>
#include <vux/platform/windowing/Form.h>
#include <vux/platform/windowing/MessageHook.h>
#include <vux/platform/windowing/Mouse.h>
#include <vux/platform/windowing/PopupMenu.h>

namespace vux {
namespace {

// It has two uses: WM_CONTEXTMENU carries this position when it comes from the keyboard, and
// WMCancelMode uses it as a place outside the client area.
constexpr TPoint kNoPosition{-1, -1};

UINT AsSinglePress(UINT msg) {
  switch (msg) {
    case WM_LBUTTONDBLCLK:
      return WM_LBUTTONDOWN;
    case WM_RBUTTONDBLCLK:
      return WM_RBUTTONDOWN;
    case WM_MBUTTONDBLCLK:
      return WM_MBUTTONDOWN;
    default:
      return msg;
  }
}

}  // namespace

// The message is handled before this returns. It enters at WindowProc, so hooks see it just as
// they see messages from the system.
LRESULT TControl::Perform(UINT msg, WPARAM wparam, LPARAM lparam) {
  TMessage message{msg, wparam, lparam};
  WindowProc(message);
  return message.Result;
}

void TControl::WindowProc(TMessage& message) {
  // The newest hook gets the message instead of WndProc. Whether it travels any further is up to
  // that handler.
  if (newest_hook_ != nullptr) return newest_hook_->handler_(message);
  WndProc(message);
}

void TControl::WndProc(TMessage& message) {
  if (IsDesigning() && IsInterceptedByDesigner(message)) return;
  if (message.IsMouse() && !PrepareMouseMessage(message)) return;
  Dispatch(message);
}

bool TControl::IsInterceptedByDesigner(TMessage& message) {
  const TCustomForm* form = GetParentForm(*this);
  if (form == nullptr || form->Designer() == nullptr) return false;
  const TLifeGuard alive(this);
  // If the designer's work has freed the control, the message counts as taken, so that WndProc
  // does not go on with a dead object.
  return form->Designer()->IsDesignMsg(*this, message) || !alive;
}

void TControl::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_LBUTTONDOWN:
      return WMButtonDown(message, mbLeft);
    case WM_RBUTTONDOWN:
      return WMButtonDown(message, mbRight);
    case WM_MBUTTONDOWN:
      return WMButtonDown(message, mbMiddle);
    case WM_LBUTTONDBLCLK:
      return WMButtonDblClk(message, mbLeft);
    case WM_RBUTTONDBLCLK:
      return WMButtonDblClk(message, mbRight);
    case WM_MBUTTONDBLCLK:
      return WMButtonDblClk(message, mbMiddle);
    case WM_LBUTTONUP:
      return WMButtonUp(message, mbLeft);
    case WM_RBUTTONUP:
      return WMButtonUp(message, mbRight);
    case WM_MBUTTONUP:
      return WMButtonUp(message, mbMiddle);
    case WM_MOUSEMOVE:
      return WMMouseMove(message);
    case WM_CANCELMODE:
      return WMCancelMode(message);
    case WM_CONTEXTMENU:
      return WMContextMenu(message);
    case CM_HITTEST:
      message.Result = HTCLIENT;
      return;
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE:
      // LParam names this control to the parent, whatever the incoming message carried.
      return PassToParent({message.Msg, 0, ToLParam(this)});
    case CM_CURSORCHANGED:
      return CMCursorChanged();
    case CM_BIDIMODECHANGED:
    case CM_COLORCHANGED:
    case CM_ENABLEDCHANGED:
    case CM_FONTCHANGED:
      return Invalidate();
    case CM_VISIBLECHANGED:
      return InvalidateInParent(false);
    case CM_PARENTBIDIMODECHANGED:
      return TakeFromParent(parent_bidi_mode_, &Self::bidi_mode_, CM_BIDIMODECHANGED);
    case CM_PARENTCOLORCHANGED:
      return TakeFromParent(parent_color_, &Self::color_, CM_COLORCHANGED);
    case CM_PARENTSHOWHINTCHANGED:
      return TakeFromParent(parent_show_hint_, &Self::show_hint_, CM_SHOWHINTCHANGED);
    case CM_PARENTFONTCHANGED:
      return TakeParentFont();
    default:
      return DefaultHandler(message);
  }
}

void TControl::DefaultHandler(TMessage& message) {
  switch (message.Msg) {
    case WM_SETTEXT:
      // A null pointer clears the text.
      text_ = message.LParam != 0 ? message.LParamAs<const char*>() : "";
      message.Result = TRUE;
      return;
    case WM_GETTEXTLENGTH:
      message.Result = std::ssize(text_);
      return;
    case WM_GETTEXT:
      // A buffer of size zero has no room even for the terminator, and `WParam - 1` would wrap
      // round to a huge count.
      if (message.WParam == 0) return;
      // One place is kept for the terminator. "Cancel" with a buffer of 4 yields "Can" and the
      // result 3, which is also the index where the zero goes.
      message.Result = static_cast<LRESULT>(text_.copy(message.LParamAs<char*>(), message.WParam - 1));
      message.LParamAs<char*>()[message.Result] = '\0';
      return;
  }
}

// Parent and child

template <class T>
void TControl::TakeFromParent(bool follows, T TControl::*field, UINT changed_message) {
  // The message goes out only when the value really differs, so equal values cause no repaint.
  if (follows && parent_ != nullptr && StoreIfChanged(this->*field, parent_->*field)) Perform(changed_message);
}

void TControl::TakeParentFont() {
  if (!parent_font_ || parent_ == nullptr) return;
  const TScopedMember still_following(this, parent_font_, true);  // any change of the font clears it
  font_.Assign(parent_->font_);
}

void TControl::PassToParent(const TMessage& message) {
  if (parent_ != nullptr) parent_->Perform(message.Msg, message.WParam, message.LParam);
}

void TControl::Changed() { Perform(CM_CHANGED, 0, ToLParam(this)); }

void TControl::SendCancelMode(TControl* sender) { TopParent().Perform(CM_CANCELMODE, 0, ToLParam(sender)); }

// The mouse

bool TControl::MouseCapture() const { return HoldsCapture(*this); }

void TControl::SetMouseCapture(bool value) {
  // Capture is released only by the control that holds it. Passing false elsewhere does not
  // disturb another control's capture.
  if (MouseCapture() != value) SetCaptureControl(value ? this : nullptr);
}

/// False when the message starts a drag, and so goes no further.
bool TControl::PrepareMouseMessage(TMessage& message) {
  // This rewrites the message itself, so Dispatch too sees a plain press where double clicks are
  // not wanted.
  if (!HasStyle(csDoubleClicks)) message.Msg = AsSinglePress(message.Msg);
  if (message.Msg == WM_LBUTTONUP) control_state_.Exclude(csLButtonDown);
  // The second press of a double click counts as a left press here as well, and can start a drag
  // or set csLButtonDown.
  if (AsSinglePress(message.Msg) != WM_LBUTTONDOWN) return true;
  if (drag_mode_ == TDragMode::dmAutomatic && drag_kind_ == TDragKind::dkDrag && !IsDesigning()) {
    // The press ends here: no button handler runs for it and csLButtonDown is not set.
    BeginDrag(true);
    return false;
  }
  control_state_.Include(csLButtonDown);
  return true;
}

void TControl::WMButtonDown(TMessage& message, TMouseButton button) {
  if (!TakePress(message, button)) return;
  // The flag marks a press whose release may become a click. It is set before MouseDown, so a
  // handler that starts a drag, and thereby ends the press, finds it in place. WMButtonDblClk does
  // not set it, so the release after a double click brings no further click.
  if (button == mbLeft && HasStyle(csClickEvents)) control_state_.Include(csClicked);
  if (!HasStyle(csNoStdEvents)) MouseDown(button, message.MouseShift(), message.Pos().x, message.Pos().y);
}

void TControl::WMButtonDblClk(TMessage& message, TMouseButton button) {
  if (!TakePress(message, button)) return;
  const TLifeGuard alive(this);
  if (button == mbLeft && HasStyle(csClickEvents)) DblClick();
  if (alive && !HasStyle(csNoStdEvents))
    MouseDown(button, message.MouseShift() + ssDouble, message.Pos().x, message.Pos().y);
}

/// What every press begins with. False if the control has not survived it.
bool TControl::TakePress(TMessage& message, TMouseButton button) {
  const TLifeGuard alive(this);
  // Cancelling other modes can run code that frees this control, hence the tests on the steps
  // after it.
  if (button == mbLeft) SendCancelMode(this);
  if (alive) DefaultHandler(message);
  // With the capture, the release reaches this control even if the mouse has left it by then.
  if (alive && button == mbLeft && HasStyle(csCaptureMouse)) SetMouseCapture(true);
  return alive;
}

void TControl::WMButtonUp(TMessage& message, TMouseButton button) {
  const TLifeGuard alive(this);
  // The system answers the right button with the context menu, which should follow the event.
  if (button != mbRight) DefaultHandler(message);
  // Capture is given up before any handler runs, so a window opened from Click does not find the
  // mouse still held. Click comes before MouseUp.
  if (alive && button == mbLeft && HasStyle(csCaptureMouse)) SetMouseCapture(false);
  if (alive && button == mbLeft && InState(csClicked)) {
    // The flag goes before Click is called, so a release performed from inside the handler cannot
    // click a second time.
    control_state_.Exclude(csClicked);
    // A press that ends outside the client area is dropped without a click.
    if (ClientRect().Contains(message.Pos())) Click();
  }
  if (alive && !HasStyle(csNoStdEvents)) MouseUp(button, message.MouseShift(), message.Pos().x, message.Pos().y);
  if (alive && button == mbRight) DefaultHandler(message);
}

void TControl::WMMouseMove(TMessage& message) {
  const TLifeGuard alive(this);
  DefaultHandler(message);
  if (alive && !HasStyle(csNoStdEvents)) MouseMove(message.MouseShift(), message.Pos().x, message.Pos().y);
}

void TControl::WMCancelMode(TMessage& message) {
  const TLifeGuard alive(this);
  // Both facts are read first, since the next steps clear the flag and let go of the capture.
  const bool was_held = MouseCapture() && InState(csLButtonDown);
  control_state_.Exclude(csLButtonDown);
  DefaultHandler(message);
  if (alive) SetMouseCapture(false);
  // The real release will go elsewhere. One outside the control ends the press without a click.
  if (alive && was_held) Perform(WM_LBUTTONUP, 0, ToLParam(kNoPosition));
}

void TControl::WMContextMenu(TMessage& message) {
  const bool by_keyboard = message.Pos() == kNoPosition;
  // The keyboard position is a marker and not a point, so it reaches the handler unconverted.
  const TPoint pos = by_keyboard ? kNoPosition : ScreenToClient(message.Pos());
  // A click outside the client area is not this menu's business and gets the default handling.
  if (IsDesigning() || (!by_keyboard && !ClientRect().Contains(pos))) return DefaultHandler(message);

  const TLifeGuard alive(this);
  bool handled = false;
  DoContextPopup(pos, handled);
  if (handled || !alive) {
    // The message belongs to the caller, so the result can be written even when the control is
    // gone.
    message.Result = 1;
    return;
  }

  // SendCancelMode may run handlers that free the menu, so it is held weakly and tested again
  // before Popup.
  const TWeakRef<TPopupMenu> menu = GetPopupMenu();
  if (!menu || !menu->AutoPopup()) return DefaultHandler(message);
  message.Result = 1;
  // The place is worked out before SendCancelMode, after which the control is no longer touched
  // and may have died.
  const TPoint corner = by_keyboard ? ClientOrigin() : message.Pos();
  menu->SetPopupComponent(this);
  SendCancelMode(nullptr);
  if (menu) menu->Popup(corner.x, corner.y);
}

void TControl::CMCursorChanged() {
  TWinControl* host = Host();
  // The cursor is refreshed at once only if the host has a window, nothing holds the capture and
  // the mouse is over this control.
  if (host == nullptr || !host->HandleAllocated() || GetCapture() != nullptr || MouseControl() != this) return;
  host->Perform(WM_SETCURSOR, ToWParam(host->WindowHandle()), HTCLIENT);
}

void TControl::Click() {
  // A handler takes precedence: while OnClick is set, the linked action is not executed from here.
  if (OnClick) return OnClick(this);
  if (action_link_ && !IsDesigning()) action_link_->Execute(this);
}

void TControl::DblClick() { OnDblClick(this); }

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) { OnMouseMove(this, shift, x, y); }

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) { OnMouseUp(this, button, shift, x, y); }

void TControl::DoContextPopup(TPoint pos, bool& handled) { OnContextPopup(this, pos, handled); }

// Dragging

void TControl::BeginDrag(bool immediate, int threshold) {
  // One drag runs at a time, so a second request is ignored.
  if (TDragSession::Source() != nullptr || drag_kind_ != TDragKind::dkDrag) return;
  const TLifeGuard alive(this);
  // The drag takes the real release, so the press that has led here is ended now.
  if (InState(csLButtonDown)) Perform(WM_LBUTTONUP, 0, ToLParam(ScreenToClient(CursorPos())));
  // A negative threshold stands for the system's drag distance. An immediate drag uses 0 whatever
  // was passed.
  if (threshold < 0) threshold = GetSystemMetrics(SM_CXDRAG);
  if (alive) TDragSession::Begin(*this, immediate ? 0 : threshold);
}

void TControl::EndDrag(bool drop) {
  if (Dragging()) TDragSession::End(drop);
}

bool TControl::Dragging() const { return TDragSession::Source() == this; }

void TControl::DoStartDrag(TObject*& drag_object) { OnStartDrag(this, drag_object); }

void TControl::DragOver(TObject* source, int x, int y, TDragState state, bool& accept) {
  // Without a handler the answer is no. With one it starts as yes, and the handler may turn it
  // down.
  accept = static_cast<bool>(OnDragOver);
  OnDragOver(this, source, x, y, state, accept);
}

void TControl::DragDrop(TObject* source, int x, int y) { OnDragDrop(this, source, x, y); }

void TControl::DoEndDrag(TObject* target, int x, int y) { OnEndDrag(this, target, x, y); }

}  // namespace vux
