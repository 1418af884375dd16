#pragma once

#include <vux/controls/base/VUXBaseGraphicControl.h>
#include <vux/core/appearance/VUXCaption.h>
#include <vux/core/appearance/VUXPointList.h>
#include <vux/core/appearance/VUXShape.h>
#include <vux/core/appearance/VUXShapeFill.h>
#include <vux/core/appearance/VUXTeeth.h>
#include <vux/core/drawing/VUXShapes.h>

namespace vux {

/// The outline is Shape or a rectangle with Teeth; the inside is Brush in the fast modes and ShapeFill in the others.
VUX_ENUM(TVUXShapeControlMode, scmShapeFast, scmShapeFill, scmTeethFast, scmTeethFill);

/// A graphic control that draws a shape with a bevel, a shadow, a fill and a caption.
class TVUXBaseShape : public TVUXBaseGraphicControl {
  VUX_CLASS(TVUXBaseShape, TVUXBaseGraphicControl);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXBaseShape() { ForwardChangesOf(bevel_, brush_, caption_, shadow_, teeth_, shape_fill_); }

  TVUXShapeControlMode Mode() const { return mode_; }
  void SetMode(TVUXShapeControlMode value) { StoreAndNotify(mode_, value); }
  TVUXShapeType Shape() const { return shape_; }
  void SetShape(TVUXShapeType value) { StoreAndNotify(shape_, value); }

  /// Whether the shape is drawn in a centred square.
  bool Square() const { return square_; }
  void SetSquare(bool value) { StoreAndNotify(square_, value); }

  /// The radius of round corners, in per cent of the shorter side.
  TVUXPercent RoundPercent() const { return round_percent_; }
  void SetRoundPercent(TVUXPercent value);

  /// Of the gaps in a hatch.
  TColor BrushBackColor() const { return brush_back_color_; }
  void SetBrushBackColor(TColor value) { StoreAndNotify(brush_back_color_, value); }

  /// In the fill modes, makes the caption part of the fill, so that the outline cuts it.
  bool CaptionClip() const { return caption_clip_; }
  void SetCaptionClip(bool value) { StoreAndNotify(caption_clip_, value); }

  TVUXSimpleBevel& Bevel() { return bevel_; }
  const TVUXSimpleBevel& Bevel() const { return bevel_; }
  TBrush& Brush() { return brush_; }
  const TBrush& Brush() const { return brush_; }
  TVUXCaption& Caption() { return caption_; }
  const TVUXCaption& Caption() const { return caption_; }
  TVUXShadow& Shadow() { return shadow_; }
  const TVUXShadow& Shadow() const { return shadow_; }
  TVUXShapeFill& ShapeFill() { return shape_fill_; }
  const TVUXShapeFill& ShapeFill() const { return shape_fill_; }
  TVUXTeeth& Teeth() { return teeth_; }
  const TVUXTeeth& Teeth() const { return teeth_; }

  /// Paints the whole control at the origin of any canvas.
  virtual void PaintToCanvas(TCanvas& canvas);

  /// Writes a picture of the control as a bitmap file.
  void SaveToFile(std::string_view file_name);

  void GetChange(TObject* sender) override;
  HPALETTE GetPalette() override;

 protected:
  void BoundsChange(TVUXBoundsChangeState state) override;
  void Dispatch(TMessage& message) override;
  void GetIMLChange(TObject* sender) override;
  void Paint() override;

  virtual void DrawCaption(TCanvas& canvas, const TRect& rect);
  virtual std::string GetLabelText() const { return caption_.Caption(); }

  /// Gives the size of the fill picture.
  virtual TRect GetGradientRect() const { return ClientRect(); }

  /// Drops the fill picture.
  void GetShapeChange() { fill_picture_.Clear(); }

  /// Renders the fill picture, of the whole rectangle of GetGradientRect or only of the part `part` of it.
  void OffscreenPaint();
  void OffscreenPaint(const TRect& part);

  /// Renders it only if it is missing, or holds less than the part that is asked for.
  const TBitmap& FillPicture();
  const TBitmap& FillPicture(const TRect& part);

  /// Whether ShapeFill has one of the two styles that come as a brush and need no fill picture.
  bool FillsWithOwnBrush() const;

  /// Gives `brush` the look of such a style.
  void MakeFillBrush(TBrush& brush) const;

 private:
  bool IsFillMode() const;
  TVUXTeeth* ActiveTeeth();
  /// What the outline and the drawing of the shape depend on.
  TVUXShapeGeometry Geometry();
  TRect WithoutTeeth(TRect rect);
  void UpdateOutline();
  void DrawShape(TCanvas& canvas, const TBrush& brush, const TBitmap* picture,
                 std::optional<TRect> picture_part = std::nullopt);
  void DrawFilledShape(TCanvas& canvas);

  TVUXSimpleBevel bevel_;
  TBrush brush_;
  TVUXCaption caption_;
  TVUXShadow shadow_;
  TVUXTeeth teeth_;
  TVUXShapeFill shape_fill_;
  TVUXPointList outline_;
  TBitmap fill_picture_;
  TRect fill_part_;  // the part of the rectangle of GetGradientRect that the fill picture holds
  TColor brush_back_color_ = clBtnFace;
  TVUXPercent round_percent_ = 33;
  TVUXShapeType shape_ = TVUXShapeType::stRectangle;
  TVUXShapeControlMode mode_ = TVUXShapeControlMode::scmShapeFast;
  bool square_ = false;
  bool caption_clip_ = false;
  bool is_outline_stale_ = true;
  bool is_painting_ = false;
};

}  // namespace vux
