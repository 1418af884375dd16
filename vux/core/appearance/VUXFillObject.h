#pragma once

#include <vux/core/appearance/VUXShapeFill.h>
#include <vux/core/base/VUXLayoutStyles.h>

namespace vux {

/// foFillInner paints in the back colour what a picture or a brush leaves free; foQuickDraw does without the
/// picture's palette; foGrUseBitmap paints a gradient off screen first.
VUX_ENUM(TVUXFillOption, foFillInner, foQuickDraw, foGrUseBitmap);
using TVUXFillOptions = TSet<TVUXFillOption>;

/// A background that paints itself into a rectangle. Its style is sfNone at first.
class TVUXFillObject : public TVUXShapeFill {
  VUX_CLASS(TVUXFillObject, TVUXShapeFill);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXFillObject() : TVUXShapeFill(TVUXFillStyle::sfNone) { ForwardChangesOf(brush_); }

  /// A plain TVUXShapeFill leaves what this class adds as it is.
  void Assign(const TPersistent& source) override;

  /// The brush of sfBrush.
  TBrush& Brush() { return brush_; }
  const TBrush& Brush() const { return brush_; }
  void SetBrush(const TBrush& value) { brush_.Assign(value); }

  TVUXFillOptions Options() const { return options_; }
  void SetOptions(TVUXFillOptions value) { StoreAndNotify(options_, value); }

  /// Where a picture lies with tmNone. The setters notify only while there is such a picture style.
  TVUXAlignment Alignment() const { return alignment_; }
  void SetAlignment(TVUXAlignment value);
  int OffsetX() const { return offset_x_; }
  void SetOffsetX(int value);
  int OffsetY() const { return offset_y_; }
  void SetOffsetY(int value);

  /// Whether it leaves parts of the area unpainted.
  bool GetTransparent() const;

  /// False for sfNone and for an empty picture. Pictures and gradients may reach beyond `rect`.
  bool FillCanvas(TCanvas& canvas, const TRect& rect, TColor back_color) const;

  /// The same, confined to `rect`. Clipping is in device coordinates, so a graphic control passes its Left and Top
  /// as `clip_offset`. Afterwards the canvas has no clipping region, unless it was a gradient with foGrUseBitmap.
  bool ClipFill(TCanvas& canvas, const TRect& rect, TColor back_color, TPoint clip_offset = {}) const;

 private:
  static constexpr TVUXFillOptions kDefaultOptions = {TVUXFillOption::foFillInner, TVUXFillOption::foGrUseBitmap};

  void PlacementChanged();

  void FillInner(TCanvas& canvas, const TRect& rect, TColor back_color) const;
  void FillWithBrush(TCanvas& canvas, const TRect& rect, TColor back_color) const;
  void FillWithPattern(TCanvas& canvas, const TRect& rect) const;
  bool FillWithPicture(TCanvas& canvas, const TRect& rect, TColor back_color) const;
  void FillWithGradient(TCanvas& canvas, const TRect& rect) const;

  TBrush brush_;
  TVUXFillOptions options_ = kDefaultOptions;
  TVUXAlignment alignment_ = TVUXAlignment::agTopLeft;
  int offset_x_ = 0;
  int offset_y_ = 0;
};

}  // namespace vux
