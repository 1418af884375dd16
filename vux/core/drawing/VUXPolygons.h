#pragma once

// What shapes and regions share of their polygons.

#include <vux/platform/runtime/Types.h>

#include <array>
#include <span>
#include <string_view>

namespace vux {

class TCanvas;

/// The edges of a polygon that face the light, and the others. Each text names runs of corners by their one-digit
/// indexes: "01 234" is the edges from 0 to 1, from 2 to 3 and from 3 to 4.
struct TVUXLitEdges {
  std::string_view light;
  std::string_view shadow;
};

/// Draws one of those texts with the pen.
void VUXDrawEdges(TCanvas& canvas, std::span<const TPoint> corners, std::string_view runs);

/// The corners of the five-pointed star that fills `rect`, clockwise from the top.
std::array<TPoint, 10> VUXStarPoints(const TRect& rect);

inline constexpr TVUXLitEdges kStarEdges = {"12 34 890 67", "01 23 456 78"};

}  // namespace vux
