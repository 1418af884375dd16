#include <vux/system/shell/VUXTrayIcon.h>

#include <vux/core/application/VUXApplication.h>
#include <vux/core/routines/VUXBitmapIcon.h>
#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/Form.h>
#include <vux/platform/windowing/Mouse.h>
#include <vux/platform/windowing/PopupMenu.h>

#include <shellapi.h>

namespace vux {
namespace {

constexpr int kIconSize = 16;
constexpr std::size_t kMaxTipLength = 63;

struct TButtonMessages {
  TMouseButton button;
  UINT down;
  UINT up;
  UINT double_click;
};

constexpr TButtonMessages kButtons[] = {
    {TMouseButton::mbLeft, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK},
    {TMouseButton::mbRight, WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK},
    {TMouseButton::mbMiddle, WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK},
};

/// The shell has had the input, so this thread's own picture of the keys is out of date.
TShiftState CurrentShiftState() {
  using enum TShiftKey;
  const bool swapped = GetSystemMetrics(SM_SWAPBUTTON) != 0;
  const std::pair<int, TShiftKey> keys[] = {{VK_SHIFT, ssShift},
                                            {VK_MENU, ssAlt},
                                            {VK_CONTROL, ssCtrl},
                                            {VK_LBUTTON, swapped ? ssRight : ssLeft},
                                            {VK_RBUTTON, swapped ? ssLeft : ssRight},
                                            {VK_MBUTTON, ssMiddle}};
  TShiftState shift;
  for (const auto& [key, flag] : keys) shift.Set(flag, GetAsyncKeyState(key) < 0);
  return shift;
}

void ShowApplicationWindow(int command) { ShowWindow(Application().Handle(), command); }

}  // namespace

void TVUXTrayIcon::Describe(TClassBuilder<Self>& type) {
  type.Publish("About");
  type.Publish("Active", &Self::Active, &Self::SetActive).Default(true);
  type.Publish("Hint", &Self::Hint, &Self::SetHint).Default("");
  type.Publish("Icon", &Self::Icon);
  type.Publish("NoClose", &Self::NoClose, &Self::SetNoClose).Default(false);
  type.Publish("ShowMinimizedIcon", &Self::ShowMinimizedIcon, &Self::SetShowMinimizedIcon).Default(false);
  type.Publish("PopupMenu", &Self::PopupMenu, &Self::SetPopupMenu);
  type.Publish("ImageList", &Self::ImageList, &Self::SetImageList);
  type.Publish("ListIndex", &Self::ListIndex, &Self::SetListIndex).Default(0);
  type.Publish("TimerMode", &Self::TimerMode, &Self::SetTimerMode).Default(TVUXTimerMode::tmGlobalTimer);
  type.Publish("ThreadPriority", &Self::ThreadPriority, &Self::SetThreadPriority).Default(TThreadPriority::tpNormal);
  type.Publish("Interval", &Self::Interval, &Self::SetInterval).Default(200);
  type.Publish("Animated", &Self::Animated, &Self::SetAnimated).Default(false);
  type.Publish("OnClick", &Self::OnClick);
  type.Publish("OnDblClick", &Self::OnDblClick);
  type.Publish("OnPopUp", &Self::OnPopUp);
  type.Publish("OnMouseDown", &Self::OnMouseDown);
  type.Publish("OnMouseUp", &Self::OnMouseUp);
  type.Publish("OnMouseMove", &Self::OnMouseMove);
}

TVUXTrayIcon::TVUXTrayIcon() {
  icon_.OnChange = {this, &Self::IconChanged};
  ForwardChangesOf(image_link_);
}

void TVUXTrayIcon::BeforeDestruction() {
  StopAnimation();
  NotifyIcon(NIM_DELETE);
  Base::BeforeDestruction();
}

void TVUXTrayIcon::Loaded() {
  Base::Loaded();
  if (active_ && !IsDesigning()) Activate();
}

void TVUXTrayIcon::SetActive(bool value) {
  if (vux::StoreIfChanged(active_, value) && !IsDesigning()) value ? Activate() : Deactivate();
}

void TVUXTrayIcon::Activate() {
  SetEnabled(true);
  Application().SetShowMainForm(false);
  ShowApplicationWindow(SW_HIDE);
  const TLifeGuard alive(this);
  Application().ProcessMessages();
  if (!alive || !active_) return;
  NotifyIcon(NIM_ADD);
  StartAnimation();
}

void TVUXTrayIcon::Deactivate() {
  SilentRemove();
  Application().SetShowMainForm(true);
  ShowApplicationWindow(SW_SHOWNORMAL);
  NotifyIcon(NIM_DELETE);
  StopAnimation();
}

void TVUXTrayIcon::SetHint(std::string_view value) {
  if (vux::StoreIfChanged(hint_, value)) IconChanged(nullptr);
}

void TVUXTrayIcon::SetPopupMenu(TPopupMenu* value) { popup_menu_ = value; }

void TVUXTrayIcon::IconChanged(TObject*) {
  if (active_) NotifyIcon(NIM_MODIFY);
}

void TVUXTrayIcon::NotifyIcon(DWORD action, HICON icon) const {
  if (IsDesigning()) return;
  NOTIFYICONDATAA data{};
  data.cbSize = offsetof(NOTIFYICONDATAA, szTip) + kMaxTipLength + 1;  // the record's first version
  data.hWnd = CallbackWindow();
  data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  data.uCallbackMessage = kCallbackMessage;
  data.hIcon = icon;
  hint_.copy(data.szTip, kMaxTipLength);
  Shell_NotifyIconA(action, &data);
}

// The animation

void TVUXTrayIcon::SetImageList(TVUXCustomImageList* value) {
  image_link_.SetList(value);
  Change();
}

void TVUXTrayIcon::SetAnimated(bool value) {
  if (vux::StoreIfChanged(animated_, value)) value ? StartAnimation() : StopAnimation();
}

void TVUXTrayIcon::SetTimerMode(TVUXTimerMode value) {
  if (value == TimerMode()) return;
  timer_.SetMode(value);
  if (is_ticking_ && !IsLoading()) StartAnimation();
}

void TVUXTrayIcon::StartAnimation() {
  if (!animated_) return;
  // The timer would round 0 up to a tick; the pool refuses it.
  if (Interval() == 0 && TimerMode() == TVUXTimerMode::tmGlobalTimer) VUXApplication().AddTimer(0, nullptr);
  frame_ = 0;
  timer_.Enable(true);
  is_ticking_ = true;
}

void TVUXTrayIcon::StopAnimation() {
  timer_.Deactivate();
  is_ticking_ = false;
}

void TVUXTrayIcon::Tick(TObject*) {
  if (IsDesigning() || !image_link_.IsValidItem(list_index_, 0)) return;
  const int count = ImageList()->ItemCount(list_index_);
  if (count <= 0) return;
  if (frame_ >= count) frame_ = 0;
  TBitmap picture(kIconSize, kIconSize);
  ImageList()->GetBitmapItem(list_index_, frame_, picture);
  frame_ = (frame_ + 1) % count;
  NotifyIcon(NIM_MODIFY, VUXBitmap2Icon(picture, kIconSize, kIconSize).Get());
}

// The mouse on the icon

bool TVUXTrayIcon::CallbackProc(TMessage& message) {
  if (message.Msg != kCallbackMessage) return false;
  const TPoint at = CursorPos();
  if (message.LParam == WM_MOUSEMOVE) {
    OnMouseMove(this, CurrentShiftState(), at.x, at.y);
  } else {
    ReportButton(static_cast<UINT>(message.LParam), CurrentShiftState(), at);
  }
  return true;
}

void TVUXTrayIcon::ReportButton(UINT msg, TShiftState shift, TPoint at) {
  const TLifeGuard alive(this);
  for (const auto& [button, down, up, double_click] : kButtons) {
    if (msg == down) {
      OnMouseDown(this, button, shift, at.x, at.y);
      if (alive && button == TMouseButton::mbRight && popup_menu_) PopUp(at);
    } else if (msg == up) {
      OnClick(this);
      if (alive) OnMouseUp(this, button, shift, at.x, at.y);
    } else if (msg == double_click) {
      OnDblClick(this);
      if (alive) OnMouseDown(this, button, shift + TShiftKey::ssDouble, at.x, at.y);
    }
  }
}

void TVUXTrayIcon::PopUp(TPoint at) {
  const TLifeGuard alive(this);
  OnPopUp(this);
  SetForegroundWindow(Application().Handle());  // or the menu would not close on a click elsewhere
  Application().ProcessMessages();
  if (!alive || !popup_menu_) return;
  popup_menu_->SetPopupComponent(this);
  popup_menu_->Popup(at.x, at.y);
}

// The form's messages

void TVUXTrayIcon::WndProc(TMessage& message) {
  if (IsWindowDestroyed()) return Base::WndProc(message);
  if (message.Msg == WM_SYSCOMMAND) return WMSysCommand(message);
  if (message.Msg == WM_SHOWWINDOW && message.WParam != 0 && active_)
    ShowApplicationWindow(show_minimized_icon_ ? SW_SHOW : SW_HIDE);
  Base::WndProc(message);
}

void TVUXTrayIcon::WMSysCommand(TMessage& message) {
  if (message.SysCommand() == SC_CLOSE && no_close_ && active_) return HideToTray();
  const TLifeGuard alive(this);
  Base::WndProc(message);
  if (alive && message.SysCommand() == SC_MINIMIZE && !show_minimized_icon_) HideToTray();
}

void TVUXTrayIcon::HideToTray() const {
  ShowApplicationWindow(SW_HIDE);
  if (TForm* form = GetOwnerForm()) form->Hide();
}

}  // namespace vux
