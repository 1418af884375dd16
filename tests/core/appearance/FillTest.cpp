/*
 * Fills small bitmaps in the various styles and tile modes and compares them pixel by pixel. One
 * TVUXFillObject often goes through several settings in a test, so later steps build on the
 * earlier ones. The colour passed to the fill calls, lime, marks what the style itself leaves
 * open. The last test covers notification and copying.
 */
#include <gtest/gtest.h>
#include <tests/support/Painting.h>
#include <tests/support/Sketch.h>
#include <vux/core/appearance/VUXFillObject.h>

namespace vux::test {
namespace {

using enum TVUXFillStyle;
using enum TVUXTileMode;

// The rectangle spans x = 1 to 6, so the first and last pixels must stay white. Worked through for
// tmNone: the two pixel bitmap RB sits at the right, x = 5, the offset of 1 moves it to 6, and so
// R shows while B is cut off. tmCenter ignores the offset: 1 + (6 - 2) / 2 = 3.
TEST(FillObject, EachStyleFillsExactlyItsRectangle) {
  const struct {
    TVUXFillStyle style;
    TVUXTileMode mode;
    bool painted;
    bool must_redraw;
    const char* sketch;
  } rows[] = {
      {sfNone, tmTile, false, true, "........"},        {sfBrush, tmTile, true, false, ".FFFFFF."},
      {sfBrushBitmap, tmTile, true, false, ".BRBRBR."}, {sfBitmap, tmNone, true, true, ".GGGGGR."},
      {sfBitmap, tmCenter, true, true, ".GGRBGG."},     {sfBitmap, tmStretch, true, true, ".RRRBBB."},
      {sfBitmap, tmTile, true, false, ".RBRBRB."},      {sfBitmapList, tmTile, false, false, ".GGGGGG."},
      {sfGradient, tmTile, true, true, ".BBB###."},
  };
  TVUXFillObject fill;
  fill.SetBitmap(Sketch("RB"));
  fill.Brush().SetColor(clFuchsia);
  fill.Gradient().SetStyle(TVUXGradientStyle::gstHorizontal);
  fill.Gradient().SetColorCount(2);
  fill.SetAlignment(TVUXAlignment::agTopRight);
  fill.SetOffsetX(1);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.sketch);
    fill.SetStyle(row.style);
    fill.SetTileMode(row.mode);
    TBitmap bitmap(8, 1);
    EXPECT_EQ(fill.ClipFill(bitmap.Canvas(), {1, 0, 7, 1}, clLime), row.painted);
    EXPECT_EQ(SketchOf(bitmap), row.sketch);
    EXPECT_EQ(fill.GetEmpty(), !row.painted);
    EXPECT_EQ(fill.GetMustRedraw(), row.must_redraw);
    // The canvas must come back without the pattern brush and with its full clipping area, or
    // later drawing on it would suffer.
    EXPECT_EQ(bitmap.Canvas().Brush().Bitmap(), nullptr);
    EXPECT_EQ(bitmap.Canvas().ClipRect(), bitmap.Rect());
  }
}

TEST(FillObject, CoversEverythingUnlessItSaysThatItIsTransparent) {
  TVUXFillObject fill;
  fill.SetBitmap(Sketch("R"));
  fill.Brush().SetColor(clRed);
  const auto expect_gaps = [&](bool gaps) {
    TBitmap bitmap(8, 8);
    fill.FillCanvas(bitmap.Canvas(), bitmap.Rect(), clLime);
    EXPECT_EQ(fill.GetTransparent(), gaps);
    EXPECT_EQ(CountPixels(bitmap, clWhite) > 0, gaps);
  };
  for (const bool inner : {true, false}) {
    // Clearing the options stops the colour from filling what the bitmap or the clear brush leaves
    // open, so gaps appear in the second round.
    if (!inner) fill.SetOptions({});
    fill.SetStyle(sfBitmap);
    fill.SetTileMode(tmCenter);
    expect_gaps(!inner);
    fill.SetStyle(sfBrush);
    fill.Brush().SetStyle(TBrushStyle::bsClear);
    expect_gaps(!inner);
    fill.Brush().SetStyle(inner ? TBrushStyle::bsCross : TBrushStyle::bsSolid);
    expect_gaps(false);
  }
}

TEST(FillObject, ClipsForAControlThatStartsLeftOfItsParent) {
  TVUXFillObject fill;
  fill.SetStyle(sfBrush);
  fill.Brush().SetColor(clRed);
  TBitmap bitmap(4, 1);
  {
    const TOriginShift shift(bitmap.Canvas().Handle(), {-2, -1});
    // The rectangle covers x = -2 to 1 of the bitmap, so two pixels show. The shift is passed
    // along because Windows keeps clipping regions in device units, which a moved origin does not
    // affect.
    fill.ClipFill(bitmap.Canvas(), {0, 0, 4, 2}, clLime, {-2, -1});
  }
  EXPECT_EQ(SketchOf(bitmap), "RR..");
}

TEST(FillObject, NotifiesOnlyOfWhatShowsAndCopiesEverythingAtOnce) {
  TVUXFillObject fill;
  int changes = 0;
  fill.OnChange = [&](TObject*) { ++changes; };
  fill.SetOffsetX(3);
  fill.SetListBitmap(Sketch("R"));
  // Neither the offset nor the list picture shows in the style the fill starts with, so neither
  // notifies.
  EXPECT_EQ(changes, 0);

  TVUXFillObject source;
  source.SetStyle(sfBitmap);
  source.SetTileMode(tmNone);
  source.SetBitmap(Sketch("B"));
  source.Brush().SetColor(clRed);
  source.SetAlignment(TVUXAlignment::agCenter);
  source.SetOffsetY(4);
  fill.Assign(source);
  fill.Assign(fill);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(SketchOf(*fill.GetBitmap()), "B");
  EXPECT_EQ(fill.Brush().Color(), clRed);
  EXPECT_EQ(fill.Alignment(), TVUXAlignment::agCenter);
  // The source's offset of 0 replaces the 3 set before: Assign also copies values that are at
  // their default.
  EXPECT_EQ(TPoint(fill.OffsetX(), fill.OffsetY()), TPoint(0, 4));

  fill.SetOffsetX(1);
  fill.Assign(TVUXShapeFill());
  // The offset shows now that a bitmap is placed with tmNone, so it notifies; the Assign adds the
  // fourth change. A shape fill has no offset, so the 1 stays.
  EXPECT_EQ(changes, 4);
  EXPECT_EQ(fill.GetSetStr(), "{Brush}");
  EXPECT_EQ(fill.OffsetX(), 1);
}

}  // namespace
}  // namespace vux::test
