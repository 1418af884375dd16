// TWinControl: making, showing, moving and destroying its window.

#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/ControlCanvas.h>
#include <vux/platform/windowing/Cursor.h>
#include <vux/platform/windowing/Mouse.h>
#include <vux/platform/windowing/WinControl.h>
#include <vux/platform/windowing/WindowSubclass.h>

#include <atomic>
#include <map>
#include <mutex>
#include <ranges>

namespace vux {
namespace {

constexpr UINT kOnlyRestack = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;

/// Takes the first message of the window that is being made, which comes before CreateWindowEx returns.
constinit TWinControl* control_awaiting_window = nullptr;

/// The windows whose controls are gone while the system still had work to do with them, or on a thread that may not
/// destroy them, each with its class's own procedure, which has them until they are destroyed. Their subclasses stay
/// in the chain. A thread may leave the windows of another, so they are kept under a lock.
std::mutex left_windows_lock;
std::map<HWND, WNDPROC> left_windows;

/// The procedure of the class that a window has been left to, if it has been; a destroyed window is forgotten.
WNDPROC LeftWindowProcedure(HWND window, bool destroyed) {
  const std::lock_guard held(left_windows_lock);
  const auto left = left_windows.find(window);
  if (left == left_windows.end()) return nullptr;
  const WNDPROC procedure = left->second;
  if (destroyed) left_windows.erase(left);
  return procedure;
}

/// A window points to its control from the last of its extra bytes, behind those of the system class.
int ControlSlot(HWND window) { return static_cast<int>(GetClassLongA(window, GCL_CBWNDEXTRA) - sizeof(void*)); }

/// This thread's windows that have a control, as their slots say. Asking the system for a slot costs two calls into
/// it, and every message of every control asks.
thread_local std::map<HWND, TWinControl*> controls_of_windows;

/// How many windows have lost their controls on a thread other than their own, whose map is out of reach there. A
/// thread that sees the count change checks its map against the slots before it looks a window up.
std::atomic<unsigned> windows_left_by_other_threads = 0;
thread_local unsigned windows_left_seen = 0;

TWinControl* ReadControlSlot(HWND window) {
  return reinterpret_cast<TWinControl*>(GetWindowLongPtrA(window, ControlSlot(window)));
}

TWinControl* ControlInSlot(HWND window) {
  if (const unsigned left = windows_left_by_other_threads.load(std::memory_order_acquire); left != windows_left_seen) {
    windows_left_seen = left;
    std::erase_if(controls_of_windows, [](const auto& entry) {
      return !IsWindow(entry.first) || ReadControlSlot(entry.first) != entry.second;
    });
  }
  const auto found = controls_of_windows.find(window);
  return found == controls_of_windows.end() ? nullptr : found->second;
}

void SetControlSlot(HWND window, TWinControl* control) {
  SetWindowLongPtrA(window, ControlSlot(window), ToLParam(control));
  if (control != nullptr) {
    controls_of_windows[window] = control;
  } else {
    controls_of_windows.erase(window);
  }
}

bool IsChildWindow(HWND window) { return (GetWindowLongA(window, GWL_STYLE) & WS_CHILD) != 0; }

/// Whether the window exists and belongs to a thread other than the caller's, which may not destroy it.
bool IsAnotherThreadsWindow(HWND window) {
  const DWORD thread = GetWindowThreadProcessId(window, nullptr);
  return thread != 0 && thread != GetCurrentThreadId();
}

/// Leaves a window whose control is gone to its class's own procedure until it is destroyed.
void LeaveToClass(HWND window, WNDPROC procedure) {
  {
    const std::lock_guard held(left_windows_lock);
    left_windows[window] = procedure;
  }
  PostMessageA(window, WM_CLOSE, 0, 0);
}

/// What tells two registrations of a class name apart.
struct TClassKind {
  std::string name;
  HINSTANCE instance;
  std::uintptr_t procedure;  // function pointers have no order
  UINT style;
  int extra_bytes;
  HCURSOR cursor;

  auto operator<=>(const TClassKind&) const = default;
};

TClassKind KindOf(const WNDCLASSA& window_class, std::string name) {
  return {std::move(name),    window_class.hInstance,  reinterpret_cast<std::uintptr_t>(window_class.lpfnWndProc),
          window_class.style, window_class.cbWndExtra, window_class.hCursor};
}

/// Returns the name of a registered class like `wanted`. Controls of one class may differ in their class style, so
/// the name gets a suffix if it is taken by another kind. Asking the system costs enough to show when a form makes
/// hundreds of windows, so each answer is kept; a class that this process has registered stays registered.
std::string RegisterWindowClass(WNDCLASSA wanted, std::string name) {
  static std::map<TClassKind, std::string> registered;
  TClassKind kind = KindOf(wanted, name);
  if (const auto known = registered.find(kind); known != registered.end()) return known->second;
  for (;; name += '_') {
    WNDCLASSA existing{};
    if (!GetClassInfoA(wanted.hInstance, name.c_str(), &existing)) break;
    existing.hInstance = wanted.hInstance;
    if (KindOf(existing, name) == KindOf(wanted, name)) return registered[std::move(kind)] = name;
  }
  wanted.lpszClassName = name.c_str();
  if (RegisterClassA(&wanted) == 0) RaiseLastOSError("RegisterClassA");
  return registered[std::move(kind)] = name;
}

/// The class of the system that a control wraps, as GetClassInfo describes it.
const WNDCLASSA& SystemClass(const char* name, HINSTANCE instance) {
  static std::map<std::string, WNDCLASSA, std::less<>> known;
  if (const auto found = known.find(std::string_view(name)); found != known.end()) return found->second;
  WNDCLASSA window_class{};
  if (!GetClassInfoA(nullptr, name, &window_class) && !GetClassInfoA(instance, name, &window_class)) {
    RaiseLastOSError("GetClassInfoA");
  }
  window_class.lpszClassName = nullptr;
  return known.emplace(name, window_class).first->second;
}

}  // namespace

TWinControl* FindControl(HWND window) { return window == nullptr ? nullptr : ControlInSlot(window); }

TWinControl* FindNearestControl(HWND window) {
  for (; window != nullptr; window = IsChildWindow(window) ? GetParent(window) : nullptr) {
    if (TWinControl* control = FindControl(window)) return control;
  }
  return nullptr;
}

// The window procedure

LRESULT CALLBACK TWinControl::StandardWndProc(HWND window, UINT msg, WPARAM wparam, LPARAM lparam) {
  return TWindowSubclass::Run(window, msg, wparam, lparam, ControlWndProc);
}

LRESULT CALLBACK TWinControl::ControlWndProc(HWND window, UINT msg, WPARAM wparam, LPARAM lparam) {
  TWeakRef<TWinControl> control = ControlInSlot(window);
  if (!control) {
    if (const WNDPROC procedure = LeftWindowProcedure(window, msg == WM_NCDESTROY)) {
      return CallWindowProcA(procedure, window, msg, wparam, lparam);
    }
    control = std::exchange(control_awaiting_window, nullptr);
    if (!control) return DefWindowProcA(window, msg, wparam, lparam);
    control->AdoptWindow(window);
  }
  // Another program's pointers would mean nothing here, and no part of this one sends such a message across.
  const TAnswerScope answering;
  if (IsControlMessage(msg) && IsSentByAnotherThread()) return 0;
  TMessage message{msg, wparam, lparam};
  control->MainWndProc(message);
  if (msg == WM_NCDESTROY && control && control->handle_ == window) control->ForgetWindow(true);
  if (msg == WM_NCDESTROY) controls_of_windows.erase(window);
  return message.Result;
}

void TWinControl::MainWndProc(TMessage& message) noexcept {
  const TWeakRef<TWinControl> self(this);
  const TControlCanvas::TBorrowingScope borrowing;
  try {
    if (message.Msg == WM_DESTROY && !IsDestroying()) text_ = ReadText();
    TrackMouse(handle_, message);
    // The system's class closes its theme and may open another; whoever asks meanwhile is told anew.
    if (message.Msg == WM_THEMECHANGED) has_window_theme_ = false;
    if (self) WindowProc(message);
    if (self && message.Msg == WM_THEMECHANGED) has_window_theme_ = false;
  } catch (...) {
    // A window that stayed invalid would be painted again, and fail again, behind the error message.
    if (self && message.Msg == WM_PAINT && handle_ != nullptr) ValidateRect(handle_, nullptr);
    Application().HandleException(self);
  }
}

void TWinControl::AdoptWindow(HWND window) {
  handle_ = window;
  has_window_theme_ = false;
  SetControlSlot(window, this);
  // WM_MEASUREITEM names a control by its identifier alone.
  if (IsChildWindow(window) && GetWindowLongPtrA(window, GWLP_ID) == 0)
    SetWindowLongPtrA(window, GWLP_ID, ToLParam(window));
}

void TWinControl::LeaveWindowToSystemClass() {
  const HWND window = handle_;
  if (IsAnotherThreadsWindow(window)) return ForgetWindow();  // which leaves it to its class
  ForgetWindow();
  LeaveToClass(window, default_proc_);
  ShowWindow(window, SW_HIDE);
}

void TWinControl::ForgetWindow(bool window_ends) {
  TControlCanvas::FreeHandles(*this);
  if (!window_ends && IsWindow(handle_)) SetControlSlot(handle_, nullptr);
  controls_of_windows.erase(handle_);
  // A control freed on another thread than its window's: only the window's own thread may destroy the window, and
  // close it at its next message. Until then its messages go to its class, and that thread's map is to be checked.
  if (IsAnotherThreadsWindow(handle_)) {
    LeaveToClass(handle_, default_proc_);
    windows_left_by_other_threads.fetch_add(1, std::memory_order_release);
  }
  handle_ = nullptr;
  has_window_theme_ = false;
  showing_ = false;
}

// Making the window

HWND TWinControl::Handle() {
  const TLifeGuard alive(this);
  HandleNeeded();
  return alive ? handle_ : nullptr;
}

void TWinControl::HandleNeeded() {
  if (handle_ != nullptr) return;
  const TLifeGuard alive(this);
  if (Parent() != nullptr) Parent()->HandleNeeded();
  if (alive && handle_ == nullptr) CreateHandle();
}

bool TWinControl::CanCreateHandle() const {
  if (handle_ != nullptr) return true;
  return Parent() != nullptr ? Parent()->CanCreateHandle() : parent_window_ != nullptr || IsTopLevel();
}

void TWinControl::CreateHandle() {
  if (handle_ != nullptr) return;
  const TLifeGuard alive(this);
  const bool is_first_window = !frame_size_;
  const TRect assumed_client = ClientRect();
  {
    const TAlignLock lock(*this);
    const TControlStateScope creating(*this, csCreating);
    CreateWnd();
    if (!alive || handle_ == nullptr) return;
    if (is_first_window) {
      // The children were anchored to a client area that could only be guessed.
      const TRect client = ClientRect();
      for (TControl* control : controls_) {
        control->anchor_rule_.parent_size.cx += client.Width() - assumed_client.Width();
        control->anchor_rule_.parent_size.cy += client.Height() - assumed_client.Height();
      }
    }
    Realign();
  }
  if (alive && !IsTopLevel() && !IsLoading()) Resize();
}

void TWinControl::CreateParams(TCreateParams& params) {
  params.Caption = text_;
  params.Style = WS_CHILD | WS_CLIPSIBLINGS;
  if (HasStyle(csAcceptsControls)) {
    params.Style |= WS_CLIPCHILDREN;
    params.ExStyle |= WS_EX_CONTROLPARENT;
  }
  if (!Enabled() && !IsDesigning()) params.Style |= WS_DISABLED;
  if (tab_stop_) params.Style |= WS_TABSTOP;
  if (UseRightToLeftReading()) params.ExStyle |= WS_EX_RTLREADING;
  if (UseRightToLeftScrollBar()) params.ExStyle |= WS_EX_LEFTSCROLLBAR;
  if (UseRightToLeftAlignment()) params.ExStyle |= WS_EX_RIGHT;
  params.X = Left();
  params.Y = Top();
  params.Width = Width();
  params.Height = Height();
  params.WndParent = Parent() != nullptr ? Parent()->Handle() : parent_window_;
  params.WindowClass.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
  params.WindowClass.lpfnWndProc = DefWindowProcA;
  params.WindowClass.hCursor = CursorHandle(crArrow);
  params.WindowClass.hInstance = GetModuleHandleA(nullptr);
  params.WinClassName = ClassName();
}

void TWinControl::CreateSubClass(TCreateParams& params, const char* system_class) {
  const HINSTANCE instance = params.WindowClass.hInstance;
  params.WindowClass = SystemClass(system_class, instance);
  params.WindowClass.hInstance = instance;
  params.WindowClass.style &= ~(CS_OWNDC | CS_CLASSDC | CS_PARENTDC | CS_GLOBALCLASS);
  params.WindowClass.style |= CS_HREDRAW | CS_VREDRAW;
}

void TWinControl::CreateWnd() {
  TCreateParams params;
  CreateParams(params);
  if (params.WndParent == nullptr && (params.Style & WS_CHILD) != 0) {
    throw EInvalidOperation("Control '" + Name() + "' has no parent window");
  }
  default_proc_ = std::exchange(params.WindowClass.lpfnWndProc, StandardWndProc);
  params.WindowClass.cbWndExtra += sizeof(void*);
  params.WinClassName = RegisterWindowClass(params.WindowClass, std::move(params.WinClassName));

  const TLifeGuard alive(this);
  {
    const TScopedValue awaiting(control_awaiting_window, this);
    CreateWindowHandle(params);
  }
  if (!alive) return;
  if (handle_ == nullptr) RaiseLastOSError("CreateWindowExA");
  ReadBoundsFromWindow();
  StackWindow();
  Perform(WM_SETFONT, ToWParam(Font().Handle()));
}

void TWinControl::CreateWindowHandle(const TCreateParams& params) {
  CreateWindowExA(params.ExStyle, params.WinClassName.c_str(), params.Caption.c_str(), params.Style, params.X, params.Y,
                  params.Width, params.Height, params.WndParent, nullptr, params.WindowClass.hInstance, params.Param);
}

// Destroying it

void TWinControl::DestroyHandle() {
  const TLifeGuard alive(this);
  for (TWinControl* child : WinControls()) {
    if (child != nullptr) child->DestroyHandle();
  }
  if (alive && handle_ != nullptr) DestroyWnd();
}

void TWinControl::DestroyWnd() {
  text_ = ReadText();
  DestroyWindowHandle();
}

void TWinControl::DestroyWindowHandle() {
  const TLifeGuard alive(this);
  const TControlStateScope destroying(*this, csDestroyingHandle);
  TControlCanvas::FreeHandles(*this);
  DestroyWindow(handle_);
  if (alive && handle_ != nullptr) ForgetWindow();  // a subclass has kept WM_NCDESTROY to itself
}

void TWinControl::RecreateWnd() {
  if (handle_ != nullptr) Perform(CM_RECREATEWND);
}

void TWinControl::CMRecreateWnd() {
  const TLifeGuard alive(this);
  TWeakRef<TWinControl> focused = FindNearestControl(GetFocus());
  if (!ContainsControl(focused)) focused = nullptr;
  DestroyHandle();
  if (alive) UpdateControlState();
  if (focused && focused->handle_ != nullptr) ::SetFocus(focused->handle_);
}

void TWinControl::SetParentWindow(HWND value) {
  if (Parent() != nullptr || !StoreIfChanged(parent_window_, value)) return;
  const TLifeGuard alive(this);
  DestroyHandle();
  if (alive) UpdateControlState();
}

// Showing it

void TWinControl::UpdateControlState() {
  const TWinControl* top = this;
  for (; top->Parent() != nullptr; top = top->Parent()) {
    if (!top->Parent()->showing_) return;
  }
  if (top->IsTopLevel() || top->parent_window_ != nullptr) UpdateShowing();
}

void TWinControl::UpdateShowing() {
  const TLifeGuard alive(this);
  const auto should_show = [this] { return IsShownInParent() && !InState(csReadingState); };
  if (should_show() && !IsDestroying()) HandleNeeded();
  if (!alive || handle_ == nullptr) return;

  const HWND window = handle_;
  const bool show = should_show();
  const bool changed = StoreIfChanged(showing_, show);
  if (show) {
    // Front to back: Windows puts each new child behind the others, which is then where it belongs.
    const auto children = WinControls();
    for (TWinControl* child : children | std::views::reverse) {
      if (child != nullptr && child->Parent() == this) child->UpdateShowing();
    }
  }
  // A handler of a child may have hidden or recreated this control, and announced that already.
  if (changed && alive && handle_ == window && showing_ == show) Perform(CM_SHOWINGCHANGED);
}

void TWinControl::CMShowingChanged() {
  if (handle_ == nullptr) return;
  if (Parent() != nullptr && !IsWindowVisible(Parent()->handle_)) {
    ShowWindow(handle_, showing_ ? SW_SHOWNA : SW_HIDE);  // much the cheaper call while there is nothing to redraw
    return;
  }
  SetWindowPos(handle_, nullptr, 0, 0, 0, 0,
               kOnlyRestack | SWP_NOZORDER | (showing_ ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

void TWinControl::SetZOrder(bool topmost) {
  if (Parent() != nullptr) return Base::SetZOrder(topmost);
  if (handle_ != nullptr) SetWindowPos(handle_, topmost ? HWND_TOP : HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

/// Puts the window where the control stands among its siblings.
void TWinControl::StackWindow() {
  if (Parent() == nullptr || handle_ == nullptr || !IsChildWindow(handle_)) return;
  HWND above = nullptr;
  for (TControl* sibling : Parent()->WindowedControls() | std::views::reverse) {
    if (sibling == this) break;
    const HWND window = static_cast<TWinControl*>(sibling)->handle_;
    if (window != nullptr) above = window;
  }
  if (GetWindow(handle_, GW_HWNDPREV) != above) SetWindowPos(handle_, above, 0, 0, 0, 0, kOnlyRestack);
}

// Moving it

TRect TWinControl::ClientRect() const {
  TRect client;
  if (handle_ != nullptr && GetClientRect(handle_, &client)) return client;
  const TSize frame = frame_size_.value_or(TSize());
  return {0, 0, std::max<int>(0, Width() - frame.cx), std::max<int>(0, Height() - frame.cy)};
}

void TWinControl::SetClientSize(TSize size) {
  const TLifeGuard alive(this);
  if (CanCreateHandle()) HandleNeeded();  // only the window knows its frame
  if (alive) Base::SetClientSize(size);
}

TPoint TWinControl::ClientOrigin() const {
  TPoint origin;
  return handle_ != nullptr && ::ClientToScreen(handle_, &origin) ? origin : Base::ClientOrigin();
}

void TWinControl::ApplyBounds(const TRect& bounds) {
  if (handle_ != nullptr && !IsIconic(handle_)) {
    const TScopedMember applying(this, is_applying_bounds_, true);
    SetWindowPos(handle_, nullptr, bounds.left, bounds.top, bounds.Width(), bounds.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    return;
  }
  UpdateBoundsRect(bounds);
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  if (handle_ != nullptr && GetWindowPlacement(handle_, &placement)) {
    placement.rcNormalPosition = bounds;
    SetWindowPlacement(handle_, &placement);
  }
  RequestAlign();
}

void TWinControl::ReadBoundsFromWindow() {
  TRect bounds;
  TRect client;
  if (IsIconic(handle_) || !GetWindowRect(handle_, &bounds) || !GetClientRect(handle_, &client)) return;
  if (IsChildWindow(handle_)) MapWindowPoints(nullptr, GetParent(handle_), reinterpret_cast<POINT*>(&bounds), 2);
  frame_size_ = TSize(bounds.Width() - client.Width(), bounds.Height() - client.Height());
  UpdateBoundsRect(bounds);
}

/// A size that comes from outside, as when the user drags the frame, is negotiated like any other.
void TWinControl::WMWindowPosChanging(TMessage& message) {
  WINDOWPOS& position = *message.LParamAs<WINDOWPOS*>();
  const TSize wanted(position.cx, position.cy);
  const bool is_resized = (position.flags & SWP_NOSIZE) == 0 && wanted != BoundsRect().Size();
  if (is_resized && !is_applying_bounds_ && !InState(csCreating) && !IsDestroying() && !IsIconic(handle_)) {
    const TLifeGuard alive(this);
    const std::optional<TSize> size = NegotiateSize(wanted);
    if (!alive) return;
    position.cx = size ? size->cx : Width();
    position.cy = size ? size->cy : Height();
  }
  DefaultHandler(message);
}

void TWinControl::WMWindowPosChanged(TMessage& message) {
  const TLifeGuard alive(this);
  const TRect old_bounds = BoundsRect();
  ReadBoundsFromWindow();
  DefaultHandler(message);  // sends WM_MOVE and WM_SIZE
  if (alive && BoundsRect() != old_bounds) RequestAlign();
}

void TWinControl::WMSize(TMessage& message) {
  const TLifeGuard alive(this);
  ReadBoundsFromWindow();
  DefaultHandler(message);
  if (alive) Realign();
  if (alive && !IsLoading() && !InState(csCreating)) Resize();
}

}  // namespace vux
