#include <vux/core/CoreClasses.h>

#include <vux/platform/runtime/ClassRegistry.h>

namespace vux {

void RegisterCoreClasses() {
  // One RegisterClasses line for each class or small family.
}

}  // namespace vux
