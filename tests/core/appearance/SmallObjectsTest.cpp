/*
 * Checks three small objects through their setters and getters, mostly by counting OnChange calls.
 * A counter runs on through its whole test, so an expected total includes the notifications from
 * earlier steps.
 */
#include <gtest/gtest.h>
#include <vux/core/appearance/VUXPointList.h>
#include <vux/core/appearance/VUXShape.h>
#include <vux/core/appearance/VUXSmallBar.h>
#include <vux/platform/runtime/Exception.h>

namespace vux::test {
namespace {

TEST(Shape, TakesAnotherWithOneNotificationAndReportsItsParts) {
  TVUXShape source;
  source.Bevel().SetStyle(TVUXSimpleBevelStyle::sbInset);
  source.Brush().SetColor(clRed);
  source.Shadow().SetStyle(TVUXShadowStyle::hssTracing);
  source.SetShape(TVUXShapeType::stStar);
  source.SetRoundPercent(10);
  source.SetSquare(true);

  TVUXShape shape;
  EXPECT_EQ(shape.Shadow().GetSetStr(), "{solid, 6}");
  int changes = 0;
  shape.OnChange = [&](TObject*) { ++changes; };
  shape.Assign(source);
  // Assign replaces bevel, brush, shadow and plain values but notifies once. The three part
  // setters further down add one call each, hence 4.
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(shape.Bevel().GetSetStr(), "{Inset}");
  EXPECT_EQ(shape.Shadow().GetSetStr(), "{tracing, 6}");
  EXPECT_EQ(shape.Brush().Color(), clRed);
  EXPECT_EQ(shape.Shape(), TVUXShapeType::stStar);
  EXPECT_EQ(shape.RoundPercent(), 10);
  EXPECT_TRUE(shape.Square());

  shape.Bevel().SetWidth(5);
  shape.Brush().SetColor(clBlue);
  shape.Shadow().SetStyle(TVUXShadowStyle::hssNone);
  EXPECT_EQ(changes, 4);
  EXPECT_EQ(shape.Shadow().GetSetStr(), "{Disabled}");
}

TEST(SmallBar, SharesTheLengthAmongItsSegments) {
  using enum TVUXMeterDirection;
  TVUXSmallBar bar;
  bar.SetVSpace(1);
  EXPECT_EQ(bar.GetBarExtend(mdHorizontalReverse, 109, 50), 7);
  EXPECT_EQ(bar.GetBarExtend(mdVertical, 109, 50), 4);
  // The extent is not clamped at zero: a length of 5 gives -2. Only a bar count of 0 gets a plain
  // 0.
  EXPECT_EQ(bar.GetBarExtend(mdHorizontal, 5, 50), -2);
  bar.SetBarCount(0);
  EXPECT_EQ(bar.GetBarExtend(mdHorizontal, 100, 50), 0);
}

TEST(PointList, HoldsSixteenSignedBitsAndGuardsItsIndexes) {
  TVUXPointList list;
  list.AddPoint({-1, 7});
  // Coordinates saturate at the signed 16-bit limits instead of wrapping: 0x10005 becomes 32767,
  // where keeping only its low bits would give 5.
  list.AddPoint({0x10005, -40000});
  EXPECT_EQ(list.GetPoint(0), TPoint(-1, 7));
  EXPECT_EQ(list.GetPoint(1), TPoint(32767, -32768));
  list.PutPoint(0, {-32769, 32768});
  EXPECT_EQ(list.GetPoint(0), TPoint(-32768, 32767));

  // From here on a notification fails the test. Index 2 equals Count, so PutPoint does nothing and
  // GetPoint yields a default point, while DeletePoint throws. Cloning the list onto itself keeps
  // both points.
  list.OnChange = [](TObject*) { ADD_FAILURE(); };
  list.PutPoint(2, {1, 1});
  EXPECT_EQ(list.GetPoint(2), TPoint());
  EXPECT_THROW(list.GetPoint(-1), EListError);
  EXPECT_THROW(list.DeletePoint(2), EListError);
  list.Clone(&list);
  EXPECT_EQ(list.Count(), 2);
}

TEST(PointList, OnlyTheOutermostUpdateNotifies) {
  TVUXPointList source;
  source.AddPoint({1, 2});
  source.AddPoint({3, 4});
  TVUXPointList list;
  int changes = 0;
  list.OnChange = [&](TObject*) { ++changes; };
  source.Clone(&list);
  EXPECT_EQ(changes, 2);

  list.BeginUpdate();
  list.BeginUpdate();
  source.Clone(&list);
  // Updates nest here: this call closes only the inner one, so the count stays at 2 until the
  // second EndUpdate.
  list.EndUpdate(true);
  EXPECT_EQ(changes, 2);
  list.EndUpdate(true);
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(list.Count(), 2);
}

}  // namespace
}  // namespace vux::test
