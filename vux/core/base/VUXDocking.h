#pragma once

// What the labels and buttons that attach themselves to another control have in common.

#include <vux/platform/runtime/Enum.h>

namespace vux {

class TComponent;

/// The side of a control at which a label or button is docked.
VUX_ENUM(TVUXDockPosition, dpBottom, dpLeft, dpRight, dpTop);

/// Throws the error that `dock_component` cannot attach because `control` already carries another one.
[[noreturn]] void VUXRaiseDockError(const TComponent& dock_component, const TComponent& control);

}  // namespace vux
