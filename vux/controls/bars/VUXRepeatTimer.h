#pragma once

#include <vux/core/timers/VUXPoolTimer.h>
#include <vux/platform/runtime/Object.h>

namespace vux {

/// Repeats a step while a mouse button is held. The timers of the application's pool share one count, so that a first
/// call may come at any moment; this one counts base ticks itself, from the press on.
class TVUXRepeatTimer : public TObject {
 public:
  /// The times are in milliseconds. If `on_repeat` raises, the repeating stops. It may destroy the timer.
  TVUXRepeatTimer(int first_delay, int interval, TNotifyEvent on_repeat);

  /// Takes a timer from the pool now and keeps it, or raises EOutOfResources.
  void Reserve();

  /// Nothing repeats if the pool has no timer left.
  void Start();
  void Stop();
  bool IsRunning() const { return ticker_.IsRunning(); }

 private:
  void Tick(TObject* sender);

  TVUXPoolTimer ticker_{{this, &TVUXRepeatTimer::Tick}};
  TNotifyEvent on_repeat_;
  int first_delay_;
  int interval_;
  int remaining_ = 0;
  bool is_reserved_ = false;
};

}  // namespace vux
