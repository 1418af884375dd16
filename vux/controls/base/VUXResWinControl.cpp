#include <vux/controls/base/VUXResWinControl.h>

namespace vux {

void TVUXResWinControl::Describe(TClassBuilder<Self>&) {}

}  // namespace vux
