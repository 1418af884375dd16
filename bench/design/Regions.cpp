#include <bench/support/Bench.h>
#include <vux/design/images/VUXBitmapRegion.h>
#include <vux/platform/graphics/Bitmap.h>

#include <random>
#include <vector>

namespace vux {
namespace {

/// The region of a bitmap whose pixels are white or, one in 32, black: many short runs on every row, against a plain
/// scan of the same pixels that lists the runs and makes no region.
double SpeckledRegion() {
  constexpr TSize kSize{1024, 768};
  TBitmap bitmap(kSize, TPixelFormat::pf24bit);
  {
    std::minstd_rand random(7);
    const TPixelRows<TPixel24> rows = bitmap.Rows<TPixel24>();
    for (int y = 0; y < kSize.cy; ++y) {
      for (TPixel24& pixel : rows[y]) pixel = random() % 32 == 0 ? TPixel24{0, 0, 0} : TPixel24{255, 255, 255};
    }
  }
  const TPixelRows<const TPixel24> pixels = bitmap.ReadRows<TPixel24>();
  const std::vector<TColor> transparent{clWhite};
  int rows_done = 0;
  return bench::TimeRatio(
      [&] { const TRegionHandle region = VUXRegionFromPixels(pixels, transparent, [&](int) { ++rows_done; }); },
      [&] {
        // One scan for one colour.
        std::vector<TRect> runs;
        for (int y = 0; y < kSize.cy; ++y) {
          const auto row = pixels[y];
          int start = -1;
          for (int x = 0; x < kSize.cx; ++x) {
            const bool clear = row[x] == TPixel24{255, 255, 255};
            if (!clear && start < 0) start = x;
            if (clear && start >= 0) {
              runs.emplace_back(start, y, x, y + 1);
              start = -1;
            }
          }
          if (start >= 0) runs.emplace_back(start, y, kSize.cx, y + 1);
        }
        bench::Keep(runs);
      });
}

}  // namespace
}  // namespace vux

int main(int argc, char** argv) { return vux::bench::Run(argc, argv, {{"editors.region", 3, vux::SpeckledRegion}}); }
