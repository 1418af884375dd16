#pragma once

#include <vux/controls/buttons/VUXBaseGraphicButton.h>
#include <vux/controls/buttons/VUXClip.h>
#include <vux/core/application/VUXApplicationTypes.h>

namespace vux {

/// A graphic button whose three faces are prepared pictures of any shape, which are stored with the form.
class TVUXCustom3DButton : public TVUXBaseGraphicButton {
  VUX_CLASS(TVUXCustom3DButton, TVUXBaseGraphicButton);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXCustom3DButton();

  /// All six are of one size. Outside the shape a face is black and its mask white; inside it the mask is black.
  /// Does nothing if `up` is empty, and does not repaint.
  void Set3DPics(const TBitmap& up, const TBitmap& down, const TBitmap& disabled, const TBitmap& up_mask,
                 const TBitmap& down_mask, const TBitmap& disabled_mask);

  /// The six pictures, in that order.
  const TVUXClip& Cells() const { return cells_; }

  TVUXButtonFace* ButtonFace() const { return &button_face_; }

  /// How the pictures are stored.
  bool Compressed() const { return compressed_; }
  void SetCompressed(bool value) { compressed_ = value; }
  TVUXSavePixelFormat PixelFormat() const { return pixel_format_; }
  void SetPixelFormat(TVUXSavePixelFormat value) { pixel_format_ = value; }

  /// Leaves the palette alone.
  bool QuickDraw() const { return quick_draw_; }
  void SetQuickDraw(bool value) { StoreAndNotify(quick_draw_, value); }

  void GetChange(TObject* /*sender*/) override { Invalidate(); }
  HPALETTE GetPalette() override { return cells_.GetPalette(); }
  void DefineProperties(TFiler& filer) override;

 protected:
  void Paint() override;

  /// The mask of the up face decides in every state.
  bool VerifyTransparency(int x, int y) override;

 private:
  void PaintWithoutFaces();
  void DrawFace(TCanvas& canvas) const;
  void ReadCellBitmap(TStream& stream);
  void WriteCellBitmap(TStream& stream) const;

  TVUXClip cells_;
  mutable TVUXButtonFace button_face_;
  TVUXSavePixelFormat pixel_format_ = TVUXSavePixelFormat::spfDefault;
  bool compressed_ = false;
  bool quick_draw_ = true;
};

}  // namespace vux
