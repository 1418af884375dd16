#pragma once

// Frames and borders. A routine that takes its rectangle by reference leaves in it the area inside what it drew. The
// canvas keeps the pen and the brush that were used last.

#include <vux/core/base/VUXFrameStyles.h>
#include <vux/platform/graphics/Color.h>
#include <vux/platform/runtime/Types.h>
#include <vux/platform/windowing/ControlTypes.h>

namespace vux {

class TCanvas;

/// Draws a bevel, or an etched frame, which takes one pixel more than `width`. False, with nothing drawn, for no
/// width, bvNone and bvShadow.
bool VUXDrawFrame3D(TCanvas& canvas, TRect& rect, TVUXBevelStyle style, TColor light_color, TColor shadow_color,
                    int width);

/// Draws a frame that casts a shadow to the lower right. The two corners that the shadow leaves free get
/// `corner_color`, unless `transparent`.
void VUXDrawFrameShadow(TCanvas& canvas, TRect& rect, TColor frame_color, TColor shadow_color, TColor corner_color,
                        int shadow_depth, int frame_width, bool transparent);

/// Draws a ready-made border in the system's colours; `flags` are further BF_ flags for DrawEdge. lsSingle,
/// lsRaisedspb and lsLoweredspb take a pixel less than their nominal width from two sides of `rect`.
void VUXDrawStdFrame(TCanvas& canvas, TRect& rect, TVUXBorderStyle style, UINT flags = 0);

/// The nominal width of a ready-made border.
int VUXDrawStdFrameExt(TVUXBorderStyle style);

/// Draws the outermost pixels of `rect` in two colours, with the pen's present style and width.
void VUXDrawBorder(TCanvas& canvas, const TRect& rect, TColor top_left_color, TColor bottom_right_color);

/// The width of the border that the system gives a control.
constexpr int VUXGetCtrlBorderWidth(bool ctl3d, TBorderStyle border_style, bool use_xp) {
  if (border_style != TBorderStyle::bsSingle) return 0;
  return ctl3d || use_xp ? 2 : 1;
}

}  // namespace vux
