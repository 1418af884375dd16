/*
 * Publishes Mode with the value that the constructor sets as its default.
 */
#include <vux/controls/shapes/VUXShapeLabel.h>

namespace vux {

void TVUXShapeLabel::Describe(TClassBuilder<Self>& type) {
  type.Publish("Mode").Default(TVUXShapeControlMode::scmShapeFill);
}

}  // namespace vux
