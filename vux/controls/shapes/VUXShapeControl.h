#pragma once

#include <vux/controls/shapes/VUXBaseShape.h>

namespace vux {

/// A geometric shape with a bevel, a shadow and a caption.
class TVUXShapeControl : public TVUXBaseShape {
  VUX_CLASS(TVUXShapeControl, TVUXBaseShape);
};

}  // namespace vux
