#pragma once

namespace vux::test {

/// Starts keeping book of the program's SetTimer and KillTimer calls. The test program's main does this.
void WatchTimers();

/// How many window and thread timers the program has running.
int LiveTimerCount();

/// While it lives, timers tick only on demand. It covers SetTimer, not multimedia timers.
class TManualTimers {
 public:
  TManualTimers();
  TManualTimers(const TManualTimers&) = delete;
  TManualTimers& operator=(const TManualTimers&) = delete;
  ~TManualTimers();

  /// Ticks every running timer, whatever its interval.
  void Tick(int times = 1);

  /// Lets time pass: ticks the timers as they fall due, and moves GetTickCount on with them.
  void Advance(int milliseconds);
};

}  // namespace vux::test
