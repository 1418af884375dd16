#pragma once

#include <vux/controls/panels/VUXCustomParentPanel.h>
#include <vux/core/appearance/VUXFxCaption.h>

namespace vux {

/// The side of a group box that carries the caption, and the place on it in reading order.
VUX_ENUM(TVUXGroupCaptionAlign, gcaTopLeft, gcaTopCenter, gcaTopRight, gcaLeftBottom, gcaLeftCenter, gcaLeftTop,
         gcaBottomLeft, gcaBottomCenter, gcaBottomRight, gcaRightTop, gcaRightCenter, gcaRightBottom);

/// A panel that is drawn as a frame with a caption. It declares "Alignment", "CaptionFont", "CaptionFont3D",
/// "CaptionOffset", "CaptionParentFont" and "ShowAccelChar".
class TVUXCustomGroupBox : public TVUXCustomParentPanel {
  VUX_CLASS(TVUXCustomGroupBox, TVUXCustomParentPanel);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXCustomGroupBox();

  /// On the left and the right the caption is turned, for which a font that is not TrueType is replaced.
  TVUXGroupCaptionAlign Alignment() const { return alignment_; }
  void SetAlignment(TVUXGroupCaptionAlign value);

  /// How far a caption at either end of its side stays from the corner.
  int CaptionOffset() const { return caption_offset_; }
  void SetCaptionOffset(int value) { StoreAndNotify(caption_offset_, value); }

  bool ShowAccelChar() const { return show_accel_char_; }
  void SetShowAccelChar(bool value) { StoreAndNotify(show_accel_char_, value); }

  TFont& CaptionFont() { return caption_font_; }
  const TFont& CaptionFont() const { return caption_font_; }
  void SetCaptionFont(const TFont& value) { caption_font_.Assign(value); }

  /// CaptionFont follows the parent's font until it is changed.
  bool CaptionParentFont() const { return caption_parent_font_; }
  void SetCaptionParentFont(bool value);

  TVUX3DCaption& CaptionFont3D() { return caption_font_3d_; }
  const TVUX3DCaption& CaptionFont3D() const { return caption_font_3d_; }
  void SetCaptionFont3D(const TVUX3DCaption& value) { caption_font_3d_.Assign(value); }

  /// The height of the caption's line, which its side gives up.
  int GetCaptionHeight() const { return caption_height_; }

  void GetChange(TObject* sender) override;
  void DefineProperties(TFiler& filer) override;

 protected:
  void Dispatch(TMessage& message) override;
  void AlignControls(TControl* control, TRect& rect) override;
  bool ControlSupportsXP() const override { return true; }
  void Paint() override;

  /// What remains of `rect` when the caption's side has given up the caption's height.
  TRect WithoutCaption(TRect rect) const;

 private:
  bool IsCaptionFontStored() const { return !caption_parent_font_; }
  void MeasureCaption();
  void DrawGroupFrame(TRect frame);
  void DrawGroupCaption(std::string_view caption, const TRect& strip);
  void EraseBehindCaption(const TRect& area);
  void CMParentFontChanged(TMessage& message);
  void CMDialogChar(TMessage& message);

  TFont caption_font_;
  TVUX3DCaption caption_font_3d_;
  TVUXFxCaption caption_effects_;  // CaptionFont3D with the angle of the side
  TVUXGroupCaptionAlign alignment_ = TVUXGroupCaptionAlign::gcaTopLeft;
  int caption_offset_ = 8;
  int caption_height_ = 0;
  bool show_accel_char_ = true;
  bool caption_parent_font_ = true;
};

}  // namespace vux
