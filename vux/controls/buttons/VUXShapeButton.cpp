#include <vux/controls/buttons/VUXShapeButton.h>

namespace vux {}  // namespace vux
