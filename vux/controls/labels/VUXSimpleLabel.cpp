/*
 * Publishes the depth effect, action, link and twinkle properties with the usual label ones; the
 * behaviour is inherited from TVUXCustomSimpleLabel.
 */
#include <vux/controls/labels/VUXSimpleLabel.h>

namespace vux {

void TVUXSimpleLabel::Describe(TClassBuilder<Self>& type) {
  type.Publish(kLabelTextProperties);
  type.Publish("Options");
  type.Publish(kTwinkleProperties);
  type.Publish({"Font3D", "Action"});
  type.Publish(kLinkProperties);
  type.Publish(kLabelProperties);
  type.Publish(kLabelEvents);
  type.Publish(kHoverEvents);
}

}  // namespace vux
