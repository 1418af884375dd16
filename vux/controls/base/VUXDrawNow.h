#pragma once

#include <vux/platform/runtime/FunctionRef.h>

namespace vux {

class TControl;

/// For a graphic control that draws without waiting to be painted: calls `draw`, unless the control is hidden, being
/// loaded or freed, or in no window yet.
void VUXDrawNow(const TControl& control, TFunctionRef<void()> draw);

}  // namespace vux
