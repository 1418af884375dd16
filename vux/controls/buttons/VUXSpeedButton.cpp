/*
 * Publishes inherited speed button properties by name alone, and adds no behaviour of its own.
 */
#include <vux/controls/buttons/VUXSpeedButton.h>

namespace vux {

void TVUXSpeedButton::Describe(TClassBuilder<Self>& type) {
  type.Publish({"Align", "AllowAllUp", "GroupIndex", "MultiLine", "Pressed", "DropDownCombo", "DropDownComboWidth"});
  type.Publish(kDropDownProperties);
  type.Publish("Style");
}

}  // namespace vux
