#include <vux/controls/shapes/VUXShapeControl.h>

namespace vux {}  // namespace vux
