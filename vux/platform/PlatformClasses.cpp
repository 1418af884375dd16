#include <vux/platform/PlatformClasses.h>

#include <vux/platform/graphics/ImageList.h>
#include <vux/platform/runtime/ClassRegistry.h>

namespace vux {

void RegisterPlatformClasses() {
  // One RegisterClasses line for each class or small family.
  RegisterClasses<TImageList>();
}

}  // namespace vux
