/*
 * Paints bevels onto a small white square and reads one row of it as letters, which shows the
 * lines and bands of both sides at once. The colours are set so that light is R, shadow is B and
 * the border band is G. Further tests cover how the two styles depend on each other, when a change
 * is notified, and when the bevel asks for a new window.
 */
#include <gtest/gtest.h>
#include <tests/support/Sketch.h>
#include <vux/core/appearance/VUXBevel.h>

namespace vux::test {
namespace {

using enum TVUXBevelMode;
using enum TVUXBevelStyle;

/// The middle row of a square that the bevel has painted.
std::string MiddleRow(const TVUXBevel& bevel, bool transparent) {
  constexpr int kSide = 12;
  TBitmap bitmap(kSide, kSide);
  EXPECT_EQ(bevel.PaintBevel(bitmap.Canvas(), bitmap.Rect(), transparent), bevel.ClientRect(bitmap.Rect()));
  // A row of the sketch takes 12 letters and a separator, so row 6 starts at 6 * 13 = 78.
  return SketchOf(bitmap).substr(kSide / 2 * (kSide + 1), kSide);
}

TEST(Bevel, PaintsItsLinesAndBandsFromTheOutsideIn) {
  TVUXBevel bevel;
  bevel.SetLightColor(clRed);
  bevel.SetShadowColor(clBlue);
  bevel.SetBorderColor(clLime);
  EXPECT_EQ(MiddleRow(bevel, false), "............");

  bevel.SetStyleOuter(bvRaised);
  bevel.SetBorderWidth(1);
  bevel.SetStyleInner(bvFrameLowered);
  bevel.SetBorderInnerWidth(1);
  // From the left: the raised line R, the border G, the lowered frame B and R, the inner border G.
  // That is five pixels a side, which leaves two of the twelve blank. When transparent, the two G
  // bands stay unpainted.
  EXPECT_EQ(MiddleRow(bevel, false), "RGBRG..GBRGB");
  EXPECT_EQ(MiddleRow(bevel, true), "R.BR....BR.B");

  bevel.SetStyleInner(bvShadow);
  bevel.SetWidthOuter(3);
  // The shadow makes the sides unequal: two pixels on the left, five on the right with the shadow
  // three wide, and five blank ones between.
  EXPECT_EQ(MiddleRow(bevel, false), "RG.....GRBBB");
  EXPECT_EQ(bevel.BevelExtendRB(), 5);

  bevel.SetMode(bmEdge);
  bevel.SetBorderSides({TVUXFrameSide::fsLeft});
  // With just the left side on, the right one still keeps its two pixels free outside the border
  // band. With no sides, the band moves to the outermost pixel.
  EXPECT_EQ(MiddleRow(bevel, false), "s.G......G..");
  bevel.SetBorderSides({});
  EXPECT_EQ(MiddleRow(bevel, false), "G..........G");

  bevel.SetMode(bmStandard);
  EXPECT_EQ(MiddleRow(bevel, false), "sG........G.");
  bevel.SetMode(bmWindows);
  EXPECT_EQ(MiddleRow(bevel, false), "s?G......G..");
  bevel.SetWindowBorder(true);
  EXPECT_EQ(MiddleRow(bevel, false), "............");
}

TEST(Bevel, HasAShadowOnBothLinesOrOnNeither) {
  TVUXBevel bevel;
  bevel.SetStyleOuter(bvShadow);
  EXPECT_EQ(bevel.StyleInner(), bvShadow);
  bevel.SetStyleInner(bvRaised);
  // A shadow cannot stay on one line alone, so giving the inner line another style clears the
  // outer one.
  EXPECT_EQ(bevel.StyleOuter(), bvNone);
  EXPECT_EQ(bevel.StyleInner(), bvRaised);
}

TEST(Bevel, AStandardStyleThatDoesNotShowNotifiesNobody) {
  TVUXBevel bevel;
  std::vector<int> extents;
  // The handler reads the extent, so the new value must be in place before the change is notified.
  bevel.OnChange = [&](TObject*) { extents.push_back(bevel.BevelExtend()); };
  bevel.SetStandardStyle(TVUXBorderStyle::lsRaised);
  bevel.SetMode(bmStandard);
  bevel.SetStandardStyle(TVUXBorderStyle::lsSingle);
  EXPECT_EQ(extents, (std::vector{2, 1}));
}

TEST(Bevel, AsksForANewWindowWhenTheWindowsBorderComesOrGoes) {
  TVUXBevel bevel;
  bevel.SetWindowBorder(true);
  bevel.SetMode(bmEdge);
  EXPECT_FALSE(bevel.GetRecreateWnd());
  bevel.SetMode(bmWindows);
  EXPECT_TRUE(bevel.GetRecreateWnd());
  // Asking again in bmWindows does not use up the answer, but after the Assign below it is true
  // once and then false. WindowBorder itself is not taken over by Assign, in either direction.
  EXPECT_TRUE(bevel.GetRecreateWnd());

  TVUXBevel plain;
  bevel.Assign(plain);
  EXPECT_TRUE(bevel.WindowBorder());
  EXPECT_TRUE(bevel.GetRecreateWnd());
  EXPECT_FALSE(bevel.GetRecreateWnd());
  plain.Assign(bevel);
  EXPECT_FALSE(plain.WindowBorder());
}

}  // namespace
}  // namespace vux::test
