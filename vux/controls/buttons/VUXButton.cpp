#include <vux/controls/buttons/VUXButton.h>

namespace vux {

void TVUXButton::Describe(TClassBuilder<Self>& type) {
  type.Publish(kDropDownProperties);
  type.Publish("OnDropDown");
}

}  // namespace vux
