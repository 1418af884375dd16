/*
 * Publishes the text, twinkle, bevel, FontFX and hover members of a label whose behaviour is all
 * inherited.
 */
#include <vux/controls/labels/VUXLabel.h>

namespace vux {

void TVUXLabel::Describe(TClassBuilder<Self>& type) {
  type.Publish(kLabelTextProperties);
  type.Publish("Options");
  type.Publish(kTwinkleProperties);
  type.Publish({"Bevel", "FontFX"});
  type.Publish(kLabelProperties);
  type.Publish(kLabelEvents);
  type.Publish(kHoverEvents);
}

}  // namespace vux
