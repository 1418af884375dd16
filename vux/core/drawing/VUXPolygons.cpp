/*
 * Strokes chosen edges of a polygon from a text of corner digits, and works out the ten corners of
 * a star.
 */
#include <vux/core/drawing/VUXPolygons.h>

#include <vux/platform/graphics/Canvas.h>

#include <vector>

namespace vux {

void VUXDrawEdges(TCanvas& canvas, std::span<const TPoint> corners, std::string_view runs) {
  std::vector<TPoint> run;
  for (const char digit : runs) {
    if (digit == ' ') {
      canvas.Polyline(std::exchange(run, {}));
    } else {
      // One digit names a corner, so indexes end at 9, just enough for the star's ten corners.
      run.push_back(corners[digit - '0']);
    }
  }
  canvas.Polyline(run);
}

std::array<TPoint, 10> VUXStarPoints(const TRect& rect) {
  const auto x = [&](double share) { return rect.left + Round(share * rect.Width()); };
  const auto y = [&](double share) { return rect.top + Round(share * rect.Height()); };
  const int middle = rect.left + rect.Width() / 2;
  // In a rect of 100 by 100 at (0, 0) the second corner is (65, 38).
  return {{{middle, rect.top},
           {x(0.65), y(0.38)},
           {rect.right, y(0.38)},
           {x(0.7), y(0.6)},
           {x(0.85), rect.bottom},
           {middle, y(0.75)},
           {x(0.15), rect.bottom},
           {x(0.3), y(0.6)},
           {rect.left, y(0.38)},
           {x(0.35), y(0.38)}}};
}

}  // namespace vux
