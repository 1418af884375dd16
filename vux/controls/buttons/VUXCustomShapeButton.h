#pragma once

#include <vux/controls/buttons/VUXBaseGraphicButton.h>
#include <vux/controls/buttons/VUXShapeButtonColor.h>
#include <vux/core/appearance/VUXPointList.h>
#include <vux/core/appearance/VUXShape.h>
#include <vux/core/appearance/VUXShapeFill.h>
#include <vux/core/drawing/VUXShapes.h>

namespace vux {

/// Whether a press moves the shape onto its shadow, or turns its raised edge into a sunken one.
VUX_ENUM(TVUXShapeButtonStyle, sbsShadow, sbs3D);

/// Whether the shape is filled from Colors or from ShapeFill.
VUX_ENUM(TVUXShapeButtonMode, sbmShapeFast, sbmShapeFill);

/// A graphic button in the form of an ellipse, an arrow, a star or another outline, inside which it takes the mouse.
class TVUXCustomShapeButton : public TVUXBaseGraphicButton {
  VUX_CLASS(TVUXCustomShapeButton, TVUXBaseGraphicButton);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXCustomShapeButton();

  TVUXShape& Shape() { return shape_; }
  const TVUXShape& Shape() const { return shape_; }
  void SetShape(const TVUXShape& value) { shape_.Assign(value); }

  TVUXShapeButtonStyle Style() const { return style_; }
  void SetStyle(TVUXShapeButtonStyle value) { StoreAndNotify(style_, value); }
  TVUXShapeButtonMode Mode() const { return mode_; }
  void SetMode(TVUXShapeButtonMode value) { StoreAndNotify(mode_, value); }

  /// Only kept; Style decides the bevel.
  bool Bevel3D() const { return bevel_3d_; }
  void SetBevel3D(bool value) { StoreAndNotify(bevel_3d_, value); }

  TVUXShapeButtonColor& Colors() { return colors_; }
  const TVUXShapeButtonColor& Colors() const { return colors_; }
  void SetColors(const TVUXShapeButtonColor& value) { colors_.Assign(value); }

  TVUXShapeFill& ShapeFill() { return shape_fill_; }
  const TVUXShapeFill& ShapeFill() const { return shape_fill_; }
  void SetShapeFill(const TVUXShapeFill& value) { shape_fill_.Assign(value); }

  /// The picture of the fill style sfBitmapList. Negative indexes are ignored.
  TVUXCustomImageList* ShapeFillImageList() const { return fill_link_.List(); }
  void SetShapeFillImageList(TVUXCustomImageList* value);
  int ShapeFillImageIndex() const { return fill_image_index_; }
  void SetShapeFillImageIndex(int value) { SetBtnFaceIndex(fill_image_index_, value); }
  int ShapeFillListIndex() const { return fill_list_index_; }
  void SetShapeFillListIndex(int value) { SetBtnFaceIndex(fill_list_index_, value); }
  bool IMLFaceEmpty() const { return !fill_link_.IsValidItem(fill_list_index_, fill_image_index_); }

  void GetChange(TObject* sender) override;
  HPALETTE GetPalette() override { return shape_fill_.GetPalette(); }
  void DefineProperties(TFiler& filer) override;
  void Loaded() override;

 protected:
  void Dispatch(TMessage& message) override;
  void Paint() override;
  void BoundsChange(TVUXBoundsChangeState state) override;
  bool ShapeButtonColorChange() const override { return colors_.Up() != colors_.MouseOver(); }
  bool VerifyTransparency(int x, int y) override;

 private:
  bool IsFillListStored() const { return fill_link_.IsStoredByName(); }
  void SetBtnFaceIndex(int& index, int value);
  void GetIMLFaceChange(TObject* sender);

  bool HasShadow() const { return style_ == TVUXShapeButtonStyle::sbsShadow; }
  int PressOffset() const;
  TRect CaptionRect() const;
  TRegionHandle OutlineRegion() const;
  /// What the outline and the drawing of the shape depend on, with `shadow`.
  TVUXShapeGeometry Geometry(const TVUXShadow* shadow);
  void Prepare();
  void RenderFill();

  void PaintFast();
  void PaintFilled();
  TBitmap FillPictureOfState() const;
  void DrawFilledShape(TCanvas& canvas);
  void DrawShape(TCanvas& canvas, const TBrush& brush, const TBitmap* picture = nullptr);

  TVUXShape shape_;
  TVUXShapeButtonColor colors_;
  TVUXShapeFill shape_fill_;
  TVUXImageListLink fill_link_;
  TVUXPointList outline_;  // in the place of the shadow
  TBitmap fill_picture_;   // of the client size, in sbmShapeFill
  int fill_image_index_ = 0;
  int fill_list_index_ = 0;
  TVUXShapeButtonStyle style_ = TVUXShapeButtonStyle::sbsShadow;
  TVUXShapeButtonMode mode_ = TVUXShapeButtonMode::sbmShapeFast;
  bool bevel_3d_ = false;
};

}  // namespace vux
