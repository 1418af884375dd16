#pragma once

#include <vux/platform/runtime/FunctionRef.h>

namespace vux {

class TObject;

/// Runs one tick of `timer` from a window procedure. The tick is dropped while `busy`, a member of the timer, says
/// that an earlier one is still running; what it raises goes to the application. It may free the timer.
void RunGuardedTick(TObject& timer, bool& busy, TFunctionRef<void()> tick);

}  // namespace vux
