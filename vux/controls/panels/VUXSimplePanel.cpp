/*
 * Describes the panel by publishing single names, such as Bevel and Locked, and shared groups of
 * properties and events.
 */
#include <vux/controls/panels/VUXSimplePanel.h>

namespace vux {

void TVUXSimplePanel::Describe(TClassBuilder<Self>& type) {
  type.Publish({"About", "Bevel", "Locked", "Transparent"});
  type.Publish(kHoverEvents);
  type.Publish(kContainerProperties);
  type.Publish(kPanelProperties);
  type.Publish(kCtl3DProperties);
  type.Publish("UseDockManager");
  type.Publish(kPanelEvents);
}

}  // namespace vux
