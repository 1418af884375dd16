#pragma once

#include <vux/controls/base/VUXGraphicControl.h>
#include <vux/controls/shapes/VUXLineFigure.h>

namespace vux {

/// A line for diagrams: straight, angled or curved, with an arrow head or another sign at either end.
class TVUXTechnicalLine : public TVUXGraphicControl {
  VUX_CLASS(TVUXTechnicalLine, TVUXGraphicControl);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXTechnicalLine();

  TVUXTechnicalLineTypes LineType() const { return line_type_; }
  void SetLineType(TVUXTechnicalLineTypes value);

  /// Whether a change of LineType turns the arrow signs with it.
  bool Arrowed() const { return arrowed_; }
  void SetArrowed(bool value) { StoreAndNotify(arrowed_, value); }

  /// The pen of the line and the signs.
  TPen& LineSettings() { return line_settings_; }
  const TPen& LineSettings() const { return line_settings_; }
  void SetLineSettings(const TPen& value) { line_settings_.Assign(value); }

  TVUXLineEndings LineStartSign() const { return start_sign_; }
  void SetLineStartSign(TVUXLineEndings value);
  TVUXLineEndings LineEndingsign() const { return end_sign_; }
  void SetLineEndingsign(TVUXLineEndings value);
  TVUXSignPlaces SignPlaces() const { return sign_places_; }
  void SetSignPlaces(TVUXSignPlaces value) { StoreAndNotify(sign_places_, value); }
  int SignSize() const { return sign_size_; }
  void SetSignSize(int value) { StoreAndNotify(sign_size_, value); }

  /// Of closed signs; clNone leaves them hollow.
  TColor FillColor() const { return fill_color_; }
  void SetFillColor(TColor value) { StoreAndNotify(fill_color_, value); }

  bool ShadowVisible() const { return shadow_visible_; }
  void SetShadowVisible(bool value) { StoreAndNotify(shadow_visible_, value); }
  TColor ShadowColor() const { return shadow_color_; }
  void SetShadowColor(TColor value) { StoreAndNotify(shadow_color_, value); }
  int ShadowDepth() const { return shadow_depth_; }
  void SetShadowDepth(int value) { StoreAndNotify(shadow_depth_, value); }

  /// From the next paint on, the left button counts only on the figure.
  bool ShapeOnly() const { return shape_only_; }
  void SetShapeOnly(bool value);

  void GetChange(TObject* /*sender*/) override { Invalidate(); }

 protected:
  void Dispatch(TMessage& message) override;
  bool GetEmpty() const override { return false; }
  void Paint() override;

 private:
  int Depth() const;
  void PaintIt(TCanvas& canvas, const TRect& rect) const;
  void DrawStroke(TCanvas& canvas, TPoint origin, TFunctionRef<void(TPoint offset)> draw) const;
  void DrawSign(TCanvas& canvas, TVUXLineEndings sign, const TRect& box) const;
  void UsePen(TCanvas& canvas, TColor color) const;
  void UpdateHitRegion(const TRect& rect);
  bool Misses(TPoint point) const;

  TPen line_settings_;
  TRegionHandle hit_region_;  ///< In client coordinates.
  int sign_size_ = 40;
  int shadow_depth_ = 6;
  TColor shadow_color_ = clBtnShadow;
  TColor fill_color_ = clNone;
  TVUXTechnicalLineTypes line_type_ = TVUXTechnicalLineTypes::lsStraightLeftToRight;
  TVUXLineEndings start_sign_ = TVUXLineEndings::leNothing;
  TVUXLineEndings end_sign_ = TVUXLineEndings::leClosedArrowRight;
  TVUXSignPlaces sign_places_ = TVUXSignPlaces::spEnd;
  bool arrowed_ = false;
  bool shadow_visible_ = false;
  bool shape_only_ = false;
};

}  // namespace vux
