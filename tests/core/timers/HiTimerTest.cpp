/*
 * Runs the same timer tests in three modes: a worker that hands its ticks to the main thread, a
 * worker that calls the handler itself, and no worker at all. Handlers count into an atomic
 * because they may run on another thread, and the main thread pumps messages because synchronized
 * ticks arrive only that way. The remaining tests cover freeing during a tick and the interval
 * limits.
 */
#include <gtest/gtest.h>
#include <tests/support/Pump.h>
#include <vux/core/timers/VUXHiTimer.h>
#include <vux/platform/windowing/Application.h>

#include <atomic>

namespace vux {
namespace {

using namespace std::chrono_literals;

/// Long enough for several ticks of the timers here.
void PumpAWhile() {
  static_cast<void>(test::PumpUntil([] { return false; }, 60ms));
}

struct TMode {
  const char* name;
  bool use_thread;
  bool synchronize;
};

class HiTimer : public testing::TestWithParam<TMode> {
 protected:
  HiTimer() {
    timer->SetUseThread(GetParam().use_thread);
    timer->SetSynchronize(GetParam().synchronize);
    timer->SetEnabled(true);
  }

  std::atomic<int> ticks = 0;
  // Declared after ticks, so the timer is destroyed first and the counter outlives it.
  TOwned<TVUXHiTimer> timer = CreateOwned<TVUXHiTimer>(nullptr, 5);
};

TEST_P(HiTimer, TicksOnTheRightThreadUntilItIsFreed) {
  std::atomic<DWORD> thread = 0;
  timer->SetOnTimer([&](TObject*) {
    thread = GetCurrentThreadId();
    ++ticks;
  });
  ASSERT_TRUE(test::PumpUntil([&] { return ticks >= 3; }));
  EXPECT_EQ(thread == GetCurrentThreadId(), GetParam().synchronize);

  Sleep(30);  // a tick is now waiting for this thread
  timer.Reset();
  // Read only after the timer is gone, because a worker may go on counting until then.
  const int final_ticks = ticks;
  PumpAWhile();
  EXPECT_EQ(ticks, final_ticks);
}

TEST_P(HiTimer, AHandlerMayStopIt) {
  timer->SetOnTimer([&](TObject*) {
    // A synchronized handler runs on the main thread and may free the timer. On the worker it only
    // disables it, since freeing waits for a running tick.
    GetParam().synchronize ? timer.Reset() : timer->SetEnabled(false);
    ++ticks;
  });
  ASSERT_TRUE(test::PumpUntil([&] { return ticks > 0; }));
  PumpAWhile();
  EXPECT_EQ(ticks, 1);
}

TEST_P(HiTimer, AnErrorEndsAWorkerButNotTheTimer) {
  int reported = 0;
  Application().OnException = [&](TObject*, const Exception&) { ++reported; };
  timer->SetOnTimer([&](TObject*) {
    ++ticks;
    throw Exception("x");
  });
  ASSERT_TRUE(test::PumpUntil([&] { return ticks >= (GetParam().use_thread ? 1 : 2); }));
  PumpAWhile();
  // Without a worker each throwing tick is reported and the next one follows; with a worker the
  // first error ends the ticks unreported.
  EXPECT_EQ(reported, GetParam().use_thread ? 0 : ticks.load());
  EXPECT_EQ(ticks == 1, GetParam().use_thread);

  // A new interval gets a stopped worker ticking again. Without a worker the count has already
  // reached 2.
  timer->SetInterval(6);
  EXPECT_TRUE(test::PumpUntil([&] { return ticks >= 2; }));
}

INSTANTIATE_TEST_SUITE_P(Modes, HiTimer,
                         testing::Values(TMode{"Synchronized", true, true}, TMode{"OnWorker", true, false},
                                         TMode{"Multimedia", false, true}),
                         [](const auto& info) { return info.param.name; });

TEST(HiTimerWorker, FreeingWaitsForARunningTickEvenIfThatSendsAMessage) {
  std::atomic<int> stage = 0;
  const HWND window = Application().Handle();
  TOwned<TVUXHiTimer> timer = CreateOwned<TVUXHiTimer>(nullptr, 1);
  timer->SetSynchronize(false);
  timer->SetOnTimer([&](TObject*) {
    stage = 1;
    Sleep(50);
    // The window belongs to the main thread, so this call returns only when that thread answers
    // sent messages. If Reset waited without doing so, both threads would hang.
    SendMessageA(window, WM_NULL, 0, 0);
    stage = 2;
  });
  timer->SetEnabled(true);
  while (stage != 1) Sleep(1);
  timer.Reset();
  EXPECT_EQ(stage, 2);
}

TEST(HiTimerSettings, TheIntervalStaysWithinWhatTheSystemOffers) {
  const TOwned<TVUXHiTimer> timer = CreateOwned<TVUXHiTimer>();
  timer->SetInterval(0);
  EXPECT_EQ(timer->Interval(), timer->MinPeriod());
  timer->SetInterval(UINT32_MAX);
  EXPECT_EQ(timer->Interval(), timer->MaxPeriod());
}

}  // namespace
}  // namespace vux
