#pragma once

#include <vux/platform/runtime/Event.h>

#include <cstdint>

namespace vux {

class TVUXTimerPool;

/// One client of a timer pool, which makes and owns it.
class TVUXTimerItem : public TObject {
 public:
  static constexpr int kUnlimitedCalls = -1;

  /// Raises EInvalidOperation without a pool.
  TVUXTimerItem(TVUXTimerPool* pool, std::uint16_t ident);

  /// The sender is the pool. While this is empty the pool's own OnTimer fires instead.
  TNotifyEvent OnTimer;

  std::uint16_t Ident() const { return ident_; }

  /// After so many calls the item disables itself; 0 disables it at once.
  int CallCount() const { return call_count_; }
  void SetCallCount(int value);

  /// The calls made since Enabled or Interval last changed.
  int Counter() const { return counter_; }

  /// Cannot be switched on while CallCount is 0. Neither starts nor stops the pool's window timer.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);

  /// In milliseconds. 0 means the pool's MinInterval; a value that is no multiple of that is ignored.
  int Interval() const { return interval_; }
  void SetInterval(std::uint16_t value);

  int TicksPerCall() const { return ticks_per_call_; }

  /// Makes one call, if enabled. The handler may free the item or the pool.
  void Timer();

 private:
  void StoreInterval(std::uint16_t value);

  TVUXTimerPool* pool_;
  std::uint16_t ident_;
  std::uint16_t interval_ = 0;
  int ticks_per_call_ = 1;
  int call_count_ = kUnlimitedCalls;
  int counter_ = 0;
  bool enabled_ = true;
};

/// The successor of a tick or call count, which starts again at 0 instead of overflowing.
constexpr int NextTimerCount(int count) { return count == INT32_MAX ? 0 : count + 1; }

}  // namespace vux
