#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/Mouse.h>
#include <vux/platform/windowing/WinControl.h>

namespace vux {
namespace {

constexpr UINT_PTR kPollTimerId = CM_MOUSELEAVE;
constexpr UINT kPollInterval = 50;

struct TMouseState {
  TWeakRef<TControl> entered;
  TWeakRef<TControl> capturing_graphic;  // its parent's window holds the capture for it
  HWND tracked_window = nullptr;
  DWORD tracked_area = 0;
};

TMouseState& State() {
  static TMouseState state;
  return state;
}

void RequestLeaveMessage(HWND window, DWORD area) {
  TMouseState& state = State();
  if (state.tracked_window == window && state.tracked_area == area) return;
  state.tracked_window = window;
  state.tracked_area = area;
  TRACKMOUSEEVENT request{sizeof request, TME_LEAVE | area, window, HOVER_DEFAULT};
  TrackMouseEvent(&request);
}

/// True for a window that a system control has inside it, such as the edit box of a combo box.
bool IsInnerWindowOf(HWND window, HWND inner) {
  return inner != window && FindNearestControl(inner) == FindControl(window);
}

/// An inner window keeps its mouse messages to itself, so while the mouse is there it has to be watched.
void CALLBACK PollMouse(HWND window, UINT, UINT_PTR id, DWORD) {
  if (!IsInnerWindowOf(window, WindowFromPoint(CursorPos()))) KillTimer(window, id);
  TApplication::Attempt(nullptr, [] { UpdateMouseControl(); });
}

}  // namespace

TPoint CursorPos() {
  TPoint pos;
  GetCursorPos(&pos);
  return pos;
}

TWinControl* FindWinControlAt(TPoint screen_pos) { return FindNearestControl(WindowFromPoint(screen_pos)); }

TControl* FindDragTarget(TPoint screen_pos, bool allow_disabled) {
  TControl* found = FindWinControlAt(screen_pos);
  if (found == nullptr || !IsWindowEnabled(GetAncestor(found->Host()->WindowHandle(), GA_ROOT))) return nullptr;
  // Windows passes over disabled windows, so those too have to be looked for among the children.
  while (TWinControl* parent = found->AsWinControl()) {
    TControl* child = parent->ControlAtPos(parent->ScreenToClient(screen_pos), allow_disabled, allow_disabled);
    if (child == nullptr) break;
    found = child;
  }
  return found;
}

TControl* GetCaptureControl() {
  TWinControl* holder = FindControl(GetCapture());
  TControl* graphic = State().capturing_graphic;
  return holder != nullptr && graphic != nullptr && graphic->Parent() == holder ? graphic : holder;
}

bool HoldsCapture(const TControl& control) {
  // Only a window holds the capture, for itself or for the graphic child named here. A control that has no window,
  // as each child of a form that is being freed, is then answered without asking.
  const bool may_hold = control.IsWindowed() ? static_cast<const TWinControl&>(control).HandleAllocated()
                                             : State().capturing_graphic.Get() == &control;
  return may_hold && GetCaptureControl() == &control;
}

void SetCaptureControl(TControl* control) {
  TWinControl* host = control != nullptr ? control->Host() : nullptr;
  State().capturing_graphic = nullptr;
  if (host == nullptr || !host->CanCreateHandle()) {
    ReleaseCapture();
    return;
  }
  const TWeakRef<TControl> graphic = control != host ? control : nullptr;
  if (const HWND window = host->Handle(); GetCapture() != window) SetCapture(window);
  State().capturing_graphic = graphic;
}

TControl* MouseControl() { return State().entered; }

void UpdateMouseControl() {
  TWeakRef<TControl> target = FindDragTarget(CursorPos(), true);
  if (const TControl* holder = GetCaptureControl(); holder != nullptr && holder != target) target = nullptr;
  TWeakRef<TControl>& entered = State().entered;
  if (target.Get() == entered.Get()) return;

  if (TControl* left = std::exchange(entered, nullptr)) left->Perform(CM_MOUSELEAVE);
  // A handler that runs a message loop may have come through here meanwhile.
  if (!target || entered) return;
  entered = target;
  target->Perform(CM_MOUSEENTER);
}

void TrackMouse(HWND window, const TMessage& message) {
  switch (message.Msg) {
    case WM_MOUSEMOVE:
      RequestLeaveMessage(window, 0);
      return UpdateMouseControl();
    case WM_NCMOUSEMOVE:
      RequestLeaveMessage(window, TME_NONCLIENT);
      return UpdateMouseControl();
    case WM_MOUSELEAVE:
    case WM_NCMOUSELEAVE:
      if (State().tracked_window == window) State().tracked_window = nullptr;
      return UpdateMouseControl();
    case WM_SETCURSOR:
      if (!IsInnerWindowOf(window, message.WParamAs<HWND>())) return;
      SetTimer(window, kPollTimerId, kPollInterval, PollMouse);
      return UpdateMouseControl();
    case WM_CAPTURECHANGED:
      State().capturing_graphic = nullptr;
      State().tracked_window = nullptr;
      return;
  }
}

}  // namespace vux
