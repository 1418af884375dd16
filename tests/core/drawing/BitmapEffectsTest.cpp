/*
 * Checks pixel effects that read a rectangle of a source bitmap and write it to a point in a
 * target. The effects share one signature, TEffect, so tables can run them alike, and Brightness
 * binds its extra value to fit. The tests look at channel arithmetic, at rectangles that reach
 * outside either bitmap, and at source and target being the same object. Blending takes two
 * sources and is tested apart, against a plain formula.
 */
#include <gtest/gtest.h>
#include <tests/support/Sketch.h>
#include <vux/core/drawing/VUXBitmapEffects.h>

namespace vux::test {
namespace {

using TEffect = std::function<void(const TBitmap&, const TRect&, TBitmap&, TPoint)>;

/// Wide enough for both the whole blocks of a row and its rest.
TBitmap Plain(TColor color, TPixelFormat format = TPixelFormat::pf24bit) {
  TBitmap bitmap(7, 1, format);
  bitmap.Canvas().FillRect(bitmap.Rect(), color);
  return bitmap;
}

TEffect Brightness(int value) {
  return [value](const TBitmap& source, const TRect& rect, TBitmap& target, TPoint at) {
    VUXBMPBrightness(source, rect, target, at, value);
  };
}

TEST(BitmapEffects, ComputeEachChannel) {
  // Channels are computed one by one and held within 0 to 255: brightening 250 by 10 stops at 255,
  // and darkening 15 by 20 stops at 0. In the grey case the rounded shares add up as 4 + 59 + 28 =
  // 91.
  const struct {
    const char* name;
    TEffect effect;
    TColor result;
  } cases[] = {
      {"grey", VUXBMPGrayScale, RgbColor(91, 91, 91)},  // 4.5 goes to 4, and 27.5 to 28
      {"inverted", VUXBMPInvert, RgbColor(240, 155, 5)},
      {"brighter by 10", Brightness(10), RgbColor(25, 110, 255)},
      {"darker by 20", Brightness(-20), RgbColor(0, 80, 230)},
      {"darker by 300", Brightness(-300), clBlack},
      {"brighter by 300", Brightness(300), clWhite},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TBitmap bitmap = Plain(RgbColor(15, 100, 250), TPixelFormat::pfDevice);
    c.effect(bitmap, bitmap.Rect(), bitmap, {});
    EXPECT_EQ(bitmap.Canvas().Pixel(0, 0), c.result);
    EXPECT_EQ(bitmap.Canvas().Pixel(6, 0), c.result);
  }
}

TEST(BitmapEffects, SkipWhatLiesOutsideAndMayOverlap) {
  // Mirroring uses the full rectangle, and pixels that fall outside are skipped afterwards. For
  // columns 1 to 3 of RGB, target pixel 0 would come from the missing column 3 and keeps its R,
  // then B and G follow. In the Brightness(0) row, starting at -5 and landing at -4 puts source
  // pixel (0, 0) at (1, 1). Clipping first would change these offsets.
  const struct {
    const char* name;
    TEffect effect;
    TRect rect;
    TPoint at;
    const char* picture;
  } cases[] = {
      {"mirrored left to right", VUXBMPFlipVertical, {0, 0, 3, 3}, {}, "BGR/F.#/s##"},
      {"upside down", VUXBMPFlipHorizonzal, {0, 0, 3, 3}, {}, "##s/#.F/RGB"},
      {"mirrored past the right", VUXBMPFlipVertical, {1, 0, 4, 1}, {}, "RBG/#.F/##s"},
      {"mirrored to the right", VUXBMPFlipVertical, {0, 0, 3, 1}, {1, 0}, "RBG/#.F/##s"},
      {"upside down from above", VUXBMPFlipHorizonzal, {0, -1, 1, 2}, {2, 1}, "RGB/#.#/##R"},
      {"moved up and left", Brightness(0), {-5, -5, 50, 50}, {-4, -4}, "RGB/#RG/##."},
      {"inverted outside", VUXBMPInvert, {3, 0, 9, 9}, {}, "RGB/#.F/##s"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TBitmap source = Sketch("RGB/#.F/##s");
    TBitmap apart(source);
    TBitmap in_place(source);
    c.effect(source, c.rect, apart, c.at);
    // Source and target overlap here, so a pixel must be read before it is overwritten for the
    // result to match the separate target.
    c.effect(in_place, c.rect, in_place, c.at);
    EXPECT_EQ(SketchOf(apart), c.picture);
    EXPECT_EQ(SketchOf(in_place), c.picture);
    EXPECT_EQ(SketchOf(source), "RGB/#.F/##s");
  }
}

TEST(BitmapEffects, FlipsVeryWideRows) {
  TBitmap bitmap(12000, 2);
  bitmap.Canvas().SetPixel(11999, 0, clRed);
  VUXBMPFlipHorizonzal(bitmap, bitmap.Rect(), bitmap, {});
  // The last pixel of the row is the one checked, so a flip that moved just the start of a long
  // row would fail.
  EXPECT_EQ(bitmap.Canvas().Pixel(11999, 1), clRed);
}

TEST(BitmapEffects, BrightnessLeavesTheTargetAloneAtTheExceptedColor) {
  TBitmap target = Sketch("BB");
  // The excepted fuchsia is not copied either: the target keeps its own blue there.
  VUXBmpBrightnessEC(Sketch("RF"), target.Rect(), target, {}, -255, clFuchsia);
  EXPECT_EQ(SketchOf(target), "#B");
}

TEST(BitmapEffects, BlendRoundsHalvesToEvenAndInsistsOn24Bits) {
  TBitmap target = Plain(clRed);
  // The second source starts at column 5 of 7, so two pixels remain, and they land on target
  // pixels 1 and 2. White over black at half is 127.5, which rounds to 128. The other way round
  // the change is -127.5, rounded to -128, and 255 - 128 leaves 127.
  VUXBMPAlphaBlend(Plain(clWhite), Plain(clBlack), {0, 0, 9, 9}, {5, 0}, target, 0.5F, {1, 0});
  EXPECT_EQ(target.Canvas().Pixel(2, 0), RgbColor(128, 128, 128));
  EXPECT_EQ(target.Canvas().Pixel(3, 0), clRed);
  VUXBMPAlphaBlend(Plain(clBlack), Plain(clWhite), target.Rect(), {}, target, 0.5F, {});
  EXPECT_EQ(target.Canvas().Pixel(0, 0), RgbColor(127, 127, 127));

  TBitmap deep = Plain(clRed, TPixelFormat::pf32bit);
  try {
    VUXBMPAlphaBlend(target, deep, target.Rect(), {}, deep, 1, {});
    ADD_FAILURE() << "32 bits were accepted";
  } catch (const EVUXWrongPixelFormat& error) {
    EXPECT_EQ(error.Message(), "Wrong PixelFormat in Source 2 bitmap!");
  }
}

/// Every share, the fast ones and those that fall back on a table, moves each channel by its difference times the
/// share, rounded halves to even, in whole blocks of a row and in its rest.
TEST(BitmapEffects, BlendMovesEveryChannelByItsRoundedShare) {
  // A row has 203 * 3 = 609 bytes, one more than a multiple of 32, so blocks of up to 32 bytes
  // leave a rest.
  constexpr int kWidth = 203;
  std::uint32_t random = 12345;
  const auto fill = [&](TBitmap& bitmap) {
    const auto rows = bitmap.Rows<TPixel24>();
    for (int y = 0; y < rows.Height(); ++y) {
      for (std::uint8_t& channel : std::span(reinterpret_cast<std::uint8_t*>(rows[y].data()), rows[y].size_bytes())) {
        random = random * 1103515245 + 12345;
        // The low bits of such a generator repeat quickly, so a higher byte is used. The fixed
        // seed makes a failure repeatable.
        channel = static_cast<std::uint8_t>(random >> 16);
      }
    }
  };
  TBitmap towards(kWidth, 3, TPixelFormat::pf24bit);
  TBitmap from(kWidth, 3, TPixelFormat::pf24bit);
  fill(towards);
  fill(from);
  std::vector<float> alphas = {0.1F, 1 / 3.0F, 0.6F, 0.999F, 1.5F, -0.5F};
  // Shares of n / 64 are exact in a float, so many products end in exactly one half and test the
  // rounding.
  for (int sixtyfourths = 0; sixtyfourths <= 64; ++sixtyfourths) alphas.push_back(sixtyfourths / 64.0F);

  for (const float alpha : alphas) {
    SCOPED_TRACE(alpha);
    TBitmap target(kWidth, 3, TPixelFormat::pf24bit);
    VUXBMPAlphaBlend(towards, from, target.Rect(), {}, target, alpha, {});
    const auto a = towards.ReadRows<TPixel24>();
    const auto b = from.ReadRows<TPixel24>();
    const auto blended = target.ReadRows<TPixel24>();
    int wrong = 0;
    for (int y = 0; y < blended.Height(); ++y) {
      for (int x = 0; x < kWidth; ++x) {
        // The double product is exact, so rounding happens once. Shares outside 0 to 1 wrap modulo
        // 256 instead of stopping at the limit: from 0 to 255 at 1.5 gives 382.5, rounded to 382,
        // stored as 126.
        const auto expected = [&](std::uint8_t to, std::uint8_t of) {
          return static_cast<std::uint8_t>(of +
                                           static_cast<std::uint8_t>(Round((to - of) * static_cast<double>(alpha))));
        };
        const TPixel24 want{expected(a[y][x].blue, b[y][x].blue), expected(a[y][x].green, b[y][x].green),
                            expected(a[y][x].red, b[y][x].red)};
        wrong += blended[y][x] != want;
      }
    }
    // Counting the wrong pixels gives one failure for a share instead of hundreds.
    EXPECT_EQ(wrong, 0);
  }
}

}  // namespace
}  // namespace vux::test
