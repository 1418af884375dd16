#include <vux/controls/labels/VUXGlyphLabel.h>

namespace vux {

void TVUXGlyphLabel::Describe(TClassBuilder<Self>& type) {
  type.Publish(kLabelTextProperties);
  type.Publish({"Font3D", "Bevel"});
  type.Publish(kImageProperties);
  type.Publish(kLabelProperties);
  type.Publish(kLabelEvents);
  type.Publish(kHoverEvents);
}

}  // namespace vux
