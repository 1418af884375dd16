/*
 * Sets up a speed button that starts flat and without csOpaque, and publishes Style with no
 * default value.
 */
#include <vux/controls/buttons/VUXOfficeButton.h>

namespace vux {

void TVUXOfficeButton::Describe(TClassBuilder<Self>& type) {
  type.Publish({"AllowAllUp", "GroupIndex", "Pressed"});
  type.Publish(kDropDownProperties);
  type.Publish("Style").NoDefault();
}

TVUXOfficeButton::TVUXOfficeButton() {
  ExcludeStyle({csOpaque});
  SetStyle(TVUXUserButtonStyle::ubsFlat);
}

}  // namespace vux
