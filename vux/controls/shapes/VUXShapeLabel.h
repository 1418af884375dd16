#pragma once

#include <vux/controls/shapes/VUXShapeControl.h>

namespace vux {

/// A shape that starts in the mode for pictures and gradients.
class TVUXShapeLabel : public TVUXShapeControl {
  VUX_CLASS(TVUXShapeLabel, TVUXShapeControl);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXShapeLabel() { SetMode(TVUXShapeControlMode::scmShapeFill); }
};

}  // namespace vux
