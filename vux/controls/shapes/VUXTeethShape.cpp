/*
 * Publishes Mode with the value that the constructor sets as its default.
 */
#include <vux/controls/shapes/VUXTeethShape.h>

namespace vux {

void TVUXTeethShape::Describe(TClassBuilder<Self>& type) {
  type.Publish("Mode").Default(TVUXShapeControlMode::scmTeethFast);
}

}  // namespace vux
