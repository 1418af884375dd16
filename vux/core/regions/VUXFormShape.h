#pragma once

#include <vux/core/appearance/VUXFillObject.h>
#include <vux/core/application/VUXWndProcComponent.h>
#include <vux/core/containers/VUXImageSource.h>
#include <vux/core/drawing/VUXBackProvider.h>
#include <vux/core/regions/VUXRegion.h>

namespace vux {

/// Gives its owner form an outline, a background, a border and a shadow, and lets the user drag it by its client area.
/// Transparent controls on the form show that background. One made in code calls `Init`.
///
/// A form may have one. Disabling it leaves the form its last outline. When the form replaces its window, as for a
/// new BorderStyle, call `Init` and `ReRegion` again.
class TVUXFormShape : public TVUXImageSource<TVUXWndProcComponent>, public TVUXFormBackProvider {
  VUX_CLASS(TVUXFormShape, TVUXWndProcComponent);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXFormShape();

  TVUXBorderRegion& Region() { return region_; }
  const TVUXBorderRegion& Region() const { return region_; }
  void SetRegion(const TVUXBorderRegion& value) { region_.Assign(value); }

  /// The background. The picture of sfBitmapList is named by ImageList, ListIndex and ImageIndex.
  TVUXFillObject& FillObject() { return fill_object_; }
  const TVUXFillObject& FillObject() const { return fill_object_; }
  void SetFillObject(const TVUXFillObject& value) { fill_object_.Assign(value); }

  /// These take effect when the background is next painted.
  void SetListIndex(int value) override { list_index_ = value; }
  void SetImageIndex(int value) override { image_index_ = value; }

  /// Whether the caption bar stays part of the window.
  bool ShowFormCaption() const { return show_form_caption_; }
  void SetShowFormCaption(bool value);

  /// Whether the bare client area acts as the caption bar.
  bool FormDragable() const { return form_dragable_; }
  void SetFormDragable(bool value) { form_dragable_ = value; }

  /// Whether the background of rsBitmap is the mask's picture rather than FillObject.
  bool UseRgnBitmap() const { return use_rgn_bitmap_; }
  void SetUseRgnBitmap(bool value);

  /// These replace the user region, which shows while the shape is rsPointList or rsUserRegion.
  void SetPolygonShape(std::span<const TPoint> points);
  void SetRegionShape(HRGN region);

  /// Rebuilds the form's outline and repaints it. For rsBitmap it first fits the form to the picture.
  void ReRegion();

  /// Paints the background, the shadow and the border; without `dc`, on the form's canvas.
  void PaintBorder(HDC dc = nullptr);

  bool BackBitmapCheck() const override;
  TBitmap* BackBitmap() override;

  void GetChange(TObject* sender) override;
  void Loaded() override;

 protected:
  void AfterConstruction() override;
  void WndProc(TMessage& message) override;
  void GetIMLChange(TObject* sender) override { GetChange(sender); }

 private:
  bool ShowsMaskPicture() const;
  bool HasFill() const { return fill_object_.Style() != TVUXFillStyle::sfNone; }

  void FitFormToPicture(TForm& form);
  TRegionHandle BuildOutline(const TForm& form);
  TRegionHandle BuildMinimizedOutline(const TForm& form);

  void PaintMaskPicture(TCanvas& canvas);
  void PaintFill(TCanvas& canvas, const TRect& rect);

  /// False if the component has been freed meanwhile.
  bool PassOn(TMessage& message);
  void WMNCHitTest(TMessage& message);
  void WMEraseBkgnd(TMessage& message);

  TVUXBorderRegion region_;
  TVUXFillObject fill_object_;
  TBitmap fill_bitmap_;
  bool use_rgn_bitmap_ = true;
  bool form_dragable_ = true;
  bool show_form_caption_ = true;
  bool nc_button_down_ = false;
};

}  // namespace vux
