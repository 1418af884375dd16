#pragma once

#include <vux/controls/base/VUXBeveled.h>
#include <vux/controls/labels/VUXBaseLabel.h>
#include <vux/core/appearance/VUXFxCaption.h>

namespace vux {

/// A label with a bevel, whose text can be turned. It declares "Bevel" and "FontFX".
class TVUXCustomLabel : public TVUXBeveled<TVUXBaseLabel> {
  VUX_CLASS(TVUXCustomLabel, TVUXBeveled);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXCustomLabel();

  /// Only a TrueType font can be turned: an angle replaces any other font, and any other font takes the angle away.
  TVUXFxCaption& FontFX() { return font_fx_; }
  const TVUXFxCaption& FontFX() const { return font_fx_; }
  void SetFontFX(const TVUXFxCaption& value) { font_fx_.Assign(value); }

  int GetBevelExtend() const { return BevelExt(); }

  void FontChange(TObject* sender) override;
  void CorrectBounds() override;

 protected:
  bool GetEmpty() const override { return Base::GetEmpty() && GetBevelExtend() == 0; }
  void PaintLabel() override;

  /// PlaceText, allowing for an angle and for AutoSize.
  TTextPlace PlaceFxText(std::string_view text, const TRect& area);

 private:
  TVUXFxCaption font_fx_;
};

}  // namespace vux
