/*
 * Publishes Mode with the value that the constructor sets as its default.
 */
#include <vux/controls/shapes/VUXTeethShapeLabel.h>

namespace vux {

void TVUXTeethShapeLabel::Describe(TClassBuilder<Self>& type) {
  type.Publish("Mode").Default(TVUXShapeControlMode::scmTeethFill);
}

}  // namespace vux
