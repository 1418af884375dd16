/*
 * Times 200 raised captions drawn by VUXDrawText against 400 plain DrawTextExA calls, each side on
 * a bitmap of its own with the same text, rectangle and flags.
 */
#include <bench/support/Bench.h>
#include <vux/core/appearance/VUX3DCaption.h>
#include <vux/core/drawing/VUXDrawText.h>
#include <vux/platform/graphics/Bitmap.h>

namespace vux {
namespace {

double RaisedCaption() {
  constexpr int kCaptions = 200;
  constexpr TRect kRect(0, 0, 200, 30);
  constexpr UINT kFlags = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
  std::string text = "Save all &changes";
  TVUX3DCaption caption;
  caption.SetStyle(TVUXThreeDStyle::tdRaised);
  TBitmap ours(kRect.Size());
  TBitmap plain(kRect.Size());
  plain.Canvas().Brush().SetStyle(TBrushStyle::bsClear);
  const HDC dc = plain.Canvas().Handle();
  return bench::TimeRatio(
      [&] {
        for (int count = 0; count < kCaptions; ++count) VUXDrawText(ours.Canvas(), text, &caption, kRect, kFlags);
      },
      [&] {
        // DrawTextExA takes a rectangle it may write to, so it gets a copy of the constant.
        TRect rect = kRect;
        // Two plain drawings stand against one raised caption.
        for (int count = 0; count < 2 * kCaptions; ++count) DrawTextExA(dc, text.data(), -1, &rect, kFlags, nullptr);
      });
}

}  // namespace
}  // namespace vux

int main(int argc, char** argv) { return vux::bench::Run(argc, argv, {{"drawing.caption", 1.3, vux::RaisedCaption}}); }
