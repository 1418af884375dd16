/*
 * Puts one set of calls over three sources of ticks. Activate drops whatever is held before it
 * takes a source of the right kind, so the pool timer and the TVUXHiTimer are never held together.
 * Enable activates if need be and then passes on the stored settings.
 */
#include <vux/core/timers/VUXModeTimer.h>

namespace vux {

using enum TVUXTimerMode;

TVUXModeTimer::TVUXModeTimer(TComponent& owner, TVUXTimerInterval interval, TNotifyEvent on_tick)
    : owner_(owner), on_tick_(std::move(on_tick)), pool_timer_(on_tick_), interval_(interval) {}

bool TVUXModeTimer::IsActive() const {
  if (mode_ == tmGlobalTimer) return pool_timer_.Item() != nullptr;
  // Two modes share TVUXHiTimer, and UseThread tells which of them the present one was made for.
  return hi_timer_ && hi_timer_->UseThread() == (mode_ == tmThreaded);
}

void TVUXModeTimer::Activate() {
  if (IsActive()) return;
  Deactivate();
  if (mode_ == tmGlobalTimer) {
    StartPoolTimer();
    pool_timer_.Item()->SetEnabled(false);
    return;
  }
  hi_timer_ = CreateOwned<TVUXHiTimer>(&owner_);
  hi_timer_->SetUseThread(mode_ == tmThreaded);
  hi_timer_->SetOnTimer(on_tick_);
}

void TVUXModeTimer::Deactivate() {
  pool_timer_.Stop();
  hi_timer_.Reset();
}

void TVUXModeTimer::Enable(bool enable) {
  if (!enable) {
    if (pool_timer_.Item() != nullptr) pool_timer_.Item()->SetEnabled(false);
    if (hi_timer_) hi_timer_->SetEnabled(false);
    return;
  }
  Activate();
  if (mode_ == tmGlobalTimer) return StartPoolTimer();
  hi_timer_->SetInterval(interval_);
  hi_timer_->SetThreadPriority(thread_priority_);
  hi_timer_->SetEnabled(true);
}

void TVUXModeTimer::StartPoolTimer() {
  // The rounded value is stored, so Interval reports the period in use and not the one asked for.
  interval_ = static_cast<TVUXTimerInterval>(RoundUpToApplicationTick(interval_));
  pool_timer_.Start(interval_);
}

}  // namespace vux
