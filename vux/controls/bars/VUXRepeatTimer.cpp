/*
 * Counts a delay down in base ticks and calls the handler at zero, then reloads with the interval.
 */
#include <vux/controls/bars/VUXRepeatTimer.h>
#include <vux/core/timers/VUXTimerItem.h>
#include <vux/platform/runtime/Exception.h>

namespace vux {

TVUXRepeatTimer::TVUXRepeatTimer(int first_delay, int interval, TNotifyEvent on_repeat)
    : on_repeat_(std::move(on_repeat)), first_delay_(first_delay), interval_(interval) {}

void TVUXRepeatTimer::Reserve() {
  ticker_.Start(kApplicationTick);
  // Set only after Start has got an item, and before Stop, which then merely disables the item.
  is_reserved_ = true;
  Stop();
}

void TVUXRepeatTimer::Start() {
  remaining_ = first_delay_;
  try {
    ticker_.Start(kApplicationTick);
  } catch (const EOutOfResources&) {
    // The press has made its one step, and that has to do.
  }
}

void TVUXRepeatTimer::Stop() {
  if (!is_reserved_) return ticker_.Stop();
  if (TVUXTimerItem* item = ticker_.Item()) item->SetEnabled(false);
}

void TVUXRepeatTimer::Tick(TObject* /*sender*/) {
  remaining_ -= kApplicationTick;
  if (remaining_ > 0) return;
  // Reloaded before the call, as the handler may destroy the timer.
  remaining_ = interval_;
  const TLifeGuard alive(this);
  try {
    on_repeat_(this);
  } catch (...) {
    if (alive) Stop();
    throw;
  }
}

}  // namespace vux
