#include <vux/controls/labels/VUXDockLabel.h>

namespace vux {

void TVUXDockLabel::Describe(TClassBuilder<Self>& type) {
  type.Publish(kLabelTextProperties);
  type.Publish("Font3D");
  type.Publish(kLinkProperties);
  type.Publish({"AdjustDockedSize", "Docked", "Margin", "Position", "ReflectOwnChanges"});
  type.Publish(kLabelProperties);
  type.Publish(kLabelEvents);
  type.Publish(kHoverEvents);
}

}  // namespace vux
