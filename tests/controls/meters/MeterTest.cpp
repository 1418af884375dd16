/*
 * Tests a progress meter that holds its state twice, as a percentage and as a value in a user
 * range, and keeps both in step. Setting one recomputes the other, also while a form is loaded or
 * the ends are swapped. The drawing tests record when painting happens and how many segments light
 * up.
 */
#include <tests/support/FormTest.h>
#include <vux/controls/meters/VUXProgress.h>
#include <vux/platform/runtime/FormStreams.h>

namespace vux {
namespace {

using enum TVUXProgressStyle;
using MeterTest = test::TFormTest;

TEST_F(MeterTest, KeepsPercentAndUserValueInStep) {
  auto& meter = Add<TVUXProgress>();
  meter.SetMaxValue(200);
  meter.SetUserValue(150);
  // 150 in the range 0 to 200 is 75 percent.
  EXPECT_EQ(meter.Position(), 75);
  meter.Add(30);
  // Add counts in percent: 75 + 30 = 105 is cut to 100, which is 200 in user terms.
  EXPECT_EQ(meter.UserValue(), 200);
  meter.SetMaxValue(-10);
  // A maximum below the minimum swaps the ends, so 0 and -10 become the range -10 to 0.
  EXPECT_EQ(std::tuple(meter.MinValue(), meter.MaxValue(), meter.UserValue()), std::tuple(-10, 0, 0));
  meter.SetMinValue(INT_MIN);
  meter.SetMaxValue(INT_MAX);
  meter.SetPosition(75);
  // The span of this range exceeds an int, so the sum needs wider arithmetic: three quarters of
  // 2^32 - 1 above -2^31, rounded down, is 2^30 - 1.
  EXPECT_EQ(meter.UserValue(), (1 << 30) - 1);
}

TEST_F(MeterTest, LoadsANegativeRange) {
  const auto meter = CreateOwned<TVUXProgress>();
  // MaxValue arrives while the minimum is still 0. Swapping the ends at that moment would spoil
  // the range, so they may be compared only once loading is done.
  ReadComponentText("object M: TVUXProgress MaxValue = -10 MinValue = -20 Position = 50 UserValue = -15 end", *meter);
  EXPECT_EQ(std::tuple(meter->MinValue(), meter->MaxValue(), meter->Position(), meter->UserValue()),
            std::tuple(-20, -10, 50, -15));
}

TEST_F(MeterTest, DrawsAtOnceWhenItHasMovedByDeltaOrReachedAnEnd) {
  auto& meter = Add<TVUXProgress>(Bounds(0, 0, 102, 20));
  meter.SetStyle(pgOwnerDraw);
  meter.SetDelta(5);
  std::vector<int> lengths;
  meter.OnPaint = [&](TObject*, TCanvas&, const TRect& bar, const TRect&, const TRect&) {
    lengths.push_back(bar.Width());
  };
  // 13 is 3 away from the last drawn 10 and is skipped, while 15 is 5 away and is drawn. 100 is
  // drawn although it is just 2 past 98, because it is an end.
  for (const int position : {10, 13, 15, 98, 100}) meter.SetPosition(position);
  meter.Hide();
  meter.SetPosition(50);
  EXPECT_EQ(lengths, (std::vector{10, 15, 98, 100}));
}

TEST_F(MeterTest, LightsWholeSegmentsAndSettlesOnASize) {
  auto& meter = Add<TVUXProgress>(Bounds(0, 0, 102, 20));
  meter.SetPosition(45);
  // At 45 percent four whole segments of 7 by 12 pixels are lit, with no partial one.
  EXPECT_EQ(test::CountPixels(test::CaptureScreen(meter), clNavy), 4 * 7 * 12);
  EXPECT_EQ(meter.Width(), 105);

  meter.SmallBar().SetBarCount(2);
  test::Pump();
  const int width = meter.Width();
  meter.Repaint();
  // The width has to settle after one adjustment; otherwise each repaint would resize the meter
  // again.
  EXPECT_EQ(meter.Width(), width);
  meter.SmallBar().SetBarCount(0);
  EXPECT_EQ(test::CountPixels(test::CaptureScreen(meter), clNavy), 0);
}

}  // namespace
}  // namespace vux
