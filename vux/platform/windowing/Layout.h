#pragma once

#include <vux/platform/windowing/ControlTypes.h>

#include <cstdint>

// The arithmetic of alignment, anchors and size limits.

namespace vux {

/// A coordinate of a control's place held to the range in which the system places windows. The system stops a
/// window's position and size there, so a control that kept bounds beyond it would disagree with its own window, and
/// one without a window would ask for bitmaps of its size that no system can make. Sums of coordinates cannot
/// overflow within it.
int ClampCoordinate(std::int64_t value);

/// A control's size held to the range in which the system sizes windows.
TSize ClampSize(TSize size);

/// An offset by which places move, held to the least that still takes any place in range to either end of it, so
/// that the system's own sums with it cannot overflow.
int ClampOffset(std::int64_t offset);

/// The edges that a control keeps to by being aligned.
TAnchors AnchorsOf(TAlign align);

/// Of two controls with the same alignment: is the one at `a` nearer to that edge than the one at `b`?
bool AlignsBefore(TAlign align, const TRect& a, const TRect& b);

/// Where a control of `size` goes when it is aligned in the free `area`.
TRect AlignedBounds(TAlign align, TSize size, const TRect& area);

/// What is left of `area` once a control of `size` is aligned in it.
TRect RemainingArea(TAlign align, TSize size, const TRect& area);

/// Where a control was put, and how large its parent's client area was then. Anchored bounds are always worked out
/// from this, so shrinking a parent to nothing and back loses nothing.
struct TAnchorRule {
  TRect bounds;
  TSize parent_size;
};

/// Where the control of `rule` belongs now. With neither anchor of an axis its centre keeps its relative place.
TRect AnchoredBounds(const TAnchorRule& rule, TAnchors anchors, TSize parent_size);

/// The least and greatest size of a control; 0 sets no limit.
struct TSizeLimits {
  int min_width = 0;
  int min_height = 0;
  int max_width = 0;
  int max_height = 0;

  [[nodiscard]] TSize Clamp(TSize size) const;
  bool operator==(const TSizeLimits&) const = default;
};

}  // namespace vux
