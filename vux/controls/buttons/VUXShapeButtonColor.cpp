/*
 * Keeps the fill colours of a shape button and picks one by state. The setters and Assign both
 * announce a change.
 */
#include <vux/controls/buttons/VUXShapeButtonColor.h>

namespace vux {

void TVUXShapeButtonColor::Describe(TClassBuilder<Self>& type) {
  type.Publish("Disabled", &Self::Disabled, &Self::SetDisabled).Default(clBtnFace);
  type.Publish("Down", &Self::Down, &Self::SetDown).Default(clBtnFace);
  type.Publish("MouseOver", &Self::MouseOver, &Self::SetMouseOver).Default(clBtnFace);
  type.Publish("OptionSet", &Self::OptionSet, &Self::SetOptionSet).Default(clBtnFace);
  type.Publish("Up", &Self::Up, &Self::SetUp).Default(clBtnFace);
}

void TVUXShapeButtonColor::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const Self*>(&source);
  if (other == nullptr) return Base::Assign(source);
  // All five colours are copied before the one Change, so a listener never sees a half-copied set.
  colors_ = other->colors_;
  Change();
}

TColor TVUXShapeButtonColor::ColorOf(TVUXButtonState state) const {
  using enum TVUXButtonState;
  switch (state) {
    case bsUp:
      return Up();
    // Seven states share five colours: bsDisabledDown gives Disabled, as bsDisabledUp does, and
    // bsDropDownOpen gives OptionSet.
    case bsDisabledUp:
    case bsDisabledDown:
      return Disabled();
    case bsMouseOver:
      return MouseOver();
    case bsOptionSet:
    case bsDropDownOpen:
      return OptionSet();
    case bsDown:
      return Down();
    default:
      return clWhite;
  }
}

}  // namespace vux
