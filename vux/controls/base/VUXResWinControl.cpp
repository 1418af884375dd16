#include <vux/controls/base/VUXResWinControl.h>

namespace vux {}  // namespace vux
