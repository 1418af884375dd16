#include <vux/core/timers/VUXTimerItem.h>

#include <vux/core/timers/VUXTimerPool.h>

#include <algorithm>

namespace vux {

namespace {

constexpr std::uint16_t kInitialInterval = 1000;

}  // namespace

TVUXTimerItem::TVUXTimerItem(TVUXTimerPool* pool, std::uint16_t ident) : pool_(pool), ident_(ident) {
  if (pool == nullptr) throw EInvalidOperation("TVUXTimerItem: Invalid Owner or List");
  StoreInterval(kInitialInterval);
}

void TVUXTimerItem::SetCallCount(int value) {
  call_count_ = std::max(value, kUnlimitedCalls);
  if (call_count_ == 0) enabled_ = false;
}

void TVUXTimerItem::SetEnabled(bool value) {
  if (value == enabled_ || (value && call_count_ == 0)) return;
  enabled_ = value;
  counter_ = 0;
}

void TVUXTimerItem::SetInterval(std::uint16_t value) {
  if (value == interval_ || value % pool_->MinInterval() != 0) return;
  StoreInterval(value != 0 ? value : pool_->MinInterval());
  counter_ = 0;
}

void TVUXTimerItem::StoreInterval(std::uint16_t value) {
  interval_ = value;
  ticks_per_call_ = std::max(1, value / pool_->MinInterval());
}

void TVUXTimerItem::Timer() {
  if (!enabled_) return;
  counter_ = NextTimerCount(counter_);
  if (counter_ == call_count_) enabled_ = false;  // the last call still sees its number
  if (OnTimer) {
    OnTimer(pool_);
  } else {
    pool_->OnTimer(pool_, ident_, counter_);
  }
}

}  // namespace vux
