#pragma once

#include <vux/controls/images/VUXBaseImage.h>

namespace vux {

/// An image control whose picture comes from an image list. It declares "ForceTransparent" and "SilentMove".
class TVUXCustomLImage : public TVUXBaseImage {
  VUX_CLASS(TVUXCustomLImage, TVUXBaseImage);
  static void Describe(TClassBuilder<Self>& type);

 public:
  /// Leaves out the pixels of the image's transparent colour.
  bool ForceTransparent() const { return force_transparent_; }
  void SetForceTransparent(bool value) { StoreAndNotify(force_transparent_, value); }

  /// Joins the image and the parent's background off screen, so that moving the control does not flicker.
  bool SilentMove() const { return silent_move_; }
  void SetSilentMove(bool value) { StoreAndNotify(silent_move_, value); }

  HPALETTE GetPalette() override;

 protected:
  explicit TVUXCustomLImage(bool force_transparent = false) : force_transparent_(force_transparent) {}

  bool GetEmpty() const override { return IMLEmpty(); }
  bool CorrectBounds() override;

  /// Whether SilentMove is on and the parent is a windowed control of the library that has a background to offer.
  bool MovesSilently() const;

  /// Draws the image straight into `area` of the control.
  void DrawImage(const TRect& area);

  /// Draws it off screen, over what `paint_back` puts on a canvas with the control's coordinates, and shows the result.
  void ComposeImage(const TRect& area, TFunctionRef<void(TCanvas&)> paint_back);

 private:
  void DrawImageOn(TCanvas& canvas, const TRect& area);

  bool force_transparent_;
  bool silent_move_ = false;
};

}  // namespace vux
