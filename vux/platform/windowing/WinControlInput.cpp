// TWinControl: keys, the mouse, and the notifications of its children.

#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/Form.h>
#include <vux/platform/windowing/Mouse.h>
#include <vux/platform/windowing/PopupMenu.h>
#include <vux/platform/windowing/WinControl.h>

#include <cstdlib>

namespace vux {
namespace {

/// The answer to WM_GETDLGCODE by which a control keeps that key from the form; 0 if it is no dialog key.
LRESULT DialogCodeFor(WORD key) {
  switch (key) {
    case VK_TAB:
      return DLGC_WANTTAB;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
      return DLGC_WANTARROWS;
    case VK_RETURN:
    case VK_EXECUTE:
    case VK_ESCAPE:
    case VK_CANCEL:
      return DLGC_WANTALLKEYS;
    default:
      return 0;
  }
}

/// The control that a notification to its parent is about, or null.
TWinControl* SubjectOf(const TMessage& message) {
  switch (message.Msg) {
    case WM_COMMAND:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_CHARTOITEM:
    case WM_VKEYTOITEM:
      return FindControl(message.LParamAs<HWND>());
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLORSTATIC:
      return FindNearestControl(message.LParamAs<HWND>());
    case WM_NOTIFY:
      return FindControl(message.LParamAs<NMHDR*>()->hwndFrom);
    case WM_COMPAREITEM:
      return FindControl(message.LParamAs<COMPAREITEMSTRUCT*>()->hwndItem);
    case WM_DELETEITEM:
      return FindControl(message.LParamAs<DELETEITEMSTRUCT*>()->hwndItem);
    case WM_DRAWITEM: {
      const auto& item = *message.LParamAs<DRAWITEMSTRUCT*>();
      return item.CtlType != ODT_MENU ? FindControl(item.hwndItem) : nullptr;
    }
    case WM_MEASUREITEM: {
      const auto& item = *message.LParamAs<MEASUREITEMSTRUCT*>();
      return item.CtlType != ODT_MENU ? FindControl(static_cast<HWND>(LongToHandle(item.CtlID))) : nullptr;
    }
    case WM_PARENTNOTIFY: {
      const bool names_a_window = message.WParamLo() == WM_CREATE || message.WParamLo() == WM_DESTROY;
      return names_a_window ? FindControl(message.LParamAs<HWND>()) : nullptr;
    }
    default:
      return nullptr;
  }
}

}  // namespace

bool PreprocessKeyMessage(const MSG& msg) {
  if (msg.message < WM_KEYFIRST || msg.message > WM_SYSCHAR) return false;
  const TWinControl* control = FindNearestControl(msg.hwnd);
  return control != nullptr &&
         SendMessageA(control->WindowHandle(), CN_BASE + msg.message, msg.wParam, msg.lParam) != 0;
}

bool TWinControl::ReflectToChild(TMessage& message) {
  TWinControl* subject = SubjectOf(message);
  if (subject == nullptr) return false;
  message.Result = subject->Perform(CN_BASE + message.Msg, message.WParam, message.LParam);
  return true;
}

bool TWinControl::DispatchInput(TMessage& message) {
  switch (message.Msg) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (!DoKeyDown(message)) DefaultHandler(message);
      break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
      if (!DoKeyUp(message)) DefaultHandler(message);
      break;
    case WM_CHAR:
      if (!DoKeyPress(message)) DefaultHandler(message);
      break;
    case CN_KEYDOWN:
    case CN_SYSKEYDOWN:
      CNKeyDown(message);
      break;
    case CN_CHAR:
    case CN_SYSCHAR:
      CNChar(message);
      break;
    case CN_CHARTOITEM:
    case CN_VKEYTOITEM:
      message.Result = -1;
      break;  // the list box is to do as it always does
    case CM_ENTER:
      DoEnter();
      break;
    case CM_EXIT:
      DoExit();
      break;
    case WM_MOUSEWHEEL:
      WMMouseWheel(message);
      break;
    case CM_MOUSEWHEEL:
      message.Result = DoMouseWheel(message.MouseShift(), message.WheelDelta(), message.Pos());
      break;
    case WM_SETCURSOR:
      WMSetCursor(message);
      break;
    case WM_CONTEXTMENU:
      WMContextMenu(message);
      break;
    case WM_NCHITTEST:
      WMNCHitTest(message);
      break;
    default:
      return false;
  }
  return true;
}

// Keys before they are translated: short cuts, dialog keys and accelerators

void TWinControl::CNKeyDown(TMessage& message) {
  const TLifeGuard alive(this);
  message.Result = 1;
  if (IsDesigning()) {
    message.Result = 0;
    return;
  }
  if (IsMenuKey(message) || !alive) return;
  if (Perform(CM_CHILDKEY, message.WParam, ToLParam(this)) != 0 || !alive) return;
  const bool is_for_form = message.Msg == CN_SYSKEYDOWN || !WantsKey(message);
  message.Result = is_for_form && OfferToForm(CM_DIALOGKEY, message);
}

bool TWinControl::IsMenuKey(TMessage& message) {
  const TLifeGuard alive(this);
  for (TWeakRef<TWinControl> control = this; control; control = control->Parent()) {
    TPopupMenu* menu = control->GetPopupMenu();
    if (menu == nullptr) continue;
    menu->SetPopupComponent(control);
    if (menu->IsShortCut(message) || !alive || !control) return true;
  }
  TCustomForm* form = GetParentForm(*this);
  if (form != nullptr && form->IsShortCut(message)) return true;
  return Application().SendAppMessage(CM_APPKEYDOWN, message.WParam, message.LParam) != 0;
}

bool TWinControl::WantsKey(const TMessage& message) {
  const LRESULT code = DialogCodeFor(message.CharCode());
  return code == 0 || Perform(CM_WANTSPECIALKEY, message.WParam) != 0 || (Perform(WM_GETDLGCODE) & code) != 0;
}

void TWinControl::CNChar(TMessage& message) {
  if (IsDesigning()) return;
  // Alt+Space opens the window menu.
  const bool is_for_form =
      message.Msg == CN_SYSCHAR ? message.CharCode() != VK_SPACE : (Perform(WM_GETDLGCODE) & DLGC_WANTCHARS) == 0;
  message.Result = is_for_form && OfferToForm(CM_DIALOGCHAR, message);
}

bool TWinControl::OfferToForm(UINT msg, const TMessage& key) {
  return TopParent().Perform(msg, key.WParam, key.LParam) != 0;
}

// Key events

bool TWinControl::DoKeyDown(TMessage& message) { return OfferKey(message, &Self::RaiseKeyDown); }

bool TWinControl::DoKeyUp(TMessage& message) { return OfferKey(message, &Self::RaiseKeyUp); }

bool TWinControl::DoKeyPress(TMessage& message) { return OfferKey(message, &Self::RaiseKeyPress); }

bool TWinControl::OfferKey(TMessage& message, void (TWinControl::*raise)(TMessage&)) {
  const TLifeGuard alive(this);
  const auto swallows = [&](TWinControl& control) {
    if (control.HasStyle(csNoStdEvents)) return false;
    (control.*raise)(message);
    return message.WParam == 0 || !alive;
  };
  TCustomForm* form = GetParentForm(*this);
  return (form != nullptr && form != this && form->KeyPreview() && swallows(*form)) || swallows(*this);
}

void TWinControl::RaiseKeyDown(TMessage& message) {
  WORD key = message.CharCode();
  KeyDown(key, message.KeyShift());
  message.WParam = key;
}

void TWinControl::RaiseKeyUp(TMessage& message) {
  WORD key = message.CharCode();
  KeyUp(key, message.KeyShift());
  message.WParam = key;
}

void TWinControl::RaiseKeyPress(TMessage& message) {
  auto key = static_cast<char>(message.CharCode());
  KeyPress(key);
  message.WParam = static_cast<unsigned char>(key);
}

void TWinControl::KeyDown(WORD& key, TShiftState shift) { OnKeyDown(this, key, shift); }

void TWinControl::KeyUp(WORD& key, TShiftState shift) { OnKeyUp(this, key, shift); }

void TWinControl::KeyPress(char& key) { OnKeyPress(this, key); }

// The mouse

/// Hands a message to the graphic child that it is meant for. True if there is nothing left to do with it.
bool TWinControl::RouteMouseMessage(TMessage& message) {
  const bool has_position = message.Msg >= WM_MOUSEMOVE && message.Msg <= WM_MBUTTONDBLCLK;
  if (graphic_count_ == 0 || (!has_position && message.Msg != WM_CANCELMODE)) return false;

  const bool has_capture = handle_ != nullptr && GetCapture() == handle_;
  TControl* child = has_capture ? GetCaptureControl() : has_position ? ControlAtPos(message.Pos(), false) : nullptr;
  if (child == nullptr || child == this) return false;

  const TLifeGuard alive(this);
  const LPARAM pos = has_position ? ToLParam(message.Pos() - child->BoundsRect().TopLeft()) : 0;
  message.Result = child->Perform(message.Msg, message.WParam, pos);
  if (!alive) return true;
  // The system opens the context menu only for a release that reaches it.
  if (message.Msg == WM_RBUTTONUP && !IsDesigning()) DefaultHandler(message);
  return has_position;
}

void TWinControl::WMContextMenu(TMessage& message) {
  const TLifeGuard alive(this);
  const bool is_own_click = message.WParamAs<HWND>() == handle_ && message.Pos() != TPoint(-1, -1);
  if (TControl* child = is_own_click ? ControlAtPos(ScreenToClient(message.Pos()), false) : nullptr) {
    message.Result = child->Perform(WM_CONTEXTMENU, 0, message.LParam);
  }
  if (alive && message.Result == 0) Base::Dispatch(message);
}

void TWinControl::WMNCHitTest(TMessage& message) {
  if (IsDesigning() && Parent() != nullptr) {
    message.Result = HTCLIENT;  // so that the designer can pick it up anywhere
    return;
  }
  const TLifeGuard alive(this);
  DefaultHandler(message);
  if (alive && message.Result == HTTRANSPARENT && ControlAtPos(ScreenToClient(message.Pos()), false) != nullptr)
    message.Result = HTCLIENT;
}

void TWinControl::WMSetCursor(TMessage& message) {
  if (message.WParamAs<HWND>() != handle_ || message.LParamLo() != HTCLIENT) return DefaultHandler(message);
  TCursor cursor = OverrideCursor();
  if (cursor == crDefault && IsDesigning()) cursor = crArrow;
  if (cursor == crDefault) {
    const TControl* child = ControlAtPos(ScreenToClient(CursorPos()), false);
    cursor = child != nullptr && child->Cursor() != crDefault ? child->Cursor() : Cursor();
  }
  if (cursor == crDefault) return DefaultHandler(message);
  ::SetCursor(CursorHandle(cursor));
  message.Result = TRUE;
}

void TWinControl::WMMouseWheel(TMessage& message) {
  const TLifeGuard alive(this);
  // What the control leaves alone, the system scrolls by or passes to the parent.
  message.Result = Perform(CM_MOUSEWHEEL, message.WParam, message.LParam);
  if (alive && message.Result == 0) DefaultHandler(message);
}

bool TWinControl::DoMouseWheel(TShiftState shift, int delta, TPoint screen_pos) {
  const TLifeGuard alive(this);
  bool handled = false;
  OnMouseWheel(this, shift, delta, screen_pos, handled);
  if (handled || !alive) return true;

  // A fine wheel sends fractions of a notch.
  wheel_remainder_ += delta;
  const int notches = wheel_remainder_ / WHEEL_DELTA;
  wheel_remainder_ %= WHEEL_DELTA;
  for (int turned = 0; turned < std::abs(notches) && alive; ++turned) {
    handled = notches < 0 ? DoMouseWheelDown(shift, screen_pos) : DoMouseWheelUp(shift, screen_pos);
  }
  return handled || !alive;
}

bool TWinControl::DoMouseWheelDown(TShiftState shift, TPoint screen_pos) {
  bool handled = false;
  OnMouseWheelDown(this, shift, screen_pos, handled);
  return handled;
}

bool TWinControl::DoMouseWheelUp(TShiftState shift, TPoint screen_pos) {
  bool handled = false;
  OnMouseWheelUp(this, shift, screen_pos, handled);
  return handled;
}

}  // namespace vux
