/*
 * Follows a glyph from its source bitmap, a strip of pictures side by side, to the picture shown
 * for each button state. States without a picture of their own borrow or derive one, which the
 * tests read back with GetStateBitmap or by drawing on a coloured ground. Finished pictures are
 * kept in a cache shared by all glyphs through the global VUXGlyphCache. That cache appears on
 * demand and goes away with its last user, so the final test depends on no other glyph being
 * alive.
 */
#include <gtest/gtest.h>
#include <tests/support/Look.h>
#include <tests/support/Painting.h>
#include <tests/support/Sketch.h>
#include <vux/core/appearance/VUXButtonLayout.h>
#include <vux/core/glyphs/VUXGlyph.h>
#include <vux/core/glyphs/VUXGlyphCache.h>

namespace vux::test {
namespace {

using enum TVUXButtonState;

/// The top left pixel of every state's picture.
std::string FirstPixels(TVUXGlyph& glyph) {
  std::string pixels;
  for (const TVUXButtonState state : TSet<TVUXButtonState>::All()) {
    TBitmap picture;
    glyph.GetStateBitmap(state, picture);
    pixels += SketchOf(picture).front();
  }
  return pixels;
}

TEST(Glyph, CountsTheSquaresOfANewBitmap) {
  TVUXGlyph glyph;
  std::vector<int> counts;
  // Records the count at the time of each notification, which also proves that every new bitmap
  // notifies once.
  glyph.OnChange = [&](TObject*) { counts.push_back(glyph.NumGlyphs()); };
  for (const int width : {64, 50, 96}) glyph.SetGlyph(TBitmap(width, 16));
  // 64 by 16 holds 4 squares. 50 is no multiple of 16, so the 4 stays, and 96 would make 6
  // squares, which is taken as a single picture.
  EXPECT_EQ(counts, (std::vector{4, 4, 1}));
}

TEST(Glyph, OtherPicturesStandInForTheMissingOnes) {
  TVUXGlyph glyph;
  // Three pictures of 2 by 2, told apart by their first pixel.
  glyph.SetGlyph(Sketch("R.G.B./......"));
  EXPECT_EQ(FirstPixels(glyph), "RGBRRRRGR");
  glyph.SetStyle(TVUXGlyphStyle::gsExplorer);
  // The first state is left out of this comparison. The lines below show that this style takes the
  // colour out of the up picture and keeps it under the mouse.
  EXPECT_EQ(FirstPixels(glyph).substr(1), "GBBBBRGB");

  glyph.SetGlyph(Sketch("FFF/FRF/FFF"));
  TBitmap picture;
  glyph.GetStateBitmap(bsUp, picture);
  EXPECT_EQ(CountPixels(picture, clRed), 0);
  glyph.GetStateBitmap(bsMouseOver, picture);
  EXPECT_EQ(CountPixels(picture, clRed), 1);
}

TEST(Glyph, IsDrawnWithoutItsBackground) {
  TVUXGlyph glyph;
  const auto drawn = [&](TVUXButtonState state) {
    TBitmap bitmap(9, 9);
    bitmap.Canvas().FillRect(bitmap.Rect(), clBlue);
    glyph.DrawButtonGlyphAndText(bitmap.Canvas(), "", nullptr, bitmap.Rect(), state, TVUXButtonLayout(), {}, false, 0);
    std::string pixels = SketchOf(bitmap);
    // Removes the blue ground and the row separators, so only pixels painted by the glyph remain.
    std::erase_if(pixels, [](char pixel) { return pixel == 'B' || pixel == '/'; });
    return pixels;
  };
  EXPECT_EQ(drawn(bsUp), "");
  glyph.SetGlyph(Sketch("FFF/F#F/FFF"));
  EXPECT_EQ(drawn(bsDown), "#");
  EXPECT_EQ(drawn(bsDisabledDown), "s.");
  // Changes the bitmap in place after it has been drawn. The next drawing must show the red and
  // not a picture kept from before.
  glyph.Glyph().Canvas().SetPixel(1, 1, clRed);
  EXPECT_EQ(drawn(bsDown), "R");
  // A bitmap 3 wide split into 4 pictures leaves each with no width.
  glyph.SetNumGlyphs(4);
  EXPECT_EQ(drawn(bsUp), "") << "narrower than its number of pictures";
}

TEST(Glyph, EngravesItsDisabledPictureInTheSystemColoursOfNow) {
  TVUXGlyph glyph;
  glyph.SetGlyph(Sketch("FFF/F#F/FFF"));
  TBitmap picture;
  glyph.GetStateBitmap(bsDisabledUp, picture);
  ASSERT_EQ(CountPixels(picture, clBtnShadow), 1);

  // The system colour changes after the first picture was made. A kept picture would still hold
  // the old shade, and the count would drop to 0.
  const TSystemColorChange change(COLOR_BTNSHADOW, RGB(10, 20, 30));
  glyph.GetStateBitmap(bsDisabledUp, picture);
  EXPECT_EQ(CountPixels(picture, clBtnShadow), 1);
}

TEST(Glyph, SharesOneStripWhoseSlotsAreReused) {
  {
    TVUXGlyph first;
    TVUXGlyph second;
    { const TVUXGlyph passing; }
    // Glyphs alone do not create the cache; it appears once a picture is needed.
    EXPECT_EQ(VUXGlyphCache, nullptr);

    first.SetGlyph(TBitmap(16, 16));
    second.SetGlyph(TBitmap(32, 16));
    EXPECT_EQ(first.GetButtonGlyph(bsUp), 0);
    EXPECT_EQ(second.GetButtonGlyph(bsUp), 1);
    // The drag state shares the up picture, so it takes no new slot.
    EXPECT_EQ(second.GetButtonGlyph(bsDragOver), 1);
    // A new style makes the old pictures useless, so the first glyph gives up slot 0 and the
    // second takes it for its disabled picture.
    first.SetStyle(TVUXGlyphStyle::gsExplorer);
    EXPECT_EQ(second.GetButtonGlyph(bsDisabledDown), 0);
    EXPECT_EQ(VUXGlyphCache->GetList(16, 16).Count(), 2);
    // The first glyph holds nothing since its style changed, so releasing the second one's slots
    // empties the cache.
    second.Init();
    EXPECT_TRUE(VUXGlyphCache->Empty());
    EXPECT_EQ(first.GetButtonGlyph(bsUp), 0);
  }
  EXPECT_EQ(VUXGlyphCache, nullptr);
}

}  // namespace
}  // namespace vux::test
