#pragma once

// The geometry behind VUXShapes.h.

#include <vux/core/appearance/VUXShape.h>
#include <vux/platform/runtime/Types.h>

#include <vector>

namespace vux {

class TVUXTeeth;

/// How far the middle of an edge line lies inside the outline.
struct TVUXEdgeInsets {
  explicit TVUXEdgeInsets(int line_width) : top_left(line_width / 2), bottom_right((line_width - 1) / 2) {}

  TRect Inside(const TRect& box) const {
    return {box.left + top_left, box.top + top_left, box.right - bottom_right, box.bottom - bottom_right};
  }

  int top_left;
  int bottom_right;
};

/// 0 where there is no shadow to be seen.
int VUXShadowDepth(const TVUXShadow* shadow);

/// The points that VUXShapeCalc describes, for an area of `size`.
std::vector<TPoint> VUXShapeOutline(TSize size, TVUXShapeType type, TVUXTeeth* teeth, bool square, int round_percent,
                                    int line_width, int shadow_depth);

}  // namespace vux
