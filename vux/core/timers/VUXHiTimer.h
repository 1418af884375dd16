#pragma once

#include <vux/core/base/VUXCustomComponent.h>
#include <vux/platform/runtime/Thread.h>

#include <cstdint>
#include <memory>

namespace vux {

class THelperWindow;
class TVUXThreadedTimer;
struct TMessage;
struct TVUXTickGate;

/// A timer for periods finer or steadier than the timer pool's. It runs while it is enabled and has a handler, except
/// at design time; every change of a setting starts the period anew.
///
/// With UseThread a worker sleeps for the interval and then fires, so the handler's time adds to the period; an
/// exception from the handler ends the worker. Without it a multimedia timer fires on the main thread, ticks that
/// arrive during the handler are dropped, and exceptions go to the application.
///
/// Stopping never waits for the worker. Only replacing the handler and freeing the timer do, for a call that is
/// already running on the worker's thread.
class TVUXHiTimer : public TVUXCustomComponent {
  VUX_CLASS(TVUXHiTimer, TVUXCustomComponent);
  static void Describe(TClassBuilder<Self>& type);

 public:
  static constexpr std::uint16_t kDefaultInterval = 1000;

  /// Takes `interval` as it is. The system's timer resolution is raised for as long as the timer exists.
  explicit TVUXHiTimer(std::uint16_t interval = kDefaultInterval);
  ~TVUXHiTimer() override;

  // The setters raise EOutOfResources when there is no multimedia timer to be had.

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);

  /// In milliseconds; the setter keeps it between MinPeriod and MaxPeriod.
  std::uint32_t Interval() const { return interval_; }
  void SetInterval(std::uint32_t value);
  std::uint32_t MinPeriod() const { return min_period_; }
  std::uint32_t MaxPeriod() const { return max_period_; }

  const TNotifyEvent& OnTimer() const { return on_timer_; }
  void SetOnTimer(TNotifyEvent value);

  bool UseThread() const { return use_thread_; }
  void SetUseThread(bool value);

  /// Whether the worker has the handler run on the main thread. Otherwise the handler must not touch controls.
  bool Synchronize() const;
  void SetSynchronize(bool value);

  TThreadPriority ThreadPriority() const { return thread_priority_; }
  void SetThreadPriority(TThreadPriority value);

  /// Ends the source of ticks and, if the timer is to run, makes a new one.
  void UpdateTimer();

 protected:
  void BeforeDestruction() override;

  /// One tick: fires OnTimer.
  virtual void Timer();

 private:
  friend class TVUXThreadedTimer;

  void StopTicks();
  void StartWorker();
  void StartMultimediaTimer();
  bool WndProc(TMessage& message);

  TNotifyEvent on_timer_;
  std::uint32_t interval_;
  std::uint32_t min_period_ = 1;
  std::uint32_t max_period_ = UINT16_MAX;
  TThreadPriority thread_priority_ = TThreadPriority::tpNormal;
  bool enabled_ = false;
  bool use_thread_ = true;
  bool is_busy_ = false;

  std::shared_ptr<TVUXTickGate> gate_;
  std::shared_ptr<TVUXThreadedTimer> worker_;
  std::unique_ptr<THelperWindow> window_;
  UINT multimedia_timer_ = 0;
};

}  // namespace vux
