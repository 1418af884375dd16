#include <vux/controls/shapes/VUXShapeControl.h>

namespace vux {

void TVUXShapeControl::Describe(TClassBuilder<Self>&) {}

}  // namespace vux
