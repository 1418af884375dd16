/*
 * Puts its own functions in place of SetTimer, KillTimer and GetTickCount, keeps a list of the
 * running timers and lets a test drive them. WatchTimers has to run first, since it fills the
 * pointers through which the system's functions are called. In manual mode the system's timers are
 * set to the longest interval, and ticks come from Tick and Advance instead.
 */
#include <tests/support/Timers.h>

#include <tests/support/Imports.h>
#include <vux/platform/runtime/Win32.h>

#include <algorithm>
#include <vector>

namespace vux::test {
namespace {

struct TTimer {
  HWND window;
  UINT_PTR id;
  UINT interval;
  TIMERPROC callback;
  DWORD due;  ///< on the scale of `advanced`
};

decltype(&SetTimer) system_set_timer;
decltype(&KillTimer) system_kill_timer;
decltype(&GetTickCount) system_tick_count;

bool manual = false;
std::vector<TTimer> timers;
// Milliseconds that Advance has added to the system's clock. It is not reset when manual mode
// ends, so GetTickCount does not jump back.
DWORD advanced = 0;

auto Named(HWND window, UINT_PTR id) {
  return [=](const TTimer& timer) { return timer.window == window && timer.id == id; };
}

// The real timer stays alive under its id, but the longest interval, over 24 days, keeps it from
// ticking by itself.
UINT SystemInterval(UINT interval) { return manual ? USER_TIMER_MAXIMUM : interval; }

UINT_PTR WINAPI OnSetTimer(HWND window, UINT_PTR id, UINT interval, TIMERPROC callback) {
  const UINT_PTR result = system_set_timer(window, id, SystemInterval(interval), callback);
  if (result == 0) return 0;
  // Without a window the timer goes by the id that the system returns, not by the one passed in.
  if (window == nullptr) id = result;
  // At least 1: with an interval of 0 the due time would never move on, and Advance would loop for
  // ever.
  interval = std::clamp<UINT>(interval, 1, USER_TIMER_MAXIMUM);
  // Setting a running timer again replaces it and starts its interval afresh.
  std::erase_if(timers, Named(window, id));
  timers.push_back({window, id, interval, callback, advanced + interval});
  return result;
}

BOOL WINAPI OnKillTimer(HWND window, UINT_PTR id) {
  std::erase_if(timers, Named(window, id));
  return system_kill_timer(window, id);
}

DWORD WINAPI OnGetTickCount() { return system_tick_count() + advanced; }

/// A window takes its timers with it.
std::vector<TTimer>& LiveTimers() {
  std::erase_if(timers, [](const TTimer& timer) { return timer.window != nullptr && !IsWindow(timer.window); });
  return timers;
}

void SetManual(bool value) {
  manual = value;
  for (TTimer& timer : LiveTimers()) {
    // Calls the system directly, because OnSetTimer would change the list during this loop.
    system_set_timer(timer.window, timer.id, SystemInterval(timer.interval), timer.callback);
    timer.due = advanced + timer.interval;
  }
}

/// Takes a copy, since the tick may kill the timer.
void Fire(TTimer timer) {
  if (timer.callback != nullptr) {
    timer.callback(timer.window, WM_TIMER, timer.id, OnGetTickCount());
  } else {
    SendMessageA(timer.window, WM_TIMER, timer.id, 0);
  }
}

}  // namespace

void WatchTimers() {
  system_set_timer = RedirectImport("user32.dll", "SetTimer", &OnSetTimer);
  system_kill_timer = RedirectImport("user32.dll", "KillTimer", &OnKillTimer);
  system_tick_count = RedirectImport("kernel32.dll", "GetTickCount", &OnGetTickCount);
}

int LiveTimerCount() { return static_cast<int>(LiveTimers().size()); }

TManualTimers::TManualTimers() { SetManual(true); }

TManualTimers::~TManualTimers() { SetManual(false); }

void TManualTimers::Tick(int times) {
  for (int tick = 0; tick < times; ++tick) {
    // Goes through a copy, since a tick may set or kill timers. Timers killed by an earlier tick
    // are skipped by the check below, and new ones wait for the next round.
    for (const TTimer& timer : std::vector(LiveTimers())) {
      if (std::ranges::any_of(LiveTimers(), Named(timer.window, timer.id))) Fire(timer);
    }
  }
}

void TManualTimers::Advance(int milliseconds) {
  const DWORD end = advanced + milliseconds;
  while (true) {
    const auto next = std::ranges::min_element(LiveTimers(), {}, &TTimer::due);
    if (next == timers.end() || next->due > end) break;
    advanced = next->due;
    // Moved on before Fire, as the tick may change the list and leave `next` dangling. With an
    // interval of 100, Advance(250) from 0 ticks at 100 and 200 and leaves the timer due at 300.
    next->due += next->interval;
    Fire(*next);
  }
  advanced = end;
}

}  // namespace vux::test
