#pragma once

// The outlines of shaped controls, and drawing them with their shadow, edge and fill.

#include <vux/core/appearance/VUXShape.h>
#include <vux/platform/runtime/Types.h>

#include <optional>
#include <span>

namespace vux {

class TBitmap;
class TCanvas;
class TVUXPointList;
class TVUXTeeth;

/// The colour of a lamp.
VUX_ENUM(TVUXLightColor, lcNone, lcBlue, lcRed, lcGreen, lcYellow, lcMarine, lcPurple);

struct TVUXLightColors {
  TColor Light;
  TColor Dark;
};

TVUXLightColors VUXGetLightColors(TVUXLightColor color);

/// What the outline of a shape depends on, and so both its measuring and its drawing.
struct TVUXShapeGeometry {
  TRect rect{};
  TVUXShapeType type = TVUXShapeType::stRectangle;
  /// With teeth the shape is a single polygon, a rectangle with one toothed side, whatever `type` says. Teeth that go
  /// by their count are silently given their size.
  TVUXTeeth* teeth = nullptr;
  bool square = false;
  int round_percent = 0;
  /// Its width is that of the edge; drawing also takes its style and colours. None is an edge of one pixel.
  const TVUXSimpleBevel* bevel = nullptr;
  const TVUXShadow* shadow = nullptr;
};

/// The inside of a shape: `bitmap`, of the size of the shape's rectangle and without its pixels of
/// `transparent_color`, or else `brush`, with `color2` between the lines of a hatch. A bitmap may instead hold only
/// the part `bitmap_part` of the shape's rectangle, pixel for pixel, since a shape may be larger than any bitmap.
struct TVUXShapeInterior {
  const TBrush& brush;
  const TBitmap* bitmap = nullptr;
  TColor transparent_color = clNone;
  TColor color2 = clNone;
  std::optional<TRect> bitmap_part = std::nullopt;
};

/// Rebuilds `point_list` with the outline of a shape, relative to the top left of its rectangle and in the place of
/// its shadow: first the outer points, then as many that are moved inwards by half the bevel. An ellipse and a
/// rectangle have the two corners of their box, a round rectangle also the size of its corners.
void VUXShapeCalc(const TVUXShapeGeometry& shape, TVUXPointList& point_list);

/// Draws a shape. `point_list`, if there is one, is what VUXShapeCalc made of the same geometry. For a bitmap or a
/// round rectangle the shape's rectangle must begin at (0, 0).
void VUXShapeDraw(TCanvas& canvas, const TVUXShapeGeometry& shape, const TVUXShapeInterior& inside,
                  const TVUXPointList* point_list = nullptr);

/// The two above in the form that callers of the system's own routines know.
void VUXShapeCalc(const TRect& rect, TVUXShapeType type, TVUXTeeth* teeth, bool square, int round_percent,
                  const TVUXSimpleBevel* bevel, const TVUXShadow* shadow, TVUXPointList& point_list);
void VUXShapeDraw(const TRect& rect, TCanvas& canvas, TVUXShapeType type, TVUXTeeth* teeth,
                  const TVUXPointList* point_list, bool square, const TBrush& brush, int round_percent,
                  const TVUXSimpleBevel& bevel, const TVUXShadow* shadow, const TBitmap* bitmap,
                  TColor transparent_color, TColor color2);

/// Moves every point, if there is a list.
void VUXOffsetPointList(TVUXPointList* list, int dx, int dy);

/// Moves the first `count` points.
void VUXOffsetPointArray(std::span<TPoint> points, int count, int dx, int dy);

}  // namespace vux
