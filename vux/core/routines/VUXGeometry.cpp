/*
 * Computes positions and sizes for drawing: edges moved without overflow, boxes of rotated texts,
 * proportional fitting, operations on point lists and the layout of a row. The angle routines
 * share Sine and Cosine, which take whole degrees. VUXAlignRects runs AlignGroup once for each
 * alignment, and a group's position depends only on the row and the group's own total width.
 */
#include <vux/core/routines/VUXGeometry.h>

#include <vux/platform/runtime/Contract.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace vux {
namespace {

using enum TVUXRectAlignment;

double Sine(int degrees) { return std::sin(VUXRadians(degrees)); }
double Cosine(int degrees) { return std::cos(VUXRadians(degrees)); }

/// The distance between opposite corners that lie at ±(a + b) and ±(a - b) from the centre.
int RotatedExtent(double a, double b) { return 2 * std::max(std::abs(Round(a + b)), std::abs(Round(a - b))); }

// With a row from 0 to 100 and a group 50 wide, the group starts at 0, 50 or 25 for left, right
// and centre. A group wider than the row gets a start left of the row when it is centred or
// right-aligned.
int GroupStart(const TRect& row, TVUXRectAlignment alignment, int group_width) {
  if (alignment == raLeft) return row.left;
  if (alignment == raRight) return row.right - group_width;
  return row.left + (row.Width() - group_width) / 2;
}

void AlignGroup(const TRect& row, std::span<TVUXAlignRect> rects, TVUXRectAlignment alignment) {
  std::vector<TVUXAlignRect*> group;
  int group_width = 0;
  for (TVUXAlignRect& item : rects) {
    if (item.Alignment != alignment) continue;
    group.push_back(&item);
    // Width() is right minus left, so this is the item's width only while left is still 0. Reset
    // left before laying out the same rectangles again.
    group_width += item.Rect.Width();
  }
  // Stable, so that rectangles of equal Order keep their sequence in the span.
  std::ranges::stable_sort(group, {}, &TVUXAlignRect::Order);

  int x = GroupStart(row, alignment, group_width);
  for (TVUXAlignRect* item : group) {
    item->Rect.left = x;
    // Here right is a width and not an edge. Widths of 20 and 30 in a group that starts at 25 give
    // left values of 25 and 45.
    x += item->Rect.right;
  }
}

}  // namespace

TRect VUXExpandRect(const TRect& rect, int delta) { return rect.Inflated(delta, delta); }

void VUXAdjustRect(TRect& rect, int dx, int dy) { VUXAdjustRectExt(rect, 0, 0, dx, dy); }

namespace {

/// An edge moved by a distance, which stops at the ends of the range: a measured text can reach them, as one whose
/// characters are spaced a billion pixels apart does.
LONG Moved(LONG edge, int distance) {
  // The sum is formed in 64 bits, since a 32-bit one could overflow before the clamp sees it. An
  // edge at 2147483647 moved by 1 stays where it is.
  return static_cast<LONG>(std::clamp<std::int64_t>(std::int64_t{edge} + distance, INT32_MIN, INT32_MAX));
}

}  // namespace

void VUXAdjustRectExt(TRect& rect, int left, int top, int right, int bottom) {
  rect.left = Moved(rect.left, left);
  rect.top = Moved(rect.top, top);
  rect.right = Moved(rect.right, right);
  rect.bottom = Moved(rect.bottom, bottom);
}

TRect VUXAffineRect(const TRect& source, const TRect& target) {
  Expects(source.Width() != 0 && source.Height() != 0, "the source has a width and a height");
  const double width = source.Width();
  const double height = source.Height();
  // The smaller ratio wins, so neither side exceeds the target. A source of 200 by 100 in a target
  // of 100 by 100 has the ratios 0.5 and 1 and becomes 100 by 50.
  const double scale = std::min(target.Width() / width, target.Height() / height);
  return Bounds(target.left, target.top, Round(width * scale), Round(height * scale));
}

TSize VUXGetRectWH(const TRect& rect) { return rect.Size(); }

bool VUXRectinRect(const TRect& inner, const TRect& outer) {
  return outer.Contains(inner.TopLeft()) && outer.Contains(inner.BottomRight());
}

void VUXCalcRotRect(TRect& rect, int angle) {
  if (angle == 0) return;
  const int half_width = rect.Width() / 2;
  const int half_height = rect.Height() / 2;
  // Each extent is twice the farther of two neighbouring corners, measured from the centre. For
  // 100 by 20 at 90 degrees the halves are 50 and 10, which gives a box of 20 by 100.
  rect = TRect(0, 0, RotatedExtent(half_width * Cosine(angle), half_height * Sine(angle)),
               RotatedExtent(half_width * Sine(angle), half_height * Cosine(angle)));
}

int VUXRotatedXPos(int angle, int width, int height) {
  // Stays 0 up to 90 degrees, and also for an angle outside 0 to 359, because angles are not
  // brought into that range here.
  int overhang = 0;
  if (angle > 90 && angle <= 180) overhang = Round(Sine(angle - 90) * width);
  if (angle > 180 && angle <= 270) overhang = width;
  if (angle > 270 && angle < 360) overhang = Round(Sine(angle - 90) * width) + width;
  return Round(height * Sine(angle) + overhang);
}

int VUXRotatedYPos(int angle, int /*width*/, int height) {
  int overhang = 0;
  if (angle >= 0 && angle <= 90) overhang = Round(Sine(angle) * height);
  if (angle > 90 && angle <= 180) overhang = height;
  if (angle > 180 && angle <= 270) overhang = Round(Sine(angle) * height) + height;
  return Round(height * Cosine(angle) + overhang);
}

void VUXMidpoint(std::span<const TPoint> points, TPoint& midpoint) {
  if (points.empty()) return;
  // Sums of many large coordinates would not fit in 32 bits.
  std::int64_t x = 0;
  std::int64_t y = 0;
  for (const TPoint& point : points) {
    x += point.x;
    y += point.y;
  }
  // The signed count keeps the division signed, which negative sums depend on. The points (0, 0)
  // and (3, -3) have their midpoint at (1, -1).
  midpoint = TPoint(static_cast<int>(x / std::ssize(points)), static_cast<int>(y / std::ssize(points)));
}

void VUXOffsetPoints(std::span<TPoint> points, int dx, int dy) {
  for (TPoint& point : points) {
    point.x += dx;
    point.y += dy;
  }
}

void VUXNullPoints(std::span<TPoint> points) { std::ranges::fill(points, TPoint()); }

void VUXAlignRects(const TRect& row, std::span<TVUXAlignRect> rects) {
  for (const TVUXRectAlignment alignment : {raLeft, raCenter, raRight}) AlignGroup(row, rects, alignment);
}

}  // namespace vux
