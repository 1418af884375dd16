#pragma once

#include <vux/core/appearance/VUXPointList.h>
#include <vux/core/regions/VUXRegionBorder.h>
#include <vux/core/regions/VUXRegionMask.h>
#include <vux/core/regions/VUXRgnShadow.h>

namespace vux {

class TReader;
class TWinControl;
class TWriter;

VUX_ENUM(TVUXRegionShape, rsRect, rsRoundRect, rsBitmap, rsNoseRect, rsRoundNoseRect, rsElliptic, rsStar, rsRoundShield,
         rsSharpShield, rsDiamond, rsOctagon, rsComb, rsHalfRound, rsUserRegion, rsThinkBubble, rsRoundThinkBubble,
         rsEllipticThinkBubble, rsPointList);

/// The outline of a shaped window. It builds the region for a rectangle, and paints its shadow and its border.
class TVUXRegion : public TVUXObject {
  VUX_CLASS(TVUXRegion, TVUXObject);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXRegion();

  void Assign(const TPersistent& source) override;
  void DefineProperties(TFiler& filer) override;

  TVUXRegionShape Shape() const { return shape_; }
  void SetShape(TVUXRegionShape value);

  /// Where the nose or the bubbles are.
  TVUXExtPos ExtPos() const { return ext_pos_; }
  void SetExtPos(TVUXExtPos value) { StoreAndNotify(ext_pos_, value); }

  /// The ellipse of round corners. The setters notify only while the shape has such corners.
  int RoundX() const { return round_x_; }
  void SetRoundX(int value) { UpdateRounding(round_x_, value); }
  int RoundY() const { return round_y_; }
  void SetRoundY(int value) { UpdateRounding(round_y_, value); }

  /// The polygon of rsPointList. While that is the shape, changing it replaces the user region, and notifies nobody.
  TVUXPointList& Points() { return points_; }
  const TVUXPointList& Points() const { return points_; }
  void SetPoints(const TVUXPointList& value) { points_.Assign(value); }

  /// The region of rsBitmap.
  TVUXRegionMask& Mask() { return mask_; }
  const TVUXRegionMask& Mask() const { return mask_; }
  void SetMask(const TVUXRegionMask& value) { mask_.Assign(value); }

  TVUXRgnShadow& Shadow() { return shadow_; }
  const TVUXRgnShadow& Shadow() const { return shadow_; }
  void SetShadow(const TVUXRgnShadow& value) { shadow_.Assign(value); }

  TVUXRegionBorder& Border() { return border_; }
  const TVUXRegionBorder& Border() const { return border_; }
  void SetBorder(const TVUXRegionBorder& value) { border_.Assign(value); }

  /// The window that the region is for, or null.
  TWinControl* Control() const { return control_; }
  void SetControl(TWinControl* value);

  /// Keeps a copy as the user region, that of rsUserRegion and rsPointList. Null removes it. Notifies nobody.
  void SetUserRgn(HRGN region);
  /// The same for a polygon, which also replaces Points.
  void SetUserPolygonRgn(std::span<const TPoint> points);

  /// The region that was built last; null if the shape lacked its data.
  HRGN Rgn() const { return rgn_.Get(); }
  /// Builds Rgn so that it fits `rect` together with its shadow. Like the next, does nothing for a dying Control.
  virtual void CreateRegion(const TRect& rect);
  /// Makes Rgn the plain rectangle.
  void CreateSpecialRectRgn(const TRect& rect);

  /// Gives Rgn and its shadow to Control's window, and keeps a copy in WindowRgn; without Rgn both are empty.
  void SetRegion();
  /// Takes back what SetRegion gave.
  void FreeRegion();
  HRGN WindowRgn() const { return window_rgn_.Get(); }

  /// Paints the shadow of Rgn, if there is one, and takes its depth off `rect`.
  void DrawShadow(TCanvas& canvas, TRect& rect);
  /// Paints the shadow and the border.
  virtual void PaintRegionShape(TCanvas& canvas, const TRect& rect);

 private:
  void UpdateRounding(int& field, int value);
  void GetPointListChange(TObject* sender);
  void ReplacePoints(const std::vector<TPoint>& points);
  void ReadPoints(TReader& reader);
  void WritePoints(TWriter& writer) const;

  bool IsControlDestroying() const;
  HWND ControlWindow() const;
  TRegionHandle BuildRegion(const TRect& rect) const;
  void DrawBorder(TCanvas& canvas, const TRect& rect) const;

  static constexpr int kDefaultRounding = 20;

  TVUXRegionShape shape_ = TVUXRegionShape::rsRoundRect;
  TVUXExtPos ext_pos_ = TVUXExtPos::epLeftTop;
  int round_x_ = kDefaultRounding;
  int round_y_ = kDefaultRounding;
  TVUXRegionBorder border_;
  TVUXRegionMask mask_;
  TVUXRgnShadow shadow_;
  TVUXPointList points_;
  TWeakRef<TWinControl> control_;
  TRegionHandle user_rgn_;
  TRegionHandle rgn_;
  TRegionHandle window_rgn_;
};

/// A region that publishes its Border.
class TVUXBorderRegion : public TVUXRegion {
  VUX_CLASS(TVUXBorderRegion, TVUXRegion);
  static void Describe(TClassBuilder<Self>& type);
};

}  // namespace vux
