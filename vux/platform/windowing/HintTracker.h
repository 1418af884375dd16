#pragma once

#include <vux/platform/windowing/HintWindow.h>

namespace vux {

class TApplication;

/// Follows the mouse for the application, and shows and hides the hint window at the right times.
class THintTracker {
 public:
  /// The number of the timer on the application's window.
  static constexpr UINT_PTR kTimerId = 1;

  explicit THintTracker(TApplication& application) : application_(application) {}

  /// For every message of the queue.
  void Observe(const MSG& msg);
  void TimerElapsed();

  void Activate(TPoint screen_pos);
  void Hide();
  void Cancel();
  /// Stops the hint of `component`, which is going: one that is due stops its timer.
  void Forget(const TComponent& component);

  /// Also frees the window.
  void Reset();

 private:
  enum class TTimerPurpose { kShow, kHide };

  void MouseMoved(TPoint screen_pos);
  void Show(TPoint screen_pos);
  THintInfo InitialInfo(TControl& control, TPoint screen_pos) const;
  bool Negotiate(THintInfo& info);
  void Display(const THintInfo& info);
  void StartTimer(int milliseconds, TTimerPurpose purpose);
  void StopTimer();
  void Watch(TControl* control);

  TApplication& application_;
  TOwned<THintWindow> window_;
  TWeakRef<TControl> control_;           // whose hint is due, is shown, or has had its time
  const TComponent* watched_ = nullptr;  // the same, told to the application when it goes
  TRect cursor_rect_;                    // in its client area
  TTimerPurpose timer_purpose_ = TTimerPurpose::kShow;
  bool is_timing_ = false;  // the timer runs, even where its control has gone since
  bool is_shown_ = false;
};

}  // namespace vux
