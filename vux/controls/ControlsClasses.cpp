#include <vux/controls/ControlsClasses.h>

#include <vux/platform/runtime/ClassRegistry.h>

namespace vux {

void RegisterControlsClasses() {
  // One RegisterClasses line for each class or small family.
}

}  // namespace vux
