#pragma once

#include <vux/core/appearance/VUXShadow.h>
#include <vux/core/appearance/VUXSimpleBevel.h>
#include <vux/platform/graphics/Brush.h>

namespace vux {

/// The outline of a shape.
VUX_ENUM(TVUXShapeType, stEllipse, stRectangle, stRoundRect, stDirectUp, stDirectRight, stDirectDown, stDirectLeft,
         stDiamond, stComb, stOctagon, stStar);

/// The shape of a button: its outline, edge, inside and shadow.
class TVUXShape : public TVUXObject {
  VUX_CLASS(TVUXShape, TVUXObject);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXShape() { ForwardChangesOf(shadow_, bevel_, brush_); }

  void Assign(const TPersistent& source) override;

  TVUXSimpleBevel& Bevel() { return bevel_; }
  const TVUXSimpleBevel& Bevel() const { return bevel_; }
  void SetBevel(const TVUXSimpleBevel& value) { bevel_.Assign(value); }
  TBrush& Brush() { return brush_; }
  const TBrush& Brush() const { return brush_; }
  void SetBrush(const TBrush& value) { brush_.Assign(value); }
  TVUXShadow& Shadow() { return shadow_; }
  const TVUXShadow& Shadow() const { return shadow_; }
  void SetShadow(const TVUXShadow& value) { shadow_.Assign(value); }

  TVUXShapeType Shape() const { return shape_; }
  void SetShape(TVUXShapeType value) { StoreAndNotify(shape_, value); }

  /// The radius of round corners, in per cent of the shorter side.
  TVUXPercent RoundPercent() const { return round_percent_; }
  void SetRoundPercent(TVUXPercent value);

  /// Whether the shape is drawn in a centred square.
  bool Square() const { return square_; }
  void SetSquare(bool value) { StoreAndNotify(square_, value); }

 private:
  TVUXSimpleBevel bevel_;
  TBrush brush_;
  TVUXShadow shadow_;
  TVUXPercent round_percent_ = 33;
  TVUXShapeType shape_ = TVUXShapeType::stRectangle;
  bool square_ = false;
};

}  // namespace vux
