/*
 * Runs a clock control on simulated time and checks its read-out, hands, alarm and stopwatch. The
 * fixture supplies both the current time and the timers, and Pass moves them together one tick at
 * a time, so a minute goes by at once and with the same result on each run.
 */
#include <tests/support/FormTest.h>
#include <tests/support/Timers.h>
#include <vux/controls/clock/VUXClock.h>
#include <vux/platform/runtime/FormStreams.h>

namespace vux {
namespace {

using enum TVUXClockMode;
using enum TVUXClockOption;

class ClockTest : public test::TFormTest {
 protected:
  // The time moves before the timers, so a tick sees the new second. Each step adds 1001 ms while
  // the timers advance 1000, so the time gains a millisecond per tick.
  void Pass(int seconds) {
    for (int i = 0; i < seconds; ++i) {
      now += EncodeTime(0, 0, 1, 1);
      timers.Advance(1000);
    }
  }

  test::TManualTimers timers;
  TDateTime now = EncodeDate(2001, 2, 3) + EncodeTime(14, 5, 9, 0);
  // Time source and timers are declared before the clock, so they are in place when it is created.
  TClockOverride time{[this] { return now; }};
  TVUXClock& clock = Add<TVUXClock>(Bounds(0, 0, 100, 100));
};

TEST_F(ClockTest, ReadOutFollowsOptionsAndSizesTheControl) {
  clock.SetDigitalOnly(true);
  EXPECT_EQ(clock.Width(), 8 * clock.Digital().GetWidth());
  clock.TimeOffset().SetMinutes(2);
  clock.SetOptions({coShowDigital, coOffset});
  EXPECT_EQ(clock.GetDigitalText(), "02:07:09 p");
  // These options show neither hands nor digits, and such a set is refused.
  EXPECT_THROW(clock.SetOptions({co24Hour}), Exception);
  clock.SetEnabled(false);
  EXPECT_EQ(clock.GetDigitalText(), "--- NA ---");
}

TEST_F(ClockTest, HandsMoveWithTheTicks) {
  clock.SecondHand().SetColor(clRed);
  Pass(6);
  const TBitmap shown = test::CaptureScreen(clock);
  // Nine seconds plus six make 15, so the hand points right from the centre at (50, 50) and ends
  // between columns 81 and 83.
  EXPECT_EQ(test::PixelAt(shown, 81, 50), clRed);
  EXPECT_NE(test::PixelAt(shown, 83, 50), clRed);
}

TEST_F(ClockTest, WiderSecondCircleRebuildsTheScale) {
  clock.SetStyle(TVUXClockStyle::csSimple);
  clock.SetOptions({coShowAnalog, co24Hour, coShowSecCircle});
  // The twelve o'clock mark runs from the radius (45) to four fifths of it.
  EXPECT_EQ(test::PixelAt(test::CaptureScreen(clock), 50, 10), clBlack);
  clock.SecondCircle().SetWidth(10);
  // Now the radius is 36 and the mark starts lower down, under the ring.
  EXPECT_NE(test::PixelAt(test::CaptureScreen(clock), 50, 10), clBlack);
  // The mark now runs from 50 - 36 = 14 down to about 21, so row 18 is on it and row 10 no longer
  // is.
  EXPECT_EQ(test::PixelAt(test::CaptureScreen(clock), 50, 18), clBlack);
}

TEST_F(ClockTest, CountdownRunsInRealTimeAndEndsInAnAlarm) {
  clock.SetOptions({coShowDigital, coEnableAlarm, coFixed});
  clock.SetRepeatAlarm(3);
  int alarms = 0;
  clock.OnAlarm = [&](TObject*) { ++alarms; };
  clock.CountdownInterval().SetSecond(5);
  EXPECT_THROW(clock.CountdownInterval().SetMinute(60), EConvertError);
  clock.StartCountdown();
  // The minute was 1 already, and the refused value of 60 must leave it so: 65 seconds in all.
  EXPECT_EQ(clock.GetDigitalText(), "C 00:01:05");
  Pass(64);
  EXPECT_EQ(alarms, 0);
  Pass(10);
  // The alarm sounds once at 65 seconds and then three more times.
  EXPECT_EQ(alarms, 4);
  EXPECT_EQ(clock.Mode(), cmNormal);
}

TEST_F(ClockTest, StoppedWatchKeepsItsTime) {
  clock.StartStpWatch();
  Pass(3);
  clock.SetMode(cmDate);
  Pass(2);
  clock.EndStpWatch();
  // Leaving the stopwatch mode stops the count, so the two later seconds are missing. Three ticks
  // of 1001 ms give 3 s and 3 ms.
  EXPECT_EQ(DecodeTime(clock.Stopwatch()), (TTimeParts{0, 0, 3, 3}));
}

TEST_F(ClockTest, KeepsReadOutPositionAndPlainHandsWhenSaved) {
  clock.SetOptions({coShowDigital});
  clock.SetDigitalPosX(7);
  // A hand with plain values must still reach the copy, whose constructor has already set up its
  // own hands.
  clock.HourHand().Assign(TVUXClockHand());
  const auto copy = CreateOwned<TVUXClock>();
  ReadComponentText(ComponentToText(clock), *copy);
  EXPECT_EQ(copy->DigitalPosX(), 7);
  EXPECT_EQ(copy->HourHand().Color(), clBlack);
  EXPECT_EQ(copy->HourHand().Thickness(), 2);
}

}  // namespace
}  // namespace vux
