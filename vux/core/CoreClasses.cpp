#include <vux/core/CoreClasses.h>

#include <vux/core/storage/VUXIniCtrl.h>
#include <vux/core/timers/VUXHiTimer.h>
#include <vux/core/timers/VUXTimerPool.h>
#include <vux/platform/runtime/ClassRegistry.h>

namespace vux {

void RegisterCoreClasses() {
  // One RegisterClasses line for each class or small family.
  RegisterClasses<TVUXTimerPool, TVUXHiTimer>();
  RegisterClasses<TVUXIniCtrl>();
}

}  // namespace vux
