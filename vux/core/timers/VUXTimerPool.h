#pragma once

#include <vux/core/base/VUXCustomComponent.h>
#include <vux/core/timers/VUXTimerItem.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace vux {

class THelperWindow;
struct TMessage;

using TVUXTimerInterval = std::uint16_t;
inline constexpr TTypeInfo kTimerIntervalType = IntegerRangeType("TVUXTimerInterval", 1, 65535);

using TVUXTimerPoolEvent = TEvent<void(TObject* sender, std::uint16_t ident, int counter)>;

/// The message of the EOutOfResources that is raised when there is no timer to be had.
inline constexpr char SNoTimers[] = "Not enough timers available";

/// Serves any number of timers from one window timer that ticks every MinInterval.
///
/// All items share one tick counter, which starts again whenever one is added. So an item's first call comes after at
/// least one tick and at most its own interval. Ticks that arrive while a handler runs are dropped.
class TVUXTimerPool : public TVUXCustomComponent {
  VUX_CLASS(TVUXTimerPool, TVUXCustomComponent);
  static void Describe(TClassBuilder<Self>& type);

 public:
  static constexpr TVUXTimerInterval kDefaultMinInterval = 1000;

  /// 0 is taken as 1.
  explicit TVUXTimerPool(TVUXTimerInterval min_interval = kDefaultMinInterval);
  ~TVUXTimerPool() override;

  /// Fires for the items that have no handler of their own.
  TVUXTimerPoolEvent OnTimer;
  bool HasTimerProc() const { return static_cast<bool>(OnTimer); }

  /// In milliseconds. Can be changed only while the pool is loaded or designed.
  TVUXTimerInterval MinInterval() const { return min_interval_; }
  void SetMinInterval(TVUXTimerInterval value);

  /// Returns the new item's index. Raises Exception for an ident that is in use or an interval that is no positive
  /// multiple of MinInterval, and EOutOfResources, keeping the item, when the window timer cannot be started.
  int AddTimer(std::uint16_t ident, std::uint16_t interval, TNotifyEvent on_timer);
  int AddTimerExt(std::uint16_t ident, std::uint16_t interval, int call_count, bool enabled, TNotifyEvent on_timer);

  /// Ignores an ident that the pool does not hold.
  void RemoveTimer(std::uint16_t ident);
  void ClearTimers();

  /// Null, and -1, for an ident that the pool does not hold.
  TVUXTimerItem* GetTimer(std::uint16_t ident) const;
  int IndexOf(std::uint16_t ident) const;

  int Count() const { return static_cast<int>(items_.size()); }
  int ActiveTimers() const;

  /// Stops the window timer and, with `enable`, starts it afresh if an item is enabled. Not at design time.
  void UpdateMainTimer(bool enable);
  bool IsRunning() const { return is_running_; }

  /// One tick: calls the items that are due. A handler may add and remove items, and free the pool.
  void HandleTimers();

 protected:
  void BeforeDestruction() override;

 private:
  bool WndProc(TMessage& message);

  std::vector<std::unique_ptr<TVUXTimerItem>> items_;
  std::unique_ptr<THelperWindow> window_;
  TVUXTimerInterval min_interval_;
  int tick_ = 1;
  bool is_running_ = false;
  bool is_busy_ = false;
};

}  // namespace vux
