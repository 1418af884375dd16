#pragma once

#include <vux/controls/base/VUXBaseGraphicControl.h>
#include <vux/core/appearance/VUXBevel.h>

namespace vux {

/// Paints a label's bevel round `rect`, and returns the area inside it. The plain bands are left out where they would
/// hide the parent, or would not differ from the background.
inline TRect VUXPaintLabelBevel(TVUXBaseGraphicControl& label, const TVUXBevel& bevel, const TRect& rect) {
  return bevel.PaintBevel(label.Canvas(), rect, label.Transparent() || bevel.BorderColor() == label.Color());
}

}  // namespace vux
