/*
 * Makes the group box's properties and events published by listing their names, singly or in
 * shared groups; the class adds no state or behaviour.
 */
#include <vux/controls/panels/VUXGroupBox.h>

namespace vux {

void TVUXGroupBox::Describe(TClassBuilder<Self>& type) {
  type.Publish({"About", "Alignment", "BackFX", "Bevel"});
  type.Publish({"CaptionFont", "CaptionFont3D", "CaptionOffset", "CaptionParentFont", "CtlXP"});
  type.Publish(kImageProperties);
  type.Publish({"ShowAccelChar", "Transparent"});
  type.Publish(kContainerProperties);
  type.Publish("Caption");
  type.Publish(kPanelProperties);
  type.Publish(kPanelEvents);
}

}  // namespace vux
