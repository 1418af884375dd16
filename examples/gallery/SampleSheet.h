#pragma once

#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/windowing/GraphicControl.h>

#include <functional>

namespace vux::gallery {

/// A grid of small drawings, each above its name. A form sets Columns; the page adds the samples once it is loaded.
class TSampleSheet : public TGraphicControl {
  VUX_CLASS(TSampleSheet, TGraphicControl);
  static void Describe(TClassBuilder<Self>& type);

 public:
  /// Draws into `rect` of a canvas of its own, which has the sheet's font and is filled with its colour.
  using TPainter = std::function<void(TCanvas& canvas, TRect rect)>;

  int Columns() const { return columns_; }
  void SetColumns(int value);

  void Add(std::string_view name, TPainter painter);

  /// Adds a sample for every enumerator: `painter(canvas, rect, value)`.
  template <NamedEnum E>
  void AddEach(auto painter) {
    for (const E value : TSet<E>::All()) {
      Add(EnumName(value), [=](TCanvas& canvas, TRect rect) { painter(canvas, rect, value); });
    }
  }

 protected:
  void Paint() override;

 private:
  struct TSample {
    std::string name;
    TPainter painter;
  };

  void PaintSample(const TSample& sample, const TRect& cell);

  std::vector<TSample> samples_;
  /// The picture that each sample is drawn into, kept from paint to paint and sized to the cell at hand.
  TBitmap picture_;
  int columns_ = 8;
};

}  // namespace vux::gallery
