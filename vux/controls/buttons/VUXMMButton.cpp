#include <vux/controls/buttons/VUXMMButton.h>

namespace vux {}  // namespace vux
