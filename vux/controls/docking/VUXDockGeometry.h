#pragma once

#include <vux/core/base/VUXDocking.h>
#include <vux/platform/runtime/Types.h>

namespace vux {

/// The side on which a control lies as seen from what is docked to it.
TVUXDockPosition VUXOppositeSide(TVUXDockPosition side);

/// The bounds of something of `size` that stands at `side` of `anchor`, `margin` pixels away and flush with its top or
/// left edge. With `match_size` it is as long as that side.
TRect VUXDockedBounds(const TRect& anchor, TSize size, TVUXDockPosition side, int margin, bool match_size);

}  // namespace vux
