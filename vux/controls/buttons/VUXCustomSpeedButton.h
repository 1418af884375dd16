#pragma once

#include <vux/controls/buttons/VUXBaseGraphicButton.h>
#include <vux/controls/buttons/VUXBuiltInGlyphs.h>

namespace vux {

/// A graphic button with one of the library's faces.
class TVUXCustomSpeedButton : public TVUXBuiltInGlyphs<TVUXBaseGraphicButton> {
  VUX_CLASS(TVUXCustomSpeedButton, TVUXBuiltInGlyphs);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXCustomSpeedButton();

  TVUXUserButtonStyle Style() const { return style_; }
  /// Also chooses UnColorMain, and Transparent for the faces that are meant to be so.
  void SetStyle(TVUXUserButtonStyle value);

  /// Whether the glyph is grey until the mouse is over it.
  bool UnColorMain() const { return HasExplorerGlyph(); }
  void SetUnColorMain(bool value);

 protected:
  void Paint() override;
  bool ControlSupportsXP() const override;
  bool IsCustom() const override { return !HasBuiltInGlyph() && IMLEmpty(); }
  bool IsHotState() const override { return HasExplorerGlyph() || HasThemedFace(); }
  bool RepaintOnMouse() const override;

 private:
  bool HasThemedFace() const;
  void DrawFaces(const TRect& face);
  void DrawComboArrow();

  TVUXUserButtonStyle style_ = TVUXUserButtonStyle::ubsAutoDetect;
};

}  // namespace vux
