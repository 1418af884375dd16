#pragma once

#include <vux/controls/shapes/VUXShapeControl.h>

namespace vux {

/// A shape that starts with a toothed edge, in the mode for pictures and gradients.
class TVUXTeethShapeLabel : public TVUXShapeControl {
  VUX_CLASS(TVUXTeethShapeLabel, TVUXShapeControl);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXTeethShapeLabel() { SetMode(TVUXShapeControlMode::scmTeethFill); }
};

}  // namespace vux
