#pragma once

// Makers of regions, which raise EOutOfResources rather than return none, and the operations on them.

#include <vux/platform/graphics/GdiHandles.h>

#include <span>
#include <vector>

namespace vux {

TRegionHandle EmptyRegion();
TRegionHandle RectRegion(const TRect& rect);
TRegionHandle RoundRectRegion(const TRect& rect, TSize corner);
TRegionHandle EllipticRegion(const TRect& rect);

/// Fewer than three points give an empty region.
TRegionHandle PolygonRegion(std::span<const TPoint> points, int fill_mode = ALTERNATE);

/// The union of any number of rectangles. Fastest when they come row by row, from left to right.
TRegionHandle RectsRegion(std::span<const TRect> rects);

TRegionHandle CopyRegion(HRGN region);

inline void UniteRegion(HRGN target, HRGN other) { CombineRgn(target, target, other, RGN_OR); }
inline void IntersectRegion(HRGN target, HRGN other) { CombineRgn(target, target, other, RGN_AND); }
inline void SubtractRegion(HRGN target, HRGN other) { CombineRgn(target, target, other, RGN_DIFF); }

/// The smallest rectangle around the region; empty for an empty or null one.
TRect RegionBounds(HRGN region);

/// The rectangles that make up the region, row by row.
std::vector<TRect> RegionRects(HRGN region);

}  // namespace vux
