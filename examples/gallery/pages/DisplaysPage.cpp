#include <examples/gallery/Page.h>
#include <vux/controls/animation/VUXAniCtrl.h>
#include <vux/controls/animation/VUXScrollText.h>
#include <vux/controls/clock/VUXClock.h>
#include <vux/controls/images/VUXLImage.h>
#include <vux/controls/images/VUXNImage.h>
#include <vux/controls/meters/VUXProgress.h>
#include <vux/controls/meters/VUXProgressFill.h>
#include <vux/core/containers/VUXImageList.h>
#include <vux/core/routines/VUXGeometry.h>
#include <vux/platform/stock/Button.h>

namespace vux::gallery {
namespace {

constexpr int kFrames = 8;
constexpr int kFrameSize = 32;

/// A ring of dots, of which another is lit in each frame.
TBitmap SpinnerStrip() {
  TBitmap strip(kFrames * kFrameSize, kFrameSize);
  TCanvas& canvas = strip.Canvas();
  canvas.Pen().SetStyle(TPenStyle::psClear);
  for (int frame = 0; frame < kFrames; ++frame) {
    for (int dot = 0; dot < kFrames; ++dot) {
      const double angle = VUXRadians(360.0 * dot / kFrames);
      const TPoint at(frame * kFrameSize + 12 + Round(11 * std::sin(angle)), 12 - Round(11 * std::cos(angle)));
      canvas.Brush().SetColor(dot == frame ? RgbColor(224, 96, 32) : RgbColor(96, 152, 216));
      canvas.Ellipse({at, TSize(9, 9)});
    }
  }
  return strip;
}

}  // namespace

class TDisplaysPage : public TPage {
  VUX_CLASS(TDisplaysPage, TPage);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TDisplaysPage() {
    RegisterClasses<TButton, TVUXAniCtrl, TVUXClock, TVUXLImage, TVUXNImage, TVUXProgress, TVUXProgressFill,
                    TVUXScrollText>();
  }

  void Loaded() override {
    Base::Loaded();
    auto& frames = *Create<TVUXImageList>(this);
    frames.AddItem().ConvertBmpToIML(SpinnerStrip(), kFrames, false);
    for (const char* name : {"Single", "Tiled", "Spinner"}) Get<TVUXCustomLImage>(name).SetImageList(&frames);
    frames.GetBitmapItem(0, 0, Get<TVUXNImage>("Own").Bitmap());
    Get<TVUXAniCtrl>("Spinner").Play();
    for (const char* name : {"Marquee", "Ticker"}) {
      auto& text = Get<TVUXScrollText>(name);
      text.ExecuteEnh(text.Steps() / 2);
    }
  }

 private:
  void StepClick(TObject*) {
    for (const char* name : {"Meter1", "Meter2", "Meter3", "Meter4"}) {
      auto& meter = Get<TVUXBaseMeter>(name);
      meter.SetPosition(meter.Position() < 100 ? meter.Position() + meter.Step() : 0);
    }
  }

  void StopwatchClick(TObject*) { Get<TVUXClock>("Stopwatch").StartStpWatch(); }
};

void TDisplaysPage::Describe(TClassBuilder<Self>& type) {
  type.Handler("StepClick", &Self::StepClick);
  type.Handler("StopwatchClick", &Self::StopwatchClick);
}

template TClass PageClass<TDisplaysPage>();

}  // namespace vux::gallery
