#include <vux/controls/clock/VUXClockHand.h>

namespace vux {

void TVUXClockHand::Describe(TClassBuilder<Self>& type) {
  // Each hand starts with a colour and a thickness of its own, so these two have no default.
  type.Publish("Color", &Self::Color, &Self::SetColor);
  type.Publish("Visible", &Self::Visible, &Self::SetVisible).Default(true);
  type.Publish("Thickness", &Self::Thickness, &Self::SetThickness);
}

void TVUXClockHand::Assign(const TPersistent& source) {
  const auto* hand = dynamic_cast<const TVUXClockHand*>(&source);
  if (hand == nullptr) return Base::Assign(source);
  color_ = hand->color_;
  thickness_ = hand->thickness_;
  visible_ = hand->visible_;
  Change();
}

}  // namespace vux
