/*
 * Paints a bevel and then a pattern in the shadow colour, over an area that depends on the style;
 * an empty control is left to the base class.
 */
#include <vux/controls/shapes/VUXShadowFill.h>

#include <vux/core/application/VUXApplication.h>
#include <vux/core/drawing/VUXBitmapDraw.h>

namespace vux {

using enum TVUXShadowFillStyle;

void TVUXShadowFill::Describe(TClassBuilder<Self>& type) {
  type.Publish({"About", "Bevel"});
  type.Publish(kLayoutProperties);
  type.Publish(kHintProperties);
  type.Publish("ShadowColor", &Self::ShadowColor, &Self::SetShadowColor).Default(clBlack);
  type.Publish("Style", &Self::Style, &Self::SetStyle).Default(sfShadow);
  type.Publish("Visible");
}

void TVUXShadowFill::Paint() {
  if (GetEmpty()) return Base::Paint();
  const TRect inside = Bevel().PaintBevel(Canvas(), ClientRect(), Transparent());
  if (style_ == sfNone) return;
  // sfShadow keeps to the inside of the bevel, while the remaining style covers the whole control,
  // bevel included.
  const TRect area = style_ == sfShadow ? inside : TRect(0, 0, Width() + 1, Height() + 1);
  VUXFillPattern(Canvas().Handle(), area, VUXApplication().GetBrushBitmap(shadow_color_));
}

}  // namespace vux
