#pragma once

// Regions of the ready-made outlines, and the geometry that they share with their frames.

#include <vux/platform/graphics/GdiHandles.h>
#include <vux/platform/runtime/Enum.h>

#include <array>
#include <vector>

namespace vux {

/// The corner at which a nose or a chain of bubbles leaves the body. The side along which it runs is named first.
VUX_ENUM(TVUXExtPos, epLeftTop, epTopLeft, epTopRight, epRightTop, epRightBottom, epBottomRight, epBottomLeft,
         epLeftBottom);

TRegionHandle VUXCreateDiamondRgn(const TRect& rect);
TRegionHandle VUXCreateStarRgn(const TRect& rect);
TRegionHandle VUXCreateOctagonRgn(const TRect& rect);
TRegionHandle VUXCreateCombRgn(const TRect& rect);

/// A shield has the size of `rect`, but lies at the origin.
TRegionHandle VUXCreateRoundShieldRgn(const TRect& rect);
TRegionHandle VUXCreateSharpShieldRgn(const TRect& rect);

/// The body gives up `size` pixels on two sides for the nose, or for `count` bubbles.
TRegionHandle VUXCreateNoseRectRgn(const TRect& rect, int size, TVUXExtPos pos);
TRegionHandle VUXCreateRoundNoseRectRgn(const TRect& rect, int size, int round_x, int round_y, TVUXExtPos pos);
TRegionHandle VUXCreateThinkBubbleRgn(const TRect& rect, int size, int count, TVUXExtPos pos);
TRegionHandle VUXCreateRoundThinkBubbleRgn(const TRect& rect, int size, int count, TVUXExtPos pos, int round_x,
                                           int round_y);
TRegionHandle VUXCreateEllipticThinkBubbleRgn(const TRect& rect, int size, int count, TVUXExtPos pos);

/// Makes `region` the outline of `window`, which then owns it and is redrawn.
inline void VUXSetWindowRgn(HWND window, TRegionHandle region) {
  if (SetWindowRgn(window, region.Get(), TRUE) != 0) region.Release();
}

// Geometry

/// Counter-clockwise from the top.
std::array<TPoint, 4> VUXDiamondPoints(const TRect& rect);
std::array<TPoint, 6> VUXCombPoints(const TRect& rect);
std::array<TPoint, 8> VUXOctagonPoints(const TRect& rect);

/// The box of the ellipse whose lower half fills `rect`.
constexpr TRect VUXHalfRoundBox(const TRect& rect) {
  return {rect.left, rect.top - rect.Height(), rect.right, rect.bottom};
}

/// The boxes of the ellipses that shields are cut from.
struct TVUXShieldCurves {
  explicit TVUXShieldCurves(const TRect& rect);

  TRect left_notch;
  TRect right_notch;
  TRect round_bottom;
  TRect sharp_left;
  TRect sharp_right;
};

struct TVUXNose {
  TRect body;
  std::array<TPoint, 3> points;  ///< The tip, and the two ends of its base.
};

/// The base begins `offset.cx` or `offset.cy` from the body's corner, according to its side.
TVUXNose VUXCalcNose(const TRect& rect, int size, TVUXExtPos pos, TSize offset = {5, 5});

struct TVUXBubbles {
  TRect body;
  std::vector<TRect> circles;  ///< Growing towards the body; two more than were asked for, the first without size.
};

/// There are no circles for a count below 1.
TVUXBubbles VUXCalcBubbles(const TRect& rect, int size, int count, TVUXExtPos pos);

}  // namespace vux
