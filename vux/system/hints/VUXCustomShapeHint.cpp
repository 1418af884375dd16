/*
 * Publishes the balloon settings, names TVUXShapeHintWindow as the window class to install, and
 * finds the screen point for a control.
 */
#include <vux/system/hints/VUXCustomShapeHint.h>

#include <vux/system/hints/VUXShapeHintWindow.h>

namespace vux {

void TVUXCustomShapeHint::Describe(TClassBuilder<Self>& type) {
  type.Publish("About");
  type.Publish("BorderColor", &Self::BorderColor, &Self::SetBorderColor).Default(clBlack);
  // These are declared in the base and only made visible here. "Enabled" is left out, so that a
  // derived class decides whether to publish it.
  type.Publish({"Color", "Font", "Font3D", "MaxWidth"});
  type.Publish("Position", &Self::Position, &Self::SetPosition).Default(TVUXHintPosition::hpAboveRight);
  type.Publish("Shadow", &Self::Shadow);
  type.Publish("Style", &Self::Style, &Self::SetStyle).Default(TVUXHintStyle::hsNoseRoundRect);
  type.Publish("OnCloseHintWindow", &Self::OnCloseHintWindow);
}

TVUXCustomShapeHint::TVUXCustomShapeHint() : TVUXCustomHint(TClass::Of<TVUXShapeHintWindow>()) {}

std::optional<TPoint> TVUXCustomShapeHint::HintPointOf(const TControl* control) {
  if (control == nullptr || !control->Visible() || control->Parent() == nullptr) return std::nullopt;
  // Left and Top count from the parent's client area, so the parent does the conversion. A control
  // at 10 with a width of 75 gives 10 + 37 = 47 across.
  return control->Parent()->ClientToScreen(
      {control->Left() + control->Width() / 2, control->Top() + control->Height() / 2});
}

}  // namespace vux
