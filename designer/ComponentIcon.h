#pragma once

#include <vux/platform/runtime/ClassInfo.h>
#include <vux/platform/runtime/Types.h>

namespace vux {
class TCanvas;
}

namespace vux::designer {

/// Draws the palette icon of a class in the centre of `cell`; a plain tile for a class that has none.
void DrawComponentIcon(TCanvas& canvas, const TRect& cell, const TClassInfo& type);

}  // namespace vux::designer
