#pragma once

#include <vux/controls/base/VUXGraphicControl.h>
#include <vux/core/appearance/VUXFillObject.h>
#include <vux/core/appearance/VUXFxCaption.h>
#include <vux/core/drawing/VUXTransformedText.h>

namespace vux {

/// A label whose letters follow a wave, an arc, stairs or another figure, and may be painted by a fill object. It is
/// opaque at first. The picture from the image list goes to the fill.
class TVUXCustomGraphicLabel : public TVUXGraphicControl {
  VUX_CLASS(TVUXCustomGraphicLabel, TVUXGraphicControl);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXCustomGraphicLabel();

  /// Copies the fonts, the fill, the figure and AutoSize, but neither InvertCaption nor BrushBackColor.
  void Assign(const TPersistent& source) override;

  // The figure; see TVUXTextTransform.

  TVUXTransLabelTypes Transform() const { return figure_.Transform; }
  void SetTransform(TVUXTransLabelTypes value) { StoreAndNotify(figure_.Transform, value); }
  TVUXTransLabelAttr Attributes() const { return figure_.Attributes; }
  void SetAttributes(TVUXTransLabelAttr value) { StoreAndNotify(figure_.Attributes, value); }
  int Factor() const { return figure_.Factor; }
  void SetFactor(int value) { StoreAndNotify(figure_.Factor, value); }
  bool InvertCaption() const { return figure_.InvertCaption; }
  void SetInvertCaption(bool value) { StoreAndNotify(figure_.InvertCaption, value); }
  TVUXPerspective Perspective() const { return figure_.Perspective; }
  void SetPerspective(TVUXPerspective value) { StoreAndNotify(figure_.Perspective, value); }

  // Each of these two repaints only with the attribute that makes it show.
  int PerspectiveDepth() const { return figure_.PerspectiveDepth; }
  void SetPerspectiveDepth(int value);
  TVUXToggle Toggle() const { return figure_.Toggle; }
  void SetToggle(TVUXToggle value);

  // The letters

  TVUXFxCaption& FontFX() { return font_fx_; }
  const TVUXFxCaption& FontFX() const { return font_fx_; }
  void SetFontFX(const TVUXFxCaption& value) { font_fx_.Assign(value); }
  TVUXFillObject& FillObject() { return fill_; }
  const TVUXFillObject& FillObject() const { return fill_; }
  void SetFillObject(const TVUXFillObject& value) { fill_.Assign(value); }

  /// With a fill it stands for "no letter here", so it must differ from the font's colour. It also lies behind a
  /// hatched brush.
  TColor BrushBackColor() const { return brush_back_color_; }
  void SetBrushBackColor(TColor value) { StoreAndNotify(brush_back_color_, value); }

  virtual std::string GetLabelText() const { return Caption(); }

  void SetAutoSize(bool value) override;

  /// Resizes and repaints.
  void GetChange(TObject* sender) override;
  HPALETTE GetPalette() override { return fill_.GetPalette(); }

 protected:
  void Dispatch(TMessage& message) override;
  void GetIMLChange(TObject* sender) override;
  void Paint() override;

 private:
  TSize MeasureText() const;
  void WriteLetters(TCanvas& canvas, const TRect& rect) const;

  TVUXFxCaption font_fx_;
  TVUXFillObject fill_;
  TVUXTextTransform figure_{.Transform = TVUXTransLabelTypes::tmWave,
                            .Factor = 5,
                            .Perspective = TVUXPerspective::tpBird,
                            .PerspectiveDepth = 5,
                            .Attributes = {TVUXTransLabelAttributes::taAutoToggled}};
  TColor brush_back_color_ = clBtnFace;
};

}  // namespace vux
