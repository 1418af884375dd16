#pragma once

#include <vux/controls/shapes/VUXShapeControl.h>

namespace vux {

/// A shape that starts with a toothed edge.
class TVUXTeethShape : public TVUXShapeControl {
  VUX_CLASS(TVUXTeethShape, TVUXShapeControl);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXTeethShape() { SetMode(TVUXShapeControlMode::scmTeethFast); }
};

}  // namespace vux
