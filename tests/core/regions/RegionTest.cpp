/*
 * Covers regions from the bottom up: the builders for noses and bubbles, the frame painter, then
 * TVUXRegion itself and its saving. TVUXRegion works in two steps, where CreateRegion builds the
 * shape and SetRegion makes the window region from it and gives it to the control, if there is
 * one. The tests look at Rgn and WindowRgn between these steps because the two may differ. The
 * last tests write and read the component as text, including data with wrong sizes.
 */
#include <tests/support/FormTest.h>
#include <tests/support/Painting.h>
#include <vux/core/regions/VUXFormShape.h>
#include <vux/platform/graphics/Region.h>
#include <vux/platform/runtime/FormStreams.h>

namespace vux {
namespace {

using enum TVUXExtPos;
using enum TVUXRegionBorderStyle;
using enum TVUXRegionShape;

constexpr TPoint kTriangle[] = {{2, 3}, {30, 3}, {2, 20}};

// Wraps the properties in the text form of a component and reads them into an existing shape.
void Read(TVUXFormShape& shape, const std::string& properties) {
  ReadComponentText("object Shape: TVUXFormShape\n" + properties + "\nend", shape);
}

TEST(RegionBuilders, NosesLeaveEachCornerAlongTheirSide) {
  // Listed in the order of TVUXExtPos, two noses for each corner. The distances 10, 15 and 29
  // repeat and are only mirrored: at the far corner they give 100 - 10 = 90, 60 - 15 = 45 and 60 -
  // 29 = 31.
  const TEnumArray<TVUXExtPos, std::vector<TPoint>> expected = {
      std::vector<TPoint>{{0, 0}, {10, 15}, {10, 29}},    std::vector<TPoint>{{0, 0}, {15, 10}, {29, 10}},
      std::vector<TPoint>{{100, 0}, {85, 10}, {71, 10}},  std::vector<TPoint>{{100, 0}, {90, 15}, {90, 29}},
      std::vector<TPoint>{{100, 60}, {90, 45}, {90, 31}}, std::vector<TPoint>{{100, 60}, {85, 50}, {71, 50}},
      std::vector<TPoint>{{0, 60}, {15, 50}, {29, 50}},   std::vector<TPoint>{{0, 60}, {10, 45}, {10, 31}}};
  for (const TVUXExtPos pos : TSet<TVUXExtPos>::All()) {
    EXPECT_TRUE(std::ranges::equal(VUXCalcNose({0, 0, 100, 60}, 10, pos).points, expected[pos])) << EnumName(pos);
  }
}

TEST(RegionBuilders, BubblesGrowAlongAQuarterCircle) {
  const TRect rect(0, 0, 200, 150);
  const TVUXBubbles bubbles = VUXCalcBubbles(rect, 40, 4, epLeftTop);
  ASSERT_EQ(bubbles.circles.size(), 6u);
  EXPECT_EQ(bubbles.circles[2], TRect(4, 20, 12, 28));
  EXPECT_EQ(bubbles.circles[5], TRect(30, 30, 50, 50));
  // Mirrored, with the axes exchanged: 4 to 12 across becomes 150 - 12 = 138 to 146 down, and 20
  // to 28 down becomes 200 - 28 = 172 to 180 across.
  EXPECT_EQ(VUXCalcBubbles(rect, 40, 4, epBottomRight).circles[2], TRect(172, 138, 180, 146));

  EXPECT_FALSE(PtInRegion(VUXCreateThinkBubbleRgn(rect, 40, 4, epLeftTop).Get(), 0, 0));
  // With no bubbles only the body is left, 40 in from the corner.
  EXPECT_EQ(RegionBounds(VUXCreateThinkBubbleRgn(rect, 40, 0, epLeftTop).Get()), TRect(40, 40, 200, 150));
}

TEST(RegionFrames, ALoweredPushButtonEdgeHasThreeColours) {
  TBitmap bitmap(12, 12);
  VUXFrameRectRgn(bitmap.Canvas(), {0, 0, 10, 10}, {clRed, clGray, clBlack, rbLoweredpsb});
  EXPECT_EQ(test::PixelAt(bitmap, 5, 0), clGray);
  // Row 10 is already outside the rectangle, whose bottom is exclusive, so the bitmap is made
  // larger than the frame.
  EXPECT_EQ(test::PixelAt(bitmap, 5, 10), clBlack);
  EXPECT_EQ(test::PixelAt(bitmap, 9, 5), clRed);
}

TEST(Region, EveryShapeIsFramedUnlessItHasNoBorderAndLeavesTheClippingAlone) {
  TVUXRegion region;
  // The polygon shape needs points. The bitmap and user region shapes get no data and so have
  // nothing to frame.
  region.SetUserPolygonRgn(kTriangle);
  for (const TVUXRegionShape shape : TSet<TVUXRegionShape>::All()) {
    for (const TVUXRegionBorderStyle style : TSet<TVUXRegionBorderStyle>::All()) {
      SCOPED_TRACE(std::string(EnumName(shape)) + " " + std::string(EnumName(style)));
      region.SetShape(shape);
      region.Border().SetStyle(style);
      TBitmap bitmap(120, 90);
      region.PaintRegionShape(bitmap.Canvas(), bitmap.Rect());
      // An untouched bitmap is white all over, which must be so in just the cases listed and in no
      // other.
      EXPECT_EQ(test::CountPixels(bitmap, clWhite) == 120 * 90,
                style == rbNone || IsOneOf(shape, rsBitmap, rsUserRegion));
      // A clipping region left behind on the canvas would keep this fill from reaching every
      // pixel.
      bitmap.Canvas().FillRect(bitmap.Rect(), clRed);
      EXPECT_EQ(test::CountPixels(bitmap, clRed), 120 * 90);
    }
  }
}

TEST(Region, TheShadowFitsInsideTheRectangle) {
  TVUXRegion region;
  region.SetShape(rsRect);
  region.Border().SetStyle(rbNone);
  region.Shadow().SetStyle(TVUXShadowStyle::hssSolid);
  region.CreateRegion({0, 0, 100, 80});
  // The shape gives up 6 pixels at the right and bottom for its shadow, and the window region then
  // takes in both.
  EXPECT_EQ(RegionBounds(region.Rgn()), TRect(0, 0, 94, 74));
  region.SetRegion();
  EXPECT_EQ(RegionBounds(region.WindowRgn()), TRect(0, 0, 100, 80));

  TBitmap bitmap(100, 80);
  region.PaintRegionShape(bitmap.Canvas(), bitmap.Rect());
  // The shadow is as large as the shape but moved by 6, so the shape hides 88 by 68 of it: 6956 -
  // 5984 = 972 pixels remain visible.
  EXPECT_EQ(test::CountPixels(bitmap, clBtnShadow), 94 * 74 - 88 * 68);
}

class RegionWindowTest : public test::TFormTest {
 protected:
  // Gives SIMPLEREGION for one rectangle, NULLREGION for an empty region and ERROR for a window
  // that has none.
  int WindowRegionKind() {
    const TRegionHandle region = EmptyRegion();
    return GetWindowRgn(form->Handle(), region.Get());
  }
};

TEST_F(RegionWindowTest, AShapeWithoutDataLeavesTheWindowShapedEmpty) {
  TVUXRegion region;
  region.SetControl(form.Get());
  region.SetShape(rsRect);
  region.CreateRegion({0, 0, 50, 40});
  region.SetRegion();
  EXPECT_EQ(WindowRegionKind(), SIMPLEREGION);

  region.SetShape(rsBitmap);
  region.CreateRegion({0, 0, 50, 40});
  ASSERT_EQ(region.Rgn(), nullptr);
  // With no shape the window gets an empty region and not a null one. A null region would make the
  // whole window visible again.
  region.SetRegion();
  ASSERT_NE(region.WindowRgn(), nullptr);
  EXPECT_EQ(RegionBounds(region.WindowRgn()), TRect());
  EXPECT_EQ(WindowRegionKind(), NULLREGION);

  // Takes the region off the window as well, which is whole from here on.
  region.FreeRegion();
  EXPECT_EQ(region.WindowRgn(), nullptr);
  EXPECT_EQ(WindowRegionKind(), ERROR);
}

TEST(Region, AssignCopiesThePolygonAndNotifiesOnce) {
  TVUXRegion source;
  source.SetUserPolygonRgn(kTriangle);
  source.SetShape(rsPointList);
  TVUXRegion copy;
  int changes = 0;
  copy.OnChange = [&](TObject*) { ++changes; };
  copy.Assign(source);
  copy.Assign(copy);
  copy.SetRoundX(5);
  // Only the first Assign may notify. Assigning to itself, or setting the rounding of a shape that
  // has none, would make it 2.
  EXPECT_EQ(changes, 1);
  // An empty rectangle is enough, since the polygon comes from its own points.
  copy.CreateRegion({});
  EXPECT_TRUE(EqualRgn(copy.Rgn(), PolygonRegion(kTriangle).Get()));
  EXPECT_EQ(copy.Points().Count(), 3);
}

TEST(Region, ThePolygonAndTheMaskSurviveSavingEvenWithAWrongSize) {
  const auto source = CreateOwned<TVUXFormShape>();
  source->SetPolygonShape(kTriangle);
  TVUXRegionMask& mask = source->Region().Mask();
  mask.StoreRegion(PolygonRegion(kTriangle).Get());
  mask.SetBorderBmp(TBitmap(30, 20, TPixelFormat::pf24bit));
  mask.SetCompressed(true);
  // A size that does not match the stored region. Saving must not rely on it, or the text could
  // not be read back.
  mask.SetDataSize(1'000'000);

  const auto copy = CreateOwned<TVUXFormShape>();
  // The copy already has the same three points, so reading that appended instead of replacing
  // would leave six.
  copy->SetPolygonShape(kTriangle);
  ReadComponentText(ComponentToText(*source), *copy);
  EXPECT_TRUE(std::ranges::equal(copy->Region().Points().Points(), kTriangle));
  EXPECT_TRUE(EqualRgn(copy->Region().Mask().MakeRegion().Get(), PolygonRegion(kTriangle).Get()));
  EXPECT_TRUE(test::SamePixels(copy->Region().Mask().BorderBmp(), mask.BorderBmp()));
}

TEST(Region, DamagedMaskDataIsRefused) {
  // The text is 24 + 40 = 64 hex digits, which makes 32 bytes.
  const std::string header_of_one_rect = "200000000100000001000000" + std::string(40, '0');
  // In turn a negative size, one shorter than the data, one that matches the 32 bytes but leaves
  // none for a rectangle, and one far beyond what is there.
  for (const int size : {-1, 8, 32, 2'000'000'000}) {
    EXPECT_THROW(Read(*CreateOwned<TVUXFormShape>(), "Region.Mask.RegionDataSize = " + std::to_string(size) +
                                                         "\nRegion.Mask.RegionData = {" + header_of_one_rect + "}"),
                 EReadError)
        << size;
  }
}

}  // namespace
}  // namespace vux
