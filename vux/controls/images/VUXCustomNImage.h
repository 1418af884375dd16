#pragma once

#include <vux/controls/images/VUXBaseImage.h>
#include <vux/core/appearance/VUXTransparent.h>
#include <vux/platform/graphics/Bitmap.h>

namespace vux {

/// An image control with a bitmap of its own, which it shows through BackFX. It declares "Bitmap" and "Control".
class TVUXCustomNImage : public TVUXBaseImage {
  VUX_CLASS(TVUXCustomNImage, TVUXBaseImage);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXCustomNImage() { ForwardChangesOf(bitmap_, transparent_style_); }

  /// The control's own, also while that of another is shown.
  TBitmap& Bitmap() { return bitmap_; }
  const TBitmap& Bitmap() const { return bitmap_; }
  void SetBitmap(const TBitmap& value) { bitmap_.Assign(value); }

  /// Another image control, whose own bitmap is shown instead. The control itself is ignored.
  TVUXCustomNImage* Control() const { return control_; }
  void SetControl(TVUXCustomNImage* value);
  bool HasControl() const { return Control() != nullptr; }

  TVUXTransparent& TransparentStyle() { return transparent_style_; }
  const TVUXTransparent& TransparentStyle() const { return transparent_style_; }
  void SetTransparentStyle(const TVUXTransparent& value) { transparent_style_.Assign(value); }

  HPALETTE GetPalette() override;
  void Notification(TComponent* component, TOperation operation) override;

 protected:
  /// The picture to draw. While the control is painted as a copy `scratch` is not null, and a descendant may fill and
  /// return it.
  virtual const TBitmap& GetBitmap(TBitmap* scratch) const;

  bool GetEmpty() const override { return GetBitmap(nullptr).Empty() && !InState(csPaintCopy); }
  bool CorrectBounds() override;
  void Paint() override;

 private:
  void DrawPicture(const TBitmap& source, const TRect& area);

  TBitmap bitmap_;
  TWeakRef<TVUXCustomNImage> control_;
  TVUXTransparent transparent_style_;
};

}  // namespace vux
