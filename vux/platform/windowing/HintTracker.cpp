/*
 * Turns the message stream, the mouse position and one timer into the showing and hiding of a
 * single hint window. Observe passes mouse moves to MouseMoved, which watches a control and starts
 * the timer; when it elapses, Show fills a THintInfo, lets the handlers change it, displays it and
 * starts the timer again to hide the hint or ask anew. Since one timer serves both ends,
 * timer_purpose_ tells which is pending. Cancel lets go of the watched control along with the
 * hint, while Hide keeps it, so that mouse moves within cursor_rect_ do not bring a timed-out hint
 * back.
 */
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/HintTracker.h>
#include <vux/platform/windowing/Mouse.h>
#include <vux/platform/windowing/Screen.h>

#include <algorithm>

namespace vux {
namespace {

/// The control under the mouse, or the nearest of its parents, that wants to show hints.
TControl* HintControlAt(TPoint screen_pos) {
  TControl* control = FindDragTarget(screen_pos, true);
  while (control != nullptr && !control->ShowHint()) control = control->Parent();
  return control != nullptr && !control->IsDesigning() ? control : nullptr;
}

/// The usual arrow fills about two thirds of a cursor's square.
int CursorHeight() { return GetSystemMetrics(SM_CYCURSOR) * 2 / 3; }

}  // namespace

void THintTracker::Observe(const MSG& msg) {
  if (msg.message == WM_MOUSEMOVE || msg.message == WM_MOUSELEAVE) {
    MouseMoved(CursorPos());
  } else if (is_shown_ && window_ ? window_->IsHintMsg(msg) : EndsHint(msg.message)) {
    Cancel();
  }
}

void THintTracker::MouseMoved(TPoint screen_pos) {
  const TWeakRef<TControl> control = application_.ShowHint() ? HintControlAt(screen_pos) : nullptr;
  if (!control) return Cancel();
  // Inside the rectangle nothing restarts, whether the hint is still due, is shown or has timed
  // out.
  if (control == control_ && cursor_rect_.Contains(control->ScreenToClient(screen_pos))) return;

  const bool was_shown = is_shown_;
  int pause = was_shown ? application_.HintShortPause() : application_.HintPause();
  control->Perform(CM_HINTSHOWPAUSE, was_shown, ToLParam(&pause));
  // Moving on from a visible hint without a pause replaces it directly, with no hiding in between.
  if (was_shown && pause <= 0) return Activate(screen_pos);
  Cancel();
  // The handler of CM_HINTSHOWPAUSE may have freed the control, which empties the weak reference.
  if (!control) return;
  Watch(control.Get());
  cursor_rect_ = {TPoint(), control->BoundsRect().Size()};
  StartTimer(pause, TTimerPurpose::kShow);
}

void THintTracker::TimerElapsed() {
  // A system timer repeats until it is killed, and here each start is meant to fire once.
  StopTimer();
  timer_purpose_ == TTimerPurpose::kShow ? Show(CursorPos()) : Hide();
}

void THintTracker::Activate(TPoint screen_pos) {
  Watch(HintControlAt(screen_pos));
  Show(screen_pos);
}

void THintTracker::Show(TPoint screen_pos) {
  const bool is_due = application_.ShowHint() && application_.Active() && control_;
  // The mouse may have come to another control during the pause, so the target is looked up again.
  if (!is_due || control_ != HintControlAt(screen_pos)) return Cancel();

  THintInfo info = InitialInfo(*control_, screen_pos);
  const bool can_show = Negotiate(info);
  // Kept even when the hint was refused, so that moves within the rectangle do not ask again.
  cursor_rect_ = info.CursorRect;
  if (can_show) {
    Display(info);
  } else {
    Hide();
  }
  // Asking again takes precedence over hiding, as there is only one timer: with a ReshowTimeout of
  // 500 the HideTimeout goes unused.
  if (info.ReshowTimeout > 0) {
    StartTimer(info.ReshowTimeout, TTimerPurpose::kShow);
  } else if (can_show) {
    StartTimer(info.HideTimeout, TTimerPurpose::kHide);
  }
}

THintInfo THintTracker::InitialInfo(TControl& control, TPoint screen_pos) const {
  return {.HintControl = &control,
          .HintWindowClass = HintWindowClass(),
          .HintPos = screen_pos + TPoint(0, CursorHeight()),
          .HintMaxWidth = Screen().Width(),
          .HintColor = application_.HintColor(),
          .CursorRect = {TPoint(), control.BoundsRect().Size()},
          .CursorPos = control.ScreenToClient(screen_pos),
          .ReshowTimeout = 0,
          .HideTimeout = application_.HintHidePause(),
          .HintStr = GetShortHint(NearestHint(control)),
          .HintData = nullptr};
}

/// Lets the control and then the application have their say. Either may free the control or cancel the hint.
bool THintTracker::Negotiate(THintInfo& info) {
  // An answer of 0 allows the hint; any other value refuses it, and the application is then not
  // asked.
  bool can_show = control_->Perform(CM_HINTSHOW, 0, ToLParam(&info)) == 0;
  if (can_show && control_) application_.OnShowHint(info.HintStr, can_show, info);
  return can_show && control_ && !info.HintStr.empty();
}

void THintTracker::Display(const THintInfo& info) {
  if (!window_ || window_->ClassType() != info.HintWindowClass.Info()) {
    window_.Reset(static_cast<THintWindow*>(TComponent::Adopt(info.HintWindowClass.New<THintWindow>(), nullptr)));
  }
  window_->SetBiDiMode(control_->BiDiMode());
  window_->SetColor(info.HintColor);
  const TRect rect = window_->CalcHintRect(info.HintMaxWidth, info.HintStr, info.HintData);
  // Read from right to left, the hint ends at HintPos: 80 wide at x 300, it runs from 220 to 300.
  const TPoint origin = info.HintPos - TPoint(window_->UseRightToLeftAlignment() ? rect.Width() : 0, 0);
  is_shown_ = true;
  window_->ActivateHintData(rect.Moved(origin), info.HintStr, info.HintData);
}

void THintTracker::StartTimer(int milliseconds, TTimerPurpose purpose) {
  timer_purpose_ = purpose;
  // Setting a timer with the same window and number replaces the one that runs, so a start needs
  // no stop before it.
  is_timing_ = SetTimer(application_.Handle(), kTimerId, static_cast<UINT>(std::max(milliseconds, 1)), nullptr) != 0;
}

void THintTracker::StopTimer() {
  if (std::exchange(is_timing_, false)) KillTimer(application_.Handle(), kTimerId);
}

void THintTracker::Hide() {
  StopTimer();
  if (std::exchange(is_shown_, false) && window_) window_->HideHint();
}

void THintTracker::Cancel() {
  Watch(nullptr);
  if (is_timing_ || is_shown_) Hide();
}

void THintTracker::Forget(const TComponent& component) {
  if (&component != watched_) return;
  watched_ = nullptr;
  Cancel();
}

void THintTracker::Watch(TControl* control) {
  if (control_ && control_ != control) control_->RemoveFreeNotification(&application_);
  control_ = control;
  watched_ = control;
  if (control != nullptr) control->FreeNotification(&application_);
}

void THintTracker::Reset() {
  Cancel();
  window_.Reset();
}

}  // namespace vux
