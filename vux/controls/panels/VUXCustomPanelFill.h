#pragma once

#include <vux/controls/panels/VUXCustomParentPanel.h>
#include <vux/core/appearance/VUXFillObject.h>
#include <vux/core/appearance/VUXFxCaption.h>
#include <vux/core/base/VUXLayoutStyles.h>

namespace vux {

/// A panel whose back bitmap is painted by a fill object, and which shows its caption. The picture from the image list
/// goes to the fill. Any change of the font, even an inherited one, turns ParentFont off.
///
/// It declares "Alignment", "FillObject", "FontFX" and "TransparentBorder".
class TVUXCustomPanelFill : public TVUXCustomParentPanel {
  VUX_CLASS(TVUXCustomPanelFill, TVUXCustomParentPanel);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXCustomPanelFill();

  TVUXAlignment Alignment() const { return alignment_; }
  void SetAlignment(TVUXAlignment value);

  /// With an angle, a font that is not TrueType is replaced.
  TVUXFxCaption& FontFX() { return font_fx_; }
  const TVUXFxCaption& FontFX() const { return font_fx_; }
  void SetFontFX(const TVUXFxCaption& value) { font_fx_.Assign(value); }

  TVUXFillObject& FillObject() { return fill_object_; }
  const TVUXFillObject& FillObject() const { return fill_object_; }
  void SetFillObject(const TVUXFillObject& value) { fill_object_.Assign(value); }

  /// The fill shows through the plain bands of the bevel.
  bool TransparentBorder() const { return transparent_border_; }
  void SetTransparentBorder(bool value);

  void GetChange(TObject* sender) override;
  HPALETTE GetPalette() override;

 protected:
  void Dispatch(TMessage& message) override;
  void Resize() override;
  void GetIMLChange(TObject* sender) override;

  void CreateBack(bool force) override;
  bool HasOwnBackground() const override;
  void PaintOwnBackground(TBitmap& bitmap) override;
  void FinishBack(TBitmap& bitmap) override;

  bool GetEmpty() const override;
  void Paint() override;

  /// One line, with ampersands as they stand.
  virtual void DrawCaption(const TRect& rect, TVUXAlignment alignment);

  /// The work of DrawCaption. `options` are further DrawText flags.
  void DrawCaptionText(TRect rect, TVUXAlignment alignment, bool multi_line, bool show_accel_char, UINT options);

 private:
  bool IsGradient() const;
  void CMFontChanged();
  void CMParentFontChanged(TMessage& message);

  TVUXFxCaption font_fx_;
  TVUXFillObject fill_object_;
  TVUXAlignment alignment_ = TVUXAlignment::agCenter;
  bool transparent_border_ = false;
  bool has_font_changed_ = false;
};

}  // namespace vux
