#include <vux/core/base/VUXComponent.h>

namespace vux {}  // namespace vux
