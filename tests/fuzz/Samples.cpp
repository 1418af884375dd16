/*
 * Draws a small picture on a bitmap's canvas and makes a silent wave, so that readers get valid
 * input without sample files.
 */
#include <tests/fuzz/Samples.h>
#include <tests/support/Waves.h>
#include <vux/platform/graphics/Canvas.h>

namespace vux::fuzz {

TBitmap SamplePicture(int width, int height, TPixelFormat format) {
  TBitmap bitmap(width, height, format);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Brush().SetColor(clYellow);
  canvas.FillRect({0, 0, width, height});
  canvas.Brush().SetColor(clNavy);
  // Halves are whole numbers: 5 by 4 gives {1, 1, 2, 2}.
  canvas.FillRect({1, 1, width / 2, height / 2});
  canvas.Pen().SetColor(clRed);
  canvas.MoveTo(0, height - 1);
  canvas.LineTo(width, 0);
  return bitmap;
}

std::string SampleWave() { return test::SilentWave(48); }

}  // namespace vux::fuzz
