#pragma once

// Placing forms and plain windows. No routine changes a window's size, its z-order or which window is active.

#include <vux/core/application/VUXApplicationTypes.h>
#include <vux/platform/runtime/Types.h>

namespace vux {

class TForm;

/// Centres `form`, if there is one, on the screen.
void VUXCenterForm(TForm* form);

/// Centres `child` over `parent`, keeping it on the screen. With `show` it is then shown modally and its modal result
/// returned. Otherwise the result is 0, as it is when either form is missing.
int VUXCenterChild(TForm* parent, TForm* child, bool show);

/// Centres `child` over `parent`. It is kept from leaving the screen on every side but the left.
void VUXCenterChildWindow(HWND parent, HWND child, bool /*unused*/ = false);

/// Centres `window` on the screen; with `upper`, a third of the free height lies above it instead of half.
void VUXCenterWindow(HWND window, bool upper);

/// Moves `window` to `position` in `area`; bpCustom counts as the top left. If it would leave the screen at the right
/// or the bottom it is aligned with that edge of `area`, and it never starts left of or above the screen.
void VUXPositionWindow(HWND window, const TRect& area, TVUXDlgPosition position, bool /*top_most*/ = false);

/// The area that `relation` names, or the whole screen when the form that it names does not exist.
TRect VUXDlgGetTargetRect(TVUXDlgPosRel relation);

}  // namespace vux
