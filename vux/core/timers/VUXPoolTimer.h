#pragma once

#include <vux/core/timers/VUXTimerItem.h>

namespace vux {

/// The base tick of the application's timer pool, in milliseconds.
inline constexpr int kApplicationTick = 50;

/// The next multiple of the base tick that the application's pool can serve.
int RoundUpToApplicationTick(int interval);

/// A control's hold on one timer of the application's pool, which it gives back when it stops or goes.
///
///     TVUXPoolTimer repeat_timer_{{this, &Self::RepeatClick}};
///
/// The handler may restart, stop or destroy the timer.
class TVUXPoolTimer {
 public:
  explicit TVUXPoolTimer(TNotifyEvent on_timer) : on_timer_(std::move(on_timer)) {}
  TVUXPoolTimer(const TVUXPoolTimer&) = delete;
  TVUXPoolTimer& operator=(const TVUXPoolTimer&) = delete;
  ~TVUXPoolTimer() { Stop(); }

  /// Takes a timer, or enables the one it holds with the new interval, which is rounded up to the base tick.
  /// Raises EOutOfResources when the pool has none left.
  void Start(int interval);
  void Stop();

  bool IsRunning() const { return item_ && item_->Enabled(); }

  /// Null while no timer is held.
  TVUXTimerItem* Item() const { return item_; }

 private:
  TNotifyEvent on_timer_;
  TWeakRef<TVUXTimerItem> item_;
};

}  // namespace vux
