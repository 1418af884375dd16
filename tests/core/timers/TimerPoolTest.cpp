/*
 * Drives timer pools with a clock advanced by hand, so that each expected log follows exactly from
 * the number of ticks. A pool serves all its items from a single window timer, and the application
 * owns such a pool from which it hands out idents. The tests cover the shared counter, refused
 * settings, handlers that free, throw or tick again, and what remains when the system refuses a
 * timer.
 */
#include <gtest/gtest.h>
#include <tests/support/Imports.h>
#include <tests/support/Timers.h>
#include <vux/core/application/VUXApplication.h>
#include <vux/core/timers/VUXPoolTimer.h>
#include <vux/core/timers/VUXTimerPool.h>
#include <vux/platform/runtime/FormStreams.h>
#include <vux/platform/windowing/Application.h>

namespace vux {
namespace {

/// Makes every SetTimer fail while it lives.
class TNoWindowTimers {
 public:
  // Keeps the function that was in place, so that the destructor can put it back.
  TNoWindowTimers() : saved_(test::RedirectImport("user32.dll", "SetTimer", &Refuse)) {}
  ~TNoWindowTimers() { test::RedirectImport("user32.dll", "SetTimer", saved_); }

 private:
  // Zero is how SetTimer reports failure.
  static UINT_PTR WINAPI Refuse(HWND, UINT_PTR, UINT, TIMERPROC) { return 0; }

  decltype(&SetTimer) saved_;
};

class TimerPool : public testing::Test {
 protected:
  TNotifyEvent Log(char mark) {
    return [this, mark](TObject*) { log += mark; };
  }

  test::TManualTimers timers;
  TOwned<TVUXTimerPool> pool = CreateOwned<TVUXTimerPool>(nullptr, 50);
  std::string log;
};

TEST_F(TimerPool, ItemsShareOneTickCounterThatEachAdditionRestarts) {
  pool->AddTimer(1, 50, Log('a'));
  pool->AddTimer(2, 150, Log('b'));
  timers.Advance(250);
  // 250 ms make five ticks of 50 ms. The first item fires on each, the second only on the third
  // tick, after the first item.
  EXPECT_EQ(log, "aaabaa");
  EXPECT_EQ(test::LiveTimerCount(), 1);

  pool->RemoveTimer(1);
  pool->AddTimerExt(3, 50, -1, false, Log('c'));
  log.clear();
  // After five ticks the second item would be due on the very next one. Adding an item, even a
  // disabled one, restarted the count, so it fires on the third.
  timers.Tick(2);
  EXPECT_EQ(log, "");
  timers.Tick();
  EXPECT_EQ(log, "b");

  pool->ClearTimers();
  EXPECT_EQ(test::LiveTimerCount(), 0);
}

TEST_F(TimerPool, RefusesUnfitIntervalsAndIdentsInUse) {
  pool->AddTimer(1, 100, nullptr);
  // Zero, less than the pool's 50 ms and a value that is no multiple of it.
  for (const std::uint16_t interval : {0, 25, 75}) {
    SCOPED_TRACE(testing::Message() << "interval " << interval);
    EXPECT_THROW(pool->AddTimer(2, interval, nullptr), Exception);
  }
  EXPECT_THROW(pool->AddTimer(1, 100, nullptr), Exception);
  EXPECT_EQ(pool->Count(), 1);

  TVUXTimerItem& item = *pool->GetTimer(1);
  // Unlike adding, setting an unfit interval doesn't throw: 75 is ignored, and 0 becomes the
  // pool's minimum.
  item.SetInterval(75);
  EXPECT_EQ(item.Interval(), 100);
  item.SetInterval(0);
  EXPECT_EQ(item.Interval(), 50);
  EXPECT_EQ(CreateOwned<TVUXTimerPool>(nullptr, 0)->MinInterval(), 1);
}

TEST_F(TimerPool, ACallCountEndsAnItemUntilItIsEnabledAgain) {
  pool->OnTimer = [&](TObject*, std::uint16_t ident, int counter) {
    // Packs both values into one number: 72 is the second call of item 7. Enabling the item again
    // starts its counter at 1.
    log += std::to_string(ident * 10 + counter) + ' ';
  };
  pool->AddTimerExt(7, 50, 2, true, nullptr);
  TVUXTimerItem& item = *pool->GetTimer(7);
  timers.Tick(4);
  item.SetEnabled(true);
  timers.Tick();
  EXPECT_EQ(log, "71 72 71 ");

  item.SetCallCount(0);
  item.SetEnabled(true);
  EXPECT_EQ(pool->ActiveTimers(), 0);
}

TEST_F(TimerPool, AHandlerMayFreeItsItemOrThePool) {
  pool->AddTimer(1, 50, [&](TObject*) { pool->RemoveTimer(1); });
  pool->AddTimer(2, 50, Log('a'));
  pool->AddTimer(3, 50, Log('b'));
  timers.Tick(2);
  // In the first tick item 1 removes itself, item 2 loses its turn and only "b" is logged; the
  // second tick adds "ab".
  EXPECT_EQ(log, "bab");

  pool->GetTimer(2)->OnTimer = [&](TObject*) { pool.Reset(); };
  timers.Tick();
  EXPECT_EQ(log, "bab");
  EXPECT_EQ(test::LiveTimerCount(), 0);
}

TEST_F(TimerPool, GoesOnAfterAnErrorAndDropsNestedTicks) {
  Application().OnException = [&](TObject* sender, const Exception& error) {
    EXPECT_EQ(sender, pool.Get());
    log += error.what();
  };
  pool->AddTimer(1, 50, [&](TObject*) {
    // A tick from inside a handler must be dropped, or this one would call itself without end.
    timers.Tick();
    throw Exception("x");
  });
  timers.Tick(2);
  EXPECT_EQ(log, "xx");
}

TEST_F(TimerPool, MinIntervalIsSetByLoadingOrDesigningOnly) {
  pool->SetMinInterval(20);
  EXPECT_EQ(pool->MinInterval(), 50);
  ReadComponentText("object TVUXTimerPool MinInterval = 30 end", *pool);
  EXPECT_EQ(pool->MinInterval(), 30);

  pool->SetDesigning(true);
  pool->SetMinInterval(20);
  // The interval of 20 is accepted because the designed pool took the new minimum, yet no window
  // timer runs at design time.
  pool->AddTimer(1, 20, nullptr);
  EXPECT_EQ(test::LiveTimerCount(), 0);
}

TEST_F(TimerPool, TheApplicationHandsOutTheLowestOf250Idents) {
  TVUXApplication& application = VUXApplication();
  EXPECT_THROW(application.AddTimer(75, nullptr), Exception);
  for (int ident = 0xFD01; ident <= 0xFDFA; ++ident) ASSERT_EQ(application.AddTimer(50, nullptr), ident);
  EXPECT_EQ(application.AddTimer(50, nullptr), 0);
  EXPECT_THROW(TVUXPoolTimer(nullptr).Start(50), EOutOfResources);

  // Four of these lie outside the range from 0xFD01 to 0xFDFA and are ignored, which leaves 248 of
  // 250. The next ident is the lowest free one, not the one freed first.
  for (const std::uint16_t ident : {0, 0xFD00, 0xFDFB, 0xFFFF, 0xFD09, 0xFD05}) application.RemoveTimer(ident);
  EXPECT_EQ(application.TimerPool().Count(), 248);
  EXPECT_EQ(application.AddTimer(50, nullptr), 0xFD05);
}

TEST_F(TimerPool, AnApplicationTimerWithoutAWindowTimerLeavesNoItemBehind) {
  TVUXApplication& application = VUXApplication();
  {
    const TNoWindowTimers refused;
    EXPECT_THROW(application.AddTimer(50, nullptr), EOutOfResources);
    EXPECT_THROW(application.AddTimerExt(50, 3, true, nullptr), EOutOfResources);
  }
  EXPECT_EQ(application.TimerPool().Count(), 0);
  // Getting the first ident shows that the failed calls hold none.
  EXPECT_EQ(application.AddTimer(50, nullptr), 0xFD01);
}

TEST_F(TimerPool, APoolTimerRoundsUpAndGivesItsItemBack) {
  {
    TVUXPoolTimer timer(Log('a'));
    timer.Start(500);
    // Starting again replaces the 500 ms. The 51 ms round up to 100, so 400 ms give four calls.
    timer.Start(51);
    timers.Advance(400);
    EXPECT_EQ(log, "aaaa");
  }
  EXPECT_EQ(VUXApplication().TimerPool().Count(), 0);
}

}  // namespace
}  // namespace vux
