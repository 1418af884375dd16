#include <vux/core/timers/VUXTimerPool.h>

#include <vux/core/base/VUXConst.h>
#include <vux/core/timers/VUXTick.h>
#include <vux/platform/windowing/HelperWindow.h>

#include <algorithm>

namespace vux {

namespace {

constexpr UINT_PTR kWindowTimerId = 1;
constexpr char SListIndexError[] = "List index out of bounds (%d)";

}  // namespace

void TVUXTimerPool::Describe(TClassBuilder<Self>& type) {
  type.Publish("About");
  type.Publish("MinInterval", &Self::MinInterval, &Self::SetMinInterval)
      .As(kTimerIntervalType)
      .Default(kDefaultMinInterval);
  type.Publish("OnTimer", &Self::OnTimer);
}

TVUXTimerPool::TVUXTimerPool(TVUXTimerInterval min_interval)
    : min_interval_(std::max<TVUXTimerInterval>(min_interval, 1)) {}

TVUXTimerPool::~TVUXTimerPool() = default;

void TVUXTimerPool::BeforeDestruction() {
  ClearTimers();
  Base::BeforeDestruction();
}

void TVUXTimerPool::SetMinInterval(TVUXTimerInterval value) {
  if (IsLoading() || IsDesigning()) min_interval_ = std::max<TVUXTimerInterval>(value, 1);
}

int TVUXTimerPool::AddTimer(std::uint16_t ident, std::uint16_t interval, TNotifyEvent on_timer) {
  if (IndexOf(ident) >= 0) throw Exception(SListIndexError);
  if (interval == 0 || interval % min_interval_ != 0) throw Exception(IDS_INTERVALNOTFIT);
  TVUXTimerItem& item = *items_.emplace_back(std::make_unique<TVUXTimerItem>(this, ident));
  item.SetInterval(interval);
  item.OnTimer = std::move(on_timer);
  UpdateMainTimer(true);
  return Count() - 1;
}

int TVUXTimerPool::AddTimerExt(std::uint16_t ident, std::uint16_t interval, int call_count, bool enabled,
                               TNotifyEvent on_timer) {
  const int index = AddTimer(ident, interval, std::move(on_timer));
  items_[index]->SetCallCount(call_count);
  items_[index]->SetEnabled(enabled);
  return index;
}

void TVUXTimerPool::RemoveTimer(std::uint16_t ident) {
  const int index = IndexOf(ident);
  if (index < 0) return;
  // The item goes last, when the pool is in order again: what its handler holds may use the pool as it is destroyed.
  const std::unique_ptr<TVUXTimerItem> item = std::move(items_[index]);
  items_.erase(items_.begin() + index);
  if (items_.empty()) UpdateMainTimer(false);
}

void TVUXTimerPool::ClearTimers() {
  while (!items_.empty()) RemoveTimer(items_.back()->Ident());
}

int TVUXTimerPool::IndexOf(std::uint16_t ident) const {
  const auto found = std::ranges::find(items_, ident, &TVUXTimerItem::Ident);
  return found != items_.end() ? static_cast<int>(found - items_.begin()) : -1;
}

TVUXTimerItem* TVUXTimerPool::GetTimer(std::uint16_t ident) const {
  const int index = IndexOf(ident);
  return index >= 0 ? items_[index].get() : nullptr;
}

int TVUXTimerPool::ActiveTimers() const {
  return static_cast<int>(std::ranges::count_if(items_, &TVUXTimerItem::Enabled));
}

void TVUXTimerPool::UpdateMainTimer(bool enable) {
  if (std::exchange(is_running_, false)) KillTimer(window_->Handle(), kWindowTimerId);
  if (!enable || IsDesigning() || ActiveTimers() == 0) return;
  if (!window_) window_ = std::make_unique<THelperWindow>(THelperWindow::THandler(this, &Self::WndProc));
  if (SetTimer(window_->Handle(), kWindowTimerId, min_interval_, nullptr) == 0) throw EOutOfResources(SNoTimers);
  tick_ = 1;
  is_running_ = true;
}

bool TVUXTimerPool::WndProc(TMessage& message) {
  if (message.Msg != WM_TIMER) return false;
  RunGuardedTick(*this, is_busy_, [this] { HandleTimers(); });
  return true;
}

void TVUXTimerPool::HandleTimers() {
  const TLifeGuard alive(this);
  // By index, since a handler may change the list.
  for (int index = 0; index < Count(); ++index) {
    TVUXTimerItem& item = *items_[index];
    if (tick_ % item.TicksPerCall() == 0) item.Timer();
    if (!alive) return;
  }
  tick_ = NextTimerCount(tick_);
}

}  // namespace vux
