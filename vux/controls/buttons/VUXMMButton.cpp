#include <vux/controls/buttons/VUXMMButton.h>

namespace vux {

void TVUXMMButton::Describe(TClassBuilder<Self>&) {}

}  // namespace vux
