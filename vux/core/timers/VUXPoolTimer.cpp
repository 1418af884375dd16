#include <vux/core/timers/VUXPoolTimer.h>

#include <vux/core/application/VUXApplication.h>
#include <vux/core/timers/VUXTimerPool.h>

#include <algorithm>

namespace vux {

int RoundUpToApplicationTick(int interval) {
  constexpr int kLongest = UINT16_MAX / kApplicationTick * kApplicationTick;
  return (std::clamp(interval, 1, kLongest) + kApplicationTick - 1) / kApplicationTick * kApplicationTick;
}

void TVUXPoolTimer::Start(int interval) {
  const auto rounded = static_cast<std::uint16_t>(RoundUpToApplicationTick(interval));
  if (!item_) item_ = VUXApplication().GetTimer(VUXApplication().AddTimer(rounded, on_timer_));
  if (!item_) throw EOutOfResources(SNoTimers);
  item_->SetInterval(rounded);
  item_->SetEnabled(true);
}

void TVUXPoolTimer::Stop() {
  if (item_) VUXApplication().RemoveTimer(item_->Ident());
}

}  // namespace vux
