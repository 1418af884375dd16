/*
 * Runs the hidden window that stands for the whole program. A message enters at StandardWndProc,
 * passes the hooks and then HandleWindowMessage, and goes to DefWindowProcA if none of them
 * handles it. Work that has to wait for a change of focus or activation to finish is posted back
 * to the same window and returns by the same path. The flags and counters kept here make repeated
 * calls harmless, so that an event or a window update follows a real change.
 */
#include <vux/platform/runtime/FormatSettings.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/Form.h>
#include <vux/platform/windowing/HintTracker.h>
#include <vux/platform/windowing/ModalScope.h>
#include <vux/platform/windowing/Screen.h>

#include <algorithm>

// The application's unseen window, and the state of the application as a whole that hangs on it.

namespace vux {
namespace {

/// Other programs look for this name, to find a running instance.
constexpr char kWindowClassName[] = "TApplication";

/// Posted to the window when the focus has come to it.
constexpr UINT kPassFocusMessage = WM_USER;

// With these flags SetWindowPos ignores the zero position and size it is given, and shows or hides
// the window without activating it.
constexpr UINT kKeepPlace = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;

}  // namespace

void TApplication::CreateHandle() {
  WNDCLASSA window_class{};
  window_class.lpfnWndProc = StandardWndProc;
  window_class.hInstance = GetModuleHandleA(nullptr);
  window_class.lpszClassName = kWindowClassName;
  RegisterClassA(&window_class);  // fails, harmlessly, after a repeated start-up

  // It has no size, and stands in the middle of the screen for the sake of the dialogs that it owns.
  constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX;
  // Messages that arrive during this call find handle_ still null, so StandardWndProc leaves them
  // to DefWindowProcA.
  handle_ = CreateWindowExA(0, kWindowClassName, title_.c_str(), kStyle, GetSystemMetrics(SM_CXSCREEN) / 2,
                            GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, nullptr, nullptr, window_class.hInstance, nullptr);
  if (handle_ == nullptr) RaiseLastOSError("CreateWindowExA");
  const HMENU system_menu = GetSystemMenu(handle_, FALSE);
  for (const UINT command : {SC_MAXIMIZE, SC_SIZE, SC_MOVE}) DeleteMenu(system_menu, command, MF_BYCOMMAND);
}

LRESULT TApplication::SendAppMessage(UINT msg, WPARAM wparam, LPARAM lparam) {
  return SendMessageA(handle_, msg, wparam, lparam);
}

LRESULT CALLBACK TApplication::StandardWndProc(HWND window, UINT msg, WPARAM wparam, LPARAM lparam) {
  TApplication& application = Application();
  const TAnswerScope answering;
  TMessage message{msg, wparam, lparam};
  bool handled = false;
  if (window == application.handle_) {
    // If a hook or handler throws, `handled` stays false, and the message still gets its default
    // treatment after the report.
    application.Attempt(&application,
                        [&] { handled = application.IsHooked(message) || application.HandleWindowMessage(message); });
  }
  return handled ? message.Result : DefWindowProcA(window, msg, wparam, lparam);
}

void TApplication::UnhookMainWindow(const TWindowHook& hook) {
  // Removes the first equal entry: a hook added twice needs two calls.
  if (const auto place = std::ranges::find(hooks_, hook); place != hooks_.end()) hooks_.erase(place);
}

bool TApplication::IsHooked(TMessage& message) {
  // A hook may remove any of them.
  return std::ranges::any_of(std::vector(hooks_), [&](const TWindowHook& hook) {
    // The walk runs over a copy, and each hook is looked up in the live list first. One that an
    // earlier hook removed is not called, and one added meanwhile waits for the next message.
    return std::ranges::find(hooks_, hook) != hooks_.end() && hook(message);
  });
}

/// False for a message that Windows should see too.
bool TApplication::HandleWindowMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_SYSCOMMAND:
      return WMSysCommand(message);
    case WM_CLOSE:
      // Handled even without a main form, because DefWindowProcA would answer WM_CLOSE by
      // destroying the window.
      if (main_form_) main_form_->Close();
      return true;
    case WM_ENDSESSION:
      // A zero WParam means that the session goes on after all.
      if (message.WParam) Terminate();
      return true;
    case WM_ACTIVATEAPP:
      WMActivateApp(message.WParam != 0);
      return false;
    case WM_SETFOCUS:
      // Posted, so that the focus moves on after the present change is complete.
      PostMessageA(handle_, kPassFocusMessage, 0, 0);
      return false;
    case kPassFocusMessage:
      PassFocusToForm();
      return true;
    case WM_TIMER:
      if (message.WParam != THintTracker::kTimerId) return false;
      hints_->TimerElapsed();
      return true;
    case WM_SETTINGCHANGE:
      WMSettingChange();
      return false;
    case WM_THEMECHANGED:
      ++theme_changes_;
      Screen().ResetFrameSizes();
      return false;
    case WM_DISPLAYCHANGE:
      Screen().ResetFrameSizes();
      return false;
    case WM_FONTCHANGE:
      ++font_changes_;
      Screen().ResetFonts();
      return false;
    case CM_ACTIVATE:
      OnActivate(this);
      return true;
    case CM_DEACTIVATE:
      OnDeactivate(this);
      return true;
    case CM_APPKEYDOWN:
      // The answer goes back in Result. The message counts as handled whether or not a short cut
      // was found.
      message.Result = IsShortCut(message);
      return true;
    default:
      return false;
  }
}

bool TApplication::WMSysCommand(const TMessage& message) {
  switch (message.SysCommand()) {
    case SC_MINIMIZE:
      Minimize();
      return true;
    case SC_RESTORE:
      Restore();
      return true;
    default:
      return false;
  }
}

void TApplication::WMActivateApp(bool active) {
  // Stops a repeated message here, so that OnActivate and OnDeactivate alternate.
  if (!StoreIfChanged(active_, active)) return;
  if (!active) CancelHint();
  // Posted, so that the handlers find the change of windows complete.
  PostMessageA(handle_, active ? CM_ACTIVATE : CM_DEACTIVATE, 0, 0);
}

void TApplication::WMSettingChange() {
  Screen().ResetFrameSizes();
  // Replaces the settings as a whole: changes that the program made to them are lost unless it
  // turns UpdateFormatSettings off.
  if (update_format_settings_) FormatSettings() = TFormatSettings::OfLocale(LOCALE_USER_DEFAULT);
  if (update_metric_settings_) Screen().ResetSystemFonts();
}

void TApplication::PassFocusToForm() {
  // The message was posted, so the focus may have gone elsewhere by now; it is not to be pulled
  // away from there.
  if (GetFocus() != handle_ || IsMinimized()) return;
  if (const HWND window = FrontWindow()) ::SetFocus(window);
}

HWND TApplication::FrontWindow(HWND except) const {
  // Takes the first window that qualifies, and so depends on TaskWindows listing them from front
  // to back.
  for (const HWND window : TaskWindows()) {
    const bool is_passive = (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_NOACTIVATE) != 0;
    if (window != handle_ && window != except && !is_passive && !IsIconic(window)) return window;
  }
  return nullptr;
}

// Title and icon

void TApplication::SetTitle(std::string_view value) {
  title_ = value;
  SetWindowTextA(handle_, title_.c_str());
}

HICON TApplication::IconHandle() const {
  const HICON own = icon_.Handle();
  // The system's icon is shared, so a caller must not destroy it.
  return own != nullptr ? own : LoadIconA(nullptr, IDI_APPLICATION);
}

void TApplication::IconChanged(TObject*) {
  SendAppMessage(WM_SETICON, ICON_BIG, ToLParam(icon_.Handle()));
  SendAppMessage(WM_SETICON, ICON_SMALL, ToLParam(icon_.SmallHandle()));
  for (TCustomForm* form : Screen().Forms()) {
    if (form != nullptr) form->Perform(CM_ICONCHANGED);
  }
}

// The task bar

void TApplication::ShowTaskBarButton() {
  // Acts on the first call alone, and so does not bring back a window that the program has since
  // hidden itself.
  if (StoreIfChanged(has_task_bar_button_, true))
    SetWindowPos(handle_, nullptr, 0, 0, 0, 0, kKeepPlace | SWP_SHOWWINDOW);
}

void TApplication::HideTaskBarButtonIfAlone() {
  const auto is_shown = [](const TCustomForm* form) { return form->Visible() && form->Parent() == nullptr; };
  // StoreIfChanged has to come last, as it clears the flag while testing it. Asked first, it would
  // record the button as gone while a visible form still kept it.
  if (std::ranges::any_of(Screen().Forms(), is_shown) || !StoreIfChanged(has_task_bar_button_, false)) return;
  SetWindowPos(handle_, nullptr, 0, 0, 0, 0, kKeepPlace | SWP_HIDEWINDOW);
}

void TApplication::Minimize() {
  if (IsMinimized()) return;
  CancelHint();
  SetActiveWindow(handle_);
  // Called directly, since sending WM_SYSCOMMAND to the window would lead through WMSysCommand
  // back to this method.
  DefWindowProcA(handle_, WM_SYSCOMMAND, SC_MINIMIZE, 0);  // takes the windows that it owns along
  OnMinimize(this);
}

void TApplication::Restore() {
  if (!IsMinimized()) return;
  DefWindowProcA(handle_, WM_SYSCOMMAND, SC_RESTORE, 0);
  // The application's window has no size, so a window that the user can work in becomes the active
  // one.
  if (const HWND window = FrontWindow()) SetActiveWindow(window);
  OnRestore(this);
}

void TApplication::BringToFront() {
  if (const HWND window = FrontWindow()) SetForegroundWindow(window);
}

// Forms that stay on top

void TApplication::NormalizeTopMosts() {
  // Calls nest. Two of them take the count from 0 to 2, and just the first updates the forms; of
  // the two matching RestoreTopMosts, just the second does, at 1 to 0. The count has already
  // changed when the forms are updated.
  if (top_most_locks_++ == 0) UpdateTopMosts();
}

void TApplication::RestoreTopMosts() {
  // A surplus call does nothing, so the count cannot fall below zero and spoil the next pair.
  if (top_most_locks_ > 0 && --top_most_locks_ == 0) UpdateTopMosts();
}

void TApplication::UpdateTopMosts() {
  for (TCustomForm* form : Screen().Forms()) {
    if (form != nullptr && form->FormStyle() == TFormStyle::fsStayOnTop) form->UpdateTopMost();
  }
}

}  // namespace vux
