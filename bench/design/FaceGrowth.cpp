#include <bench/support/Bench.h>
#include <vux/design/appearance/VUXButtonFace3D.h>
#include <vux/platform/graphics/Bitmap.h>

namespace vux {
namespace {

/// A white square with a round face in it, as a picture for a 3D button might be.
TBitmap Sample(int size) {
  TBitmap bitmap(size, size, TPixelFormat::pf24bit);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Brush().SetColor(clWhite);
  canvas.FillRect(bitmap.Rect());
  canvas.Brush().SetColor(clNavy);
  canvas.Pen().SetColor(clNavy);
  canvas.Ellipse(size / 8, size / 8, size - size / 8, size - size / 8);
  return bitmap;
}

/// Generating a face grows with the pixels of the picture, and no faster.
double FaceGrowth() {
  const TBitmap large = Sample(256);
  const TBitmap small = Sample(64);
  TBitmap up;
  TBitmap down;
  TBitmap disabled;
  const TVUXFace3DColors colors;
  const auto generate = [&](const TBitmap& source) {
    return [&] { VUXDrawButton3D(source, up, down, disabled, colors, false, 2, nullptr); };
  };
  return bench::TimeRatio(generate(large), generate(small));
}

}  // namespace
}  // namespace vux

int main(int argc, char** argv) { return vux::bench::Run(argc, argv, {{"designer.face-growth", 20, vux::FaceGrowth}}); }
