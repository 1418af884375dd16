#include <vux/core/timers/VUXTick.h>

#include <vux/platform/windowing/Application.h>

namespace vux {

void RunGuardedTick(TObject& timer, bool& busy, TFunctionRef<void()> tick) {
  if (busy) return;
  // Busy also while an error is shown, or each further tick would show it again.
  const TScopedMember running(&timer, busy, true);
  TApplication::Attempt(&timer, tick);
}

}  // namespace vux
