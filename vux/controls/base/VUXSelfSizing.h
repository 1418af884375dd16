#pragma once

#include <vux/platform/runtime/Types.h>

namespace vux {

class TControl;

/// For a control that takes the size of its contents when it paints: asks for as much of `wanted` as its alignment
/// leaves to it. True if the size has changed, so that another paint is due, or if a handler has freed the control.
bool VUXResizeForPaint(TControl& control, TSize wanted);

}  // namespace vux
