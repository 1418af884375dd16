#pragma once

#include <vux/core/base/VUXFillStyles.h>
#include <vux/core/base/VUXObject.h>
#include <vux/platform/graphics/Color.h>
#include <vux/platform/graphics/GdiHandles.h>

#include <span>
#include <vector>

namespace vux {

class TCanvas;
class TReader;
class TWriter;

/// A gradient between two colours or through a list of them, which keeps its colour steps ready and paints itself.
/// Steps made of system colours are made anew once those change.
class TVUXGradient : public TVUXObject {
  VUX_CLASS(TVUXGradient, TVUXObject);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXGradient() { InitPalette(); }

  void Assign(const TPersistent& source) override;
  void Change() override;
  std::string GetSetStr() const override;
  void DefineProperties(TFiler& filer) override;

  TColor Color() const { return color_; }
  void SetColor(TColor value) { StoreAndNotify(color_, value); }
  TColor EndColor() const { return end_color_; }
  void SetEndColor(TColor value) { StoreAndNotify(end_color_, value); }
  int ColorCount() const { return color_count_; }
  void SetColorCount(int value);
  TVUXGradientStyle Style() const { return style_; }
  void SetStyle(TVUXGradientStyle value) { StoreAndNotify(style_, value); }
  bool PaletteRealize() const { return palette_realize_; }
  void SetPaletteRealize(bool value) { StoreAndNotify(palette_realize_, value); }

  /// Whether it runs from Color to EndColor rather than through ColorList.
  bool TwoColors() const { return two_colors_; }
  void SetTwoColors(bool value) { StoreAndNotify(two_colors_, value); }

  const std::vector<TColor>& ColorList() const { return color_list_; }
  /// Neither notifies nor rebuilds the steps; call Change for that.
  void SetColors(std::vector<TColor> colors) { color_list_ = std::move(colors); }

  /// The colours that are painted.
  std::span<const TColor> Steps() const {
    FollowSystemColors();
    return steps_;
  }

  /// Rebuilds the steps and, with PaletteRealize, the palette.
  void InitPalette();
  /// Drops both.
  void DestroyPalette();
  /// Null without PaletteRealize. Valid until the next change, of its own settings or of the system colours that it
  /// uses.
  HPALETTE GetPalette() const {
    FollowSystemColors();
    return palette_.Get();
  }
  /// With PaletteRealize, selects the palette into the canvas and realizes it.
  void SetRealPalette(TCanvas& canvas) const;

  void PaintGradient(TCanvas& canvas, const TRect& rect) const;

 private:
  void BuildSteps() const;
  bool UsesSystemColors() const;
  void FollowSystemColors() const;
  void ReadColorList(TReader& reader);
  void WriteColorList(TWriter& writer) const;

  TColor color_ = clBlue;
  TColor end_color_ = clBlack;
  int color_count_ = 16;
  TVUXGradientStyle style_ = TVUXGradientStyle::gstVertical;
  bool palette_realize_ = false;
  bool two_colors_ = true;
  std::vector<TColor> color_list_;
  // What the settings give in the system colours of `steps_colors_`: kept ready, and made anew from a const paint.
  mutable std::vector<TColor> steps_;
  mutable TPaletteHandle palette_;
  mutable TSystemColors steps_colors_;
};

}  // namespace vux
