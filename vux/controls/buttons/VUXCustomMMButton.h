#pragma once

#include <vux/controls/buttons/VUXBaseGraphicButton.h>
#include <vux/controls/buttons/VUXButtonFaceTable.h>
#include <vux/core/base/VUXFillStyles.h>

namespace vux {

/// A graphic button whose face is a picture of an image list, one for each state. A state without a picture shows
/// that of bsUp or of bsDown.
class TVUXCustomMMButton : public TVUXBaseGraphicButton {
  VUX_CLASS(TVUXCustomMMButton, TVUXBaseGraphicButton);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXCustomMMButton();

  /// Always null; see TVUXButtonFace.
  TVUXButtonFace* ButtonFace() const { return nullptr; }

  TVUXCustomImageList* ButtonFaceImageList() const { return face_link_.List(); }
  void SetButtonFaceImageList(TVUXCustomImageList* value);
  bool HasButtonFaceIML() const { return ButtonFaceImageList() != nullptr; }

  TVUXButtonFaceIndex GetButtonFaceIndex(TVUXButtonState state) const { return faces_[state]; }
  void SetButtonFaceIndex(TVUXButtonState state, TVUXButtonFaceIndex value);
  const TVUXButtonFaceIndices& GetButtonFaceIndices() const { return faces_; }
  void SetButtonFaceIndices(const TVUXButtonFaceIndices& value) { StoreAndNotify(faces_.entries, value.entries); }

  /// Whether the state has no picture of its own.
  bool ButtonFaceIMLEmpty(TVUXButtonState state) const;

  /// Takes the colour that lets the mouse through from the picture of bsUp. Nothing else updates that colour.
  void SetTransCol();

  TVUXBitmapStyle ButtonFaceStyle() const { return face_style_; }
  void SetButtonFaceStyle(TVUXBitmapStyle value) { StoreAndNotify(face_style_, value); }

  /// How far glyph and caption move right and down while the button is down.
  int CaptionDown() const { return caption_down_; }
  void SetCaptionDown(int value) { caption_down_ = value; }

  /// Whether Color shows through the face of a button that is not Transparent.
  bool ForceTransparent() const { return force_transparent_; }
  void SetForceTransparent(bool value) { StoreAndNotify(force_transparent_, value); }

  /// Leaves the palette alone.
  bool QuickDraw() const { return quick_draw_; }
  void SetQuickDraw(bool value) { StoreAndNotify(quick_draw_, value); }

  HPALETTE GetPalette() override { return PaletteOf(faces_[State()]); }
  void DefineProperties(TFiler& filer) override;

 protected:
  void Paint() override;
  bool GetEmpty() const override { return !HasButtonFaceIML(); }
  bool RepaintOnMouse() const override { return true; }

  /// Only the opaque pixels of the face, as it was last painted, take the mouse.
  bool VerifyTransparency(int x, int y) override;

  virtual void GetButtonFaceIMLChange(TObject* sender) { GetChange(sender); }

 private:
  bool ButtonFaceHasControl() const { return face_link_.IsStoredByName(); }
  HPALETTE PaletteOf(TVUXButtonFaceIndex face) const;
  TVUXButtonState ShownState() const;
  bool TakeSizeOf(TVUXButtonFaceIndex face);
  TVUXDrawFlags FaceFlags() const;
  void DrawFace(TCanvas& canvas, TVUXButtonFaceIndex face, bool has_background);
  TPoint PointInPicture(TPoint point, TSize picture) const;

  TVUXImageListLink face_link_;
  TVUXButtonFaceIndices faces_{};
  TRect face_rect_;
  TColor transparent_color_ = clWhite;
  int caption_down_ = 1;
  TVUXBitmapStyle face_style_ = TVUXBitmapStyle::sbNone;
  bool force_transparent_ = true;
  bool quick_draw_ = false;
};

}  // namespace vux
