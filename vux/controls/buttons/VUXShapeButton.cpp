#include <vux/controls/buttons/VUXShapeButton.h>

namespace vux {

void TVUXShapeButton::Describe(TClassBuilder<Self>&) {}

}  // namespace vux
