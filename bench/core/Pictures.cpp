#include <bench/support/Bench.h>
#include <vux/core/drawing/VUXBitmapEffects.h>
#include <vux/core/drawing/VUXGradients.h>
#include <vux/platform/graphics/Bitmap.h>

#include <algorithm>

using namespace vux;

namespace {

constexpr TSize kSize(1920, 1080);

TBitmap Picture(int seed) {
  TBitmap picture(kSize);
  const auto rows = picture.Rows<TPixel24>();
  for (int y = 0; y < rows.Height(); ++y) {
    for (int x = 0; x < rows.Width(); ++x) rows[y][x] = TPixel24::FromRGB(RgbColor(x + seed, y * seed, x ^ y));
  }
  return picture;
}

/// The time of `work` on a picture, against that of GDI's blending another into it.
double AgainstAlphaBlend(const std::function<void(TBitmap& picture, const TBitmap& other)>& work) {
  TBitmap picture = Picture(1);
  const TBitmap other = Picture(3);
  return bench::TimeRatio([&] { work(picture, other); },
                          [&] {
                            AlphaBlend(picture.Canvas().Handle(), 0, 0, kSize.cx, kSize.cy,
                                       other.Canvas().SourceHandle(), 0, 0, kSize.cx, kSize.cy,
                                       {AC_SRC_OVER, 0, 153, 0});
                          });
}

double Blend() {
  return AgainstAlphaBlend([](TBitmap& picture, const TBitmap& other) {
    VUXBMPAlphaBlend(other, picture, picture.Rect(), {}, picture, 0.6F, {});
  });
}

void Brighten(const TBitmap& source, const TRect& rect, TBitmap& target, TPoint at) {
  VUXBMPBrightness(source, rect, target, at, 20);
}

double SlowestEffect() {
  double slowest = 0;
  for (const auto effect : {VUXBMPGrayScale, VUXBMPInvert, Brighten, VUXBMPFlipHorizonzal, VUXBMPFlipVertical}) {
    const auto apply = [effect](TBitmap& picture, const TBitmap&) { effect(picture, picture.Rect(), picture, {}); };
    slowest = std::max(slowest, AgainstAlphaBlend(apply));
  }
  return slowest;
}

double Gradient() {
  constexpr int kColorCount = 236;
  TBitmap target(kSize);
  std::vector<TColor> colors;
  VUXGradientCreateColorList(clBlue, clYellow, kColorCount, colors, true);

  return bench::TimeRatio(
      [&] {
        VUXGradientPaint(target.Canvas(), target.Rect(), clBlue, clYellow, kColorCount,
                         TVUXGradientStyle::gstHorizontal);
      },
      [&] {
        const HDC dc = target.Canvas().Handle();
        for (int i = 0; i < kColorCount; ++i) {
          const TRect band(MulDiv(i, kSize.cx, kColorCount), 0, MulDiv(i + 1, kSize.cx, kColorCount), kSize.cy);
          SetDCBrushColor(dc, colors[i]);
          FillRect(dc, &band, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
        }
      });
}

}  // namespace

int main(int argc, char** argv) {
  return bench::Run(
      argc, argv,
      {{"drawing.blend", 0.5, Blend}, {"drawing.effects", 0.3, SlowestEffect}, {"drawing.gradient", 1.3, Gradient}});
}
