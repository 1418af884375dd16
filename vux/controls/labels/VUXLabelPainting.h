#pragma once

#include <vux/platform/graphics/Color.h>
#include <vux/platform/runtime/FunctionRef.h>
#include <vux/platform/runtime/Types.h>

namespace vux {

// What the labels of different families share in their painting.

class TCanvas;
class TVUXBaseControl;
class TVUXBaseGraphicControl;
class TVUXBevel;
class TVUXFillObject;

/// Paints a label's bevel round `rect`, and returns the area inside it. The plain bands are left out where they would
/// hide the parent, or would not differ from the background.
TRect VUXPaintLabelBevel(TVUXBaseGraphicControl& label, const TVUXBevel& bevel, const TRect& rect);

/// Paints letters that show `fill` where they would have the colour of the label's font. `write` draws them on a mask
/// of the size of `area`, which comes in `mask_color`; nothing of that colour is painted.
void VUXPaintFilledText(TVUXBaseGraphicControl& label, const TRect& area, const TVUXFillObject& fill, TColor mask_color,
                        TFunctionRef<void(TCanvas& mask, const TRect& rect)> write);

/// Gives the fill the control's picture from its image list, or none.
void VUXTakeListBitmap(TVUXFillObject& fill, const TVUXBaseControl& control);

}  // namespace vux
