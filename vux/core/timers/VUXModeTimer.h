#pragma once

#include <vux/core/application/VUXApplicationTypes.h>
#include <vux/core/timers/VUXHiTimer.h>
#include <vux/core/timers/VUXPoolTimer.h>
#include <vux/core/timers/VUXTimerPool.h>

namespace vux {

/// The source of ticks of a component that has a TimerMode: a timer of the application's pool, a multimedia timer or a
/// thread. In all three the handler runs on the main thread, and may stop or destroy the timer.
///
///     TVUXModeTimer timer_{*this, 200, {this, &Self::GetTimer}};
class TVUXModeTimer {
 public:
  TVUXModeTimer(TComponent& owner, TVUXTimerInterval interval, TNotifyEvent on_tick);

  // The setters only store. The mode counts from the next Activate, and the others from the next Enable.

  TVUXTimerMode Mode() const { return mode_; }
  void SetMode(TVUXTimerMode value) { mode_ = value; }

  /// In milliseconds. With tmGlobalTimer, Activate and Enable round it up to the pool's tick.
  TVUXTimerInterval Interval() const { return interval_; }
  void SetInterval(TVUXTimerInterval value) { interval_ = value; }

  TThreadPriority ThreadPriority() const { return thread_priority_; }
  void SetThreadPriority(TThreadPriority value) { thread_priority_ = value; }

  /// Takes a timer of the kind that Mode names, disabled, in place of any of another kind. Does nothing if it has one.
  /// Raises EOutOfResources when the pool has none left.
  void Activate();

  /// Gives the timer back.
  void Deactivate();

  /// Starts the ticks, after activating if need be, or stops them.
  void Enable(bool enable);

 private:
  bool IsActive() const;
  void StartPoolTimer();

  TComponent& owner_;
  TNotifyEvent on_tick_;
  TVUXPoolTimer pool_timer_;
  TOwned<TVUXHiTimer> hi_timer_;
  TVUXTimerInterval interval_;
  TVUXTimerMode mode_ = TVUXTimerMode::tmGlobalTimer;
  TThreadPriority thread_priority_ = TThreadPriority::tpNormal;
};

}  // namespace vux
