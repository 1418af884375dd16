/*
 * Publishes properties and events by name, among them Alignment, FillObject, FontFX and
 * TransparentBorder from TVUXCustomPanelFill; the class adds no state or behaviour.
 */
#include <vux/controls/panels/VUXPanelFill.h>

namespace vux {

void TVUXPanelFill::Describe(TClassBuilder<Self>& type) {
  type.Publish({"About", "Alignment", "BackFX", "BackFXPass", "Bevel", "FillObject", "FontFX"});
  type.Publish(kImageProperties);
  type.Publish({"Locked", "Transparent", "TransparentBorder"});
  type.Publish(kHoverEvents);
  type.Publish(kContainerProperties);
  type.Publish("Caption");
  type.Publish(kPanelProperties);
  type.Publish("UseDockManager");
  type.Publish(kPanelEvents);
}

}  // namespace vux
