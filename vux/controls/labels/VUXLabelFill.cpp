/*
 * Publishes the fill object and image properties beside the usual label ones; the behaviour is
 * inherited from TVUXCustomLabelFill.
 */
#include <vux/controls/labels/VUXLabelFill.h>

namespace vux {

void TVUXLabelFill::Describe(TClassBuilder<Self>& type) {
  type.Publish(kLabelTextProperties);
  type.Publish({"Options", "Bevel", "FontFX", "BrushBackColor", "FillObject"});
  type.Publish(kImageProperties);
  type.Publish(kLabelProperties);
  type.Publish(kLabelEvents);
  type.Publish(kHoverEvents);
}

}  // namespace vux
