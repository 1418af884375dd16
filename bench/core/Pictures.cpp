/*
 * Times picture effects, a blend and a gradient on 1920 by 1080 bitmaps, against simple loops, a
 * byte copy and plain FillRect bands. AgainstPlain makes the two pictures and hands them to both
 * sides. SlowestEffect runs it for five effects and reports the worst ratio, so that a slow one is
 * not hidden behind fast ones.
 */
#include <bench/support/Bench.h>
#include <vux/core/drawing/VUXBitmapEffects.h>
#include <vux/core/drawing/VUXGradients.h>
#include <vux/platform/graphics/Bitmap.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <utility>

using namespace vux;

namespace {

constexpr TSize kSize(1920, 1080);

TBitmap Picture(int seed) {
  TBitmap picture(kSize);
  const auto rows = picture.Rows<TPixel24>();
  for (int y = 0; y < rows.Height(); ++y) {
    // The seed alters two of the three channels, so the pictures differ: at x = 5, y = 2, seed 1
    // gives (6, 2, 7) and seed 3 gives (8, 6, 7).
    for (int x = 0; x < rows.Width(); ++x) rows[y][x] = TPixel24::FromRGB(RgbColor(x + seed, y * seed, x ^ y));
  }
  return picture;
}

using TPictureWork = std::function<void(TBitmap& picture, const TBitmap& other)>;

/// The time of `work` on a picture against that of `plain`, the plainest loop that does the same.
double AgainstPlain(const TPictureWork& work, const TPictureWork& plain) {
  // Both sides write to this one picture and nothing resets it between runs, so a work must not
  // count on its first contents.
  TBitmap picture = Picture(1);
  const TBitmap other = Picture(3);
  return bench::TimeRatio([&] { work(picture, other); }, [&] { plain(picture, other); });
}

/// The physical limit of any work on a picture: copying its bytes.
void CopyBytes(TBitmap& picture, const TBitmap& other) {
  const auto from = other.ReadRows<TPixel24>();
  const auto to = picture.Rows<TPixel24>();
  // The copy goes row by row over the pixels themselves, so it does not depend on how rows are
  // laid out in memory.
  for (int y = 0; y < to.Height(); ++y) std::memcpy(to[y].data(), from[y].data(), to[y].size_bytes());
}

/// Applies `change` to every pixel of the picture in place.
template <class Change>
void EachPixel(TBitmap& picture, Change change) {
  const auto rows = picture.Rows<TPixel24>();
  for (int y = 0; y < rows.Height(); ++y) {
    for (TPixel24& pixel : rows[y]) pixel = change(pixel);
  }
}

double Blend() {
  return AgainstPlain(
      [](TBitmap& picture, const TBitmap& other) {
        VUXBMPAlphaBlend(other, picture, picture.Rect(), {}, picture, 0.6F, {});
      },
      CopyBytes);
}

// Fixes the amount at 20, which gives the call the shape of TEffect. Brighter must use the same
// amount for the comparison to hold.
void Brighten(const TBitmap& source, const TRect& rect, TBitmap& target, TPoint at) {
  VUXBMPBrightness(source, rect, target, at, 20);
}

using TEffect = void (*)(const TBitmap& source, const TRect& rect, TBitmap& target, TPoint at);

// The sum is an int and cannot wrap: 250 + 20 = 270 is held at 255.
std::uint8_t Brighter(std::uint8_t value) { return static_cast<std::uint8_t>(std::min(value + 20, 255)); }

void PlainGrey(TBitmap& picture, const TBitmap&) {
  EachPixel(picture, [](TPixel24 pixel) {
    // The weights add up to 100, so white stays 255. Red 200, green 100 and blue 50 give 12,450 /
    // 100 = 124.
    const auto grey = static_cast<std::uint8_t>((pixel.red * 30 + pixel.green * 59 + pixel.blue * 11) / 100);
    return TPixel24{grey, grey, grey};
  });
}

void PlainInvert(TBitmap& picture, const TBitmap&) {
  EachPixel(picture, [](TPixel24 pixel) {
    // The members are given in the order blue, green, red. The complement is an int, and the cast
    // keeps its low byte: 10 becomes 245.
    return TPixel24{static_cast<std::uint8_t>(~pixel.blue), static_cast<std::uint8_t>(~pixel.green),
                    static_cast<std::uint8_t>(~pixel.red)};
  });
}

void PlainBrighten(TBitmap& picture, const TBitmap&) {
  EachPixel(picture, [](TPixel24 pixel) {
    return TPixel24{Brighter(pixel.blue), Brighter(pixel.green), Brighter(pixel.red)};
  });
}

void PlainMirror(TBitmap& picture, const TBitmap&) {
  const auto rows = picture.Rows<TPixel24>();
  for (int y = 0; y < rows.Height(); ++y) std::reverse(rows[y].begin(), rows[y].end());
}

void PlainUpsideDown(TBitmap& picture, const TBitmap&) {
  const auto rows = picture.Rows<TPixel24>();
  // The two rows move towards each other and stop when they meet, so a middle row would stay where
  // it is.
  for (int top = 0, bottom = rows.Height() - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(rows[top].begin(), rows[top].end(), rows[bottom].begin());
  }
}

/// Each effect against the plainest loop that does it; the worst of them.
double SlowestEffect() {
  const std::pair<TEffect, void (*)(TBitmap&, const TBitmap&)> effects[] = {
      {VUXBMPGrayScale, PlainGrey},        {VUXBMPInvert, PlainInvert},           {Brighten, PlainBrighten},
      {VUXBMPFlipHorizonzal, PlainMirror}, {VUXBMPFlipVertical, PlainUpsideDown},
  };
  double slowest = 0;
  for (const auto& [effect, plain] : effects) {
    // The effect reads from and writes to the same picture, as the plain loops do.
    const auto apply = [effect](TBitmap& picture, const TBitmap&) { effect(picture, picture.Rect(), picture, {}); };
    slowest = std::max(slowest, AgainstPlain(apply, plain));
  }
  return slowest;
}

double Gradient() {
  constexpr int kColorCount = 236;
  TBitmap target(kSize);
  // The colours are worked out beforehand, so the yardstick times just the filling.
  const std::vector<TColor> colors = VUXGradientSteps(clBlue, clYellow, kColorCount);

  return bench::TimeRatio(
      [&] {
        VUXGradientPaint(target.Canvas(), target.Rect(), clBlue, clYellow, kColorCount,
                         TVUXGradientStyle::gstHorizontal);
      },
      [&] {
        const HDC dc = target.Canvas().Handle();
        for (int i = 0; i < kColorCount; ++i) {
          // Each band ends where the next begins, so rounding leaves no gaps: the first runs from
          // 0 to 8, the fourth from 24 to 33, and the last ends at 1920.
          const TRect band(MulDiv(i, kSize.cx, kColorCount), 0, MulDiv(i + 1, kSize.cx, kColorCount), kSize.cy);
          // Recolouring the stock DC brush spares making and deleting a brush for each band.
          SetDCBrushColor(dc, colors[i]);
          FillRect(dc, &band, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
        }
      });
}

}  // namespace

int main(int argc, char** argv) {
  return bench::Run(
      argc, argv,
      {{"drawing.blend", 2, Blend}, {"drawing.effects", 1.5, SlowestEffect}, {"drawing.gradient", 1.3, Gradient}});
}
