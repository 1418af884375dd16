#include <vux/system/SystemClasses.h>

#include <vux/platform/runtime/ClassRegistry.h>

namespace vux {

void RegisterSystemClasses() {
  // One RegisterClasses line for each class or small family.
}

}  // namespace vux
