/*
 * Publishes the panel's inherited members, mostly through shared lists, so a name added to one of
 * those lists appears here too.
 */
#include <vux/controls/panels/VUXBackPanel.h>

namespace vux {

void TVUXBackPanel::Describe(TClassBuilder<Self>& type) {
  type.Publish({"About", "Bevel"});
  type.Publish(kImageProperties);
  type.Publish({"Locked", "QuickDraw", "Transparent"});
  type.Publish(kHoverEvents);
  type.Publish(kContainerProperties);
  type.Publish(kPanelProperties);
  type.Publish("UseDockManager");
  type.Publish(kPanelEvents);
}

}  // namespace vux
