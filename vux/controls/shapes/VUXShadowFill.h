#pragma once

#include <vux/controls/base/VUXGraphicControl.h>

namespace vux {

/// sfShadow darkens the area inside the bevel, and sfFullShadow the bevel too.
VUX_ENUM(TVUXShadowFillStyle, sfNone, sfShadow, sfFullShadow);

/// Darkens every second pixel of what lies under it.
class TVUXShadowFill : public TVUXGraphicControl {
  VUX_CLASS(TVUXShadowFill, TVUXGraphicControl);
  static void Describe(TClassBuilder<Self>& type);

 public:
  /// White, which would darken nothing, is stored as black.
  TColor ShadowColor() const { return shadow_color_; }
  void SetShadowColor(TColor value) { StoreAndNotify(shadow_color_, value == clWhite ? clBlack : value); }

  TVUXShadowFillStyle Style() const { return style_; }
  void SetStyle(TVUXShadowFillStyle value) { StoreAndNotify(style_, value); }

 protected:
  bool GetEmpty() const override { return BevelExt() == 0 && style_ == TVUXShadowFillStyle::sfNone; }
  void Paint() override;

 private:
  TColor shadow_color_ = clBlack;
  TVUXShadowFillStyle style_ = TVUXShadowFillStyle::sfShadow;
};

}  // namespace vux
