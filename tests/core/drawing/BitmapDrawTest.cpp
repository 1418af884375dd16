/*
 * Checks how bitmaps are placed, stretched, tiled, clipped and made transparent on a canvas, and
 * how relief and disabled pictures are derived from them. Sketch builds a bitmap from letters with
 * '/' between rows, and SketchOf turns the result back into such a string. Most drawing tests
 * compare that string; the first compares the rectangle that the call returns.
 */
#include <gtest/gtest.h>
#include <tests/support/Sketch.h>
#include <vux/core/drawing/VUXBitmapDraw.h>
#include <vux/core/drawing/VUXBitmaps.h>

namespace vux::test {
namespace {

using enum TVUXDrawFlag;

TEST(BitmapDraw, ReturnsTheAreaThatItCovers) {
  const TRect rect(10, 20, 110, 100);
  // The rectangle is 100 x 80. Centering halves the spare room toward zero: (100 - 103) / 2 is -1,
  // so the left edge is 9. Keeping the width scales 40 x 1 to 100 x 2.5, which becomes 2 high.
  // With both sides kept, 20 x 10 takes the smaller factor, 5, and covers 100 x 50. An empty
  // picture that is stretched or tiled still reports the whole rectangle.
  const struct {
    TVUXDrawFlags flags;
    TSize size;
    TRect covered;
  } cases[] = {
      {{}, {16, 16}, {10, 20, 26, 36}},
      {{dsfCenter}, {103, 15}, {9, 52, 112, 67}},
      {{dsfCenter, dsfStretch}, {20, 10}, rect},
      {{dsfStretch, dsfKeepWidth}, {40, 1}, {10, 20, 110, 22}},
      {{dsfStretch, dsfKeepHeight}, {20, 10}, {10, 20, 170, 100}},
      {{dsfStretch, dsfKeepWidth, dsfKeepHeight}, {20, 10}, {10, 20, 110, 70}},
      {{dsfStretch, dsfKeepWidth}, {0, 10}, rect},
      {{dsfStretch, dsfTile}, {30, 30}, rect},
      {{dsfTile}, {0, 0}, rect},
  };
  TBitmap target(1, 1);
  for (const auto& c : cases)
    EXPECT_EQ(VUXBmpDraw(target.Canvas(), rect, TBitmap(c.size), c.flags), c.covered) << c.flags.Bits();
  EXPECT_EQ(VUXBmpDraw(target.Canvas(), {5, 5, 5, 9}, TBitmap(2, 2), {}), TRect());
}

TEST(BitmapDraw, PlacesAndCombines) {
  // Tiles are drawn whole and run one past the edge: the rectangle spans pixels 1 to 4, yet three
  // tiles of two fill 1 to 6. Adding dsfClip cuts them back to the rectangle.
  const struct {
    TVUXDrawFlags flags;
    const char* picture;
  } cases[] = {
      {{}, "BFRBBBBB"},
      {{dsfCenter, dsfTransparent}, "BBFBBBBB"},
      {{dsfStretch, dsfTransparent}, "BFFBBBBB"},
      {{dsfTile}, "BFRFRFRB"},
      {{dsfTile, dsfClip}, "BFRFRBBB"},
      {{dsfTile, dsfTransparent}, "BFBFBFBB"},
      {{dsfBrushCopy, dsfTransparent}, "BRRBBBBB"},
      {{dsfMask}, "BFRBBBBB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "flags " << c.flags.Bits());
    TBitmap target = Sketch("BBBBBBBB");
    VUXBmpClipDraw(target.Canvas(), {1, 0, 5, 1}, Sketch("FR"), c.flags, {}, clRed);
    EXPECT_EQ(SketchOf(target), c.picture) << c.flags.Bits();
    EXPECT_EQ(target.Canvas().CopyMode(), SRCCOPY);
    EXPECT_EQ(target.Canvas().ClipRect(), target.Rect());
  }
}

TEST(BitmapDraw, ClipsInDeviceCoordinates) {
  TBitmap target(4, 1);
  {
    const TOriginShift control_at(target.Canvas().Handle(), {-1, 0});
    // Clip regions use device coordinates, hence the extra {-1, 0} that repeats the origin shift.
    // The tiles land on device pixels -1 to 2, and the clip ends before pixel 2. Without the
    // shift, the second tile's G would appear there.
    VUXBmpClipDraw(target.Canvas(), {0, 0, 3, 1}, Sketch("RG"), {dsfTile, dsfClip}, {-1, 0});
  }
  EXPECT_EQ(SketchOf(target), "GR..");
}

TEST(BitmapDraw, ManyTilesLieLikeFew) {
  const TBitmap tile = Sketch("RG#/B.F");
  TBitmap target(40, 30);
  VUXBmpDrawExt(target.Canvas(), {1, 1, 31, 21}, tile.Canvas(), {1, 0, 3, 2}, {dsfTile});
  TBitmap expected(40, 30);
  // The part taken from the tile is 2 x 2, so the reference area is one tile larger each way, like
  // the unclipped tiling.
  VUXFillTexture(expected.Canvas().Handle(), {1, 1, 33, 23}, Sketch("G#/.F"), {});
  EXPECT_EQ(SketchOf(target), SketchOf(expected));
}

TEST(BitmapDraw, MasksComeInPairsAndDrawFromAStrip) {
  TBitmap image;
  TBitmap mask;
  const TColor palette_relative_fuchsia = ToColor(clFuchsia | 0x02000000);
  VUXBmpCreateMasks(Sketch("RFF."), mask, image, palette_relative_fuchsia);
  // Transparent pixels become black in the image and white in the mask; opaque ones keep their
  // colour and are black in the mask.
  EXPECT_EQ(SketchOf(image) + SketchOf(mask), "R##.#..#");

  TBitmap target = Sketch("BBB");
  target.Canvas().Font().SetColor(clRed);
  target.Canvas().Brush().SetColor(clLime);
  VUXBmpDrawExt(target.Canvas(), target.Rect(), image.Canvas(), {2, 0, 4, 1}, {dsfMask}, clBlack, nullptr,
                &mask.Canvas());
  EXPECT_EQ(SketchOf(target), "B.B");
}

TEST(BitmapDraw, MaskBmpDrawLayersTwoPictures) {
  TBitmap upper = Sketch("RFF");
  TBitmap lower = Sketch("##G");
  TBitmap target = Sketch("BBB");
  // The upper picture wins, then the lower, then the target: R, #, B. The call also overwrites the
  // upper bitmap with its mask, so callers must not expect to reuse it.
  VUXMaskBmpDraw(target.Canvas(), target.Rect(), upper, lower, clFuchsia, clLime);
  EXPECT_EQ(SketchOf(target), "R#B");
  EXPECT_EQ(SketchOf(upper), "#..");
}

TEST(BitmapDraw, TextureKeepsItsPhaseAndPatternDarkens) {
  TBitmap target(6, 3);
  // The phase wraps round the 3 x 2 texture: 4 mod 3 starts at column 1 and row 1 comes first,
  // which gives F.#F. on top. The negative phase in the next call draws nothing.
  VUXFillTexture(target.Canvas().Handle(), {0, 0, 5, 3}, Sketch("RGB/#F."), {4, 1});
  VUXFillTexture(target.Canvas().Handle(), target.Rect(), Sketch("R"), {-1, 0});
  EXPECT_EQ(SketchOf(target), "F.#F../GBRGB./F.#F..");

  target = Sketch("FFFF");
  VUXFillPattern(target.Canvas().Handle(), {0, 0, 3, 1}, Sketch("RB"));
  EXPECT_EQ(SketchOf(target), "RBRF");
}

TEST(Bitmaps, ReliefLevelsFollowTheMeanBrightness) {
  TBitmap relief;
  VUXBmpCreateGrayscale(relief, Sketch("F.R#F"));
  // Red has a mean of 255 / 3 = 85 and falls to the shadow level, while fuchsia passes through
  // unchanged.
  EXPECT_EQ(SketchOf(relief), "F.s#F");
  VUXBmpCreateGrayscale(relief, Sketch("FF"));
  EXPECT_EQ(SketchOf(relief), "FF");
}

TEST(Bitmaps, DisabledStateEngravesTheBlackPixelsAlone) {
  // The background is the bottom left pixel, blue. Highlight ('.') one pixel right and down, shadow over it.
  const struct {
    const char* name;
    const char* picture;
    const char* engraved;
  } cases[] = {
      {"a black outline round a red centre", "###B/#R#B/###B/BBBB", "sssB/s.s./sss./B..."},
      {"no black ink", "RG.R/RRRR/G..G/BBBB", "BBBB/BBBB/BBBB/BBBB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The red centre at (1, 1) ends as highlight because the black pixel at (0, 0) throws it
    // there; where a black pixel lies itself, shadow covers the highlight.
    TBitmap target(4, 4);
    VUXBmpDrawDisabledState(target, Sketch(c.picture), 0, 0);
    EXPECT_EQ(SketchOf(target), c.engraved);
  }

  // A dark grey is not black, and the picture may be the target.
  TBitmap picture = Sketch("RB/BB");
  picture.Canvas().SetPixel(0, 0, RgbColor(0x20, 0x20, 0x20));
  VUXBmpDrawDisabledState(picture, picture, 0, 0);
  EXPECT_EQ(SketchOf(picture), "BB/BB");
}

}  // namespace
}  // namespace vux::test
