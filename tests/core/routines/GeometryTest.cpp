/*
 * Pins down the rounding and edge cases of the rectangle, point, bit, power and divisor routines
 * with worked numbers. The tests share no state. Where a routine writes into its argument, the
 * test compares that argument afterwards, and some reuse one that already holds a result to show
 * what a call replaces or leaves alone.
 */
#include <gtest/gtest.h>
#include <vux/core/routines/VUXGeometry.h>
#include <vux/core/routines/VUXNumbers.h>
#include <vux/platform/runtime/StringList.h>

namespace vux {
namespace {

TEST(Geometry, AffineRectKeepsProportions) {
  // The smaller scale wins and the result keeps the target's top left corner: 40 by 20 into 100 by
  // 100 scales by 2.5 to 100 by 50. In the next case 30 * 20 / 90 is 6.67, which rounds to 7.
  EXPECT_EQ(VUXAffineRect({5, 5, 45, 25}, {10, 10, 110, 110}), TRect(10, 10, 110, 60));
  EXPECT_EQ(VUXAffineRect({0, 0, 30, 90}, {0, 0, 100, 20}), TRect(0, 0, 7, 20));
}

TEST(Geometry, NoRectangleLiesInItself) {
  EXPECT_FALSE(VUXRectinRect({0, 0, 10, 10}, {0, 0, 10, 10}));
  EXPECT_TRUE(VUXRectinRect({0, 0, 9, 9}, {0, 0, 10, 10}));
}

TEST(Geometry, RotatedBoxesAndTextOrigins) {
  const struct {
    int angle;
    TRect box;
    int x;
  } cases[] = {
      {0, {5, 5, 105, 25}, 0},     {30, {0, 0, 96, 68}, 10},   {90, {0, 0, 20, 100}, 20}, {135, {0, 0, 84, 84}, 85},
      {180, {0, 0, 100, 20}, 100}, {270, {0, 0, 20, 100}, 80}, {300, {0, 0, 68, 96}, 33},
  };
  for (const auto& [angle, box, x] : cases) {
    TRect rect = Bounds(5, 5, 100, 20);
    // The rectangle is replaced by the extents of its rotated self, moved to (0, 0). Angle 0 is
    // the exception and keeps the position (5, 5) too.
    VUXCalcRotRect(rect, angle);
    EXPECT_EQ(rect, box) << angle;
    EXPECT_EQ(VUXRotatedXPos(angle, 100, 20), x) << angle;
  }
}

TEST(Geometry, MidpointRoundsTowardZero) {
  const TPoint points[] = {{0, 0}, {3, -3}};
  TPoint midpoint;
  VUXMidpoint(points, midpoint);
  EXPECT_EQ(midpoint, TPoint(1, -1));
  // Without points there is no midpoint, and the output keeps its former value.
  VUXMidpoint({}, midpoint);
  EXPECT_EQ(midpoint, TPoint(1, -1));
}

TEST(Geometry, AlignRectsPacksEachGroupInOrder) {
  using enum TVUXRectAlignment;
  TVUXAlignRect rects[] = {
      {raRight, 2, {0, 0, 20, 9}}, {raLeft, 7, {0, 0, 5, 9}},  {raCenter, 0, {0, 0, 21, 9}},
      {raLeft, 1, {0, 0, 12, 9}},  {raRight, 1, {0, 0, 8, 9}},
  };
  // The number after the alignment orders a group from left to right. Left: 12 wide at 10, then 5
  // wide at 22. Right, ending at 110: order 1 at 82, order 2 at 90. Centre: 10 + (100 - 21) / 2,
  // cut to 49.
  VUXAlignRects({10, 0, 110, 9}, rects);

  std::vector<int> lefts;
  for (const TVUXAlignRect& item : rects) lefts.push_back(item.Rect.left);
  EXPECT_EQ(lefts, (std::vector{90, 22, 49, 10, 82}));
  // The right edge is not moved along with the left one, so after the call it cannot be used to
  // work out the width.
  EXPECT_EQ(rects[0].Rect.right, 20);
}

TEST(Numbers, BitsBeyondTheByteDoNothing) {
  std::uint8_t value = 0;
  VUXSetBitUpTo(value, 2);
  VUXSetBit(value, 1, false);
  VUXSetBit(value, 4, false);
  VUXSetBit(value, 7, true);
  // A plain 32-bit shift on x86 takes its count modulo 32 and would turn 35 into bit 3. For the
  // same reason 32 below must not read bit 0, which is set.
  VUXSetBit(value, 35, true);
  EXPECT_EQ(value, 0b1000'0101);
  EXPECT_TRUE(VUXGetBit(value, 7));
  EXPECT_FALSE(VUXGetBit(value, 32));
}

TEST(Numbers, PowersWrap) {
  EXPECT_EQ(VUXExp(2, -1), 1);
  EXPECT_EQ(VUXExp(-3, 5), -243);
  EXPECT_EQ(VUXExp(2, 31), INT_MIN);
  EXPECT_EQ(VUXExp(2, 32), 0);
}

TEST(Numbers, DivisorsAscendWithoutRepeats) {
  const std::pair<int, const char*> cases[] = {
      {12, "1,2,3,4,6,12"}, {16, "1,2,4,8,16"}, {2, "1,2"}, {INT_MAX, "1,2147483647"}, {1, ""}, {-4, ""}};
  TStringList list;
  list.SetSorted(true);
  for (const auto& [number, divisors] : cases) {
    SCOPED_TRACE(number);
    // The list is reused, so each call has to drop the previous divisors. 16 meets 4 as both
    // factors yet lists it once, and INT_MAX would overflow an int counter squared past its root.
    // Numbers below 2 give an empty list.
    VUXGetDivider(list, number);
    EXPECT_EQ(list.CommaText(), divisors);
  }
}

}  // namespace
}  // namespace vux
