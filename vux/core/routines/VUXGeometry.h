#pragma once

// Arithmetic on rectangles and points. Angles are degrees, counter-clockwise.

#include <vux/platform/runtime/Enum.h>
#include <vux/platform/runtime/Types.h>

#include <numbers>
#include <span>

namespace vux {

/// `rect` grown by `delta` on all four sides.
TRect VUXExpandRect(const TRect& rect, int delta);

/// Moves the right and the bottom edge.
void VUXAdjustRect(TRect& rect, int dx, int dy);

/// Adds a distance to each edge.
void VUXAdjustRectExt(TRect& rect, int left, int top, int right, int bottom);

/// The largest rectangle of the proportions of `source` that fits `target`, at the top left of `target`.
/// `source` must have a width and a height.
TRect VUXAffineRect(const TRect& source, const TRect& target);

/// The width and the height of `rect`.
TSize VUXGetRectWH(const TRect& rect);

/// Whether both corners of `inner` are points of `outer`. A rectangle's bottom right corner is not one of its points,
/// so no rectangle lies in itself.
bool VUXRectinRect(const TRect& inner, const TRect& outer);

constexpr double VUXRadians(double degrees) { return degrees * std::numbers::pi / 180; }

/// Turns `rect` into the box, at (0, 0), that it needs when rotated. An angle of 0 leaves it where it is.
void VUXCalcRotRect(TRect& rect, int angle);

/// Where a text of the given size starts inside the bounding box of its rotation.
int VUXRotatedXPos(int angle, int width, int height);

/// The vertical counterpart of VUXRotatedXPos, which goes by the height alone.
int VUXRotatedYPos(int angle, int width, int height);

/// Sets `midpoint` to the mean of the points, rounded toward zero. Without points it keeps its value.
void VUXMidpoint(std::span<const TPoint> points, TPoint& midpoint);

void VUXOffsetPoints(std::span<TPoint> points, int dx, int dy);
void VUXNullPoints(std::span<TPoint> points);

VUX_ENUM(TVUXRectAlignment, raLeft, raCenter, raRight);

/// One rectangle of a row that VUXAlignRects lays out.
struct TVUXAlignRect {
  TVUXRectAlignment Alignment = TVUXRectAlignment::raLeft;
  int Order = 0;  ///< The sort key among the rectangles of the same alignment.
  TRect Rect;     ///< `right` holds the width, before and after; `left` starts as 0 and receives the position.
};

/// Packs the rectangles side by side in three groups: at the left of `row`, in its middle and at its right.
/// The groups know nothing of each other and overlap when the row is too narrow.
void VUXAlignRects(const TRect& row, std::span<TVUXAlignRect> rects);

}  // namespace vux
