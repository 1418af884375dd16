/*
 * Computes where a technical line and its signs lie, and draws single signs. VUXLineFigure puts
 * the measures into a TFigures, takes points or, when there are none, an arc, and adds the boxes
 * of the wanted signs. The tables have to agree with each other, since a line stops where the box
 * of its sign begins. VUXTurnedSign and VUXDrawLineSign work on their own, without a computed
 * figure.
 */
#include <vux/controls/shapes/VUXLineFigure.h>

#include <vux/core/base/VUXLayoutStyles.h>
#include <vux/platform/graphics/Canvas.h>

#include <algorithm>

namespace vux {
namespace {

using enum TVUXDirection;
using enum TVUXLineEndings;
using enum TVUXSignPlaces;
using enum TVUXTechnicalLineTypes;

using TPoints = std::vector<TPoint>;

/// The figures of all lines for one set of measures. The tables have a row for each of spEnd, spStart, spBoth and
/// spNoWhere. Their coordinates are not symmetric, and diagrams are laid out to fit them as they are.
struct TFigures {
  explicit TFigures(const TVUXLineMeasures& measures)
      : w(measures.area.cx),
        h(measures.area.cy),
        s(measures.sign_size),
        d(measures.shadow_depth),
        pw(measures.half_pen) {}

  TEnumArray<TVUXSignPlaces, TPoints> Lines(TVUXTechnicalLineTypes type) const;
  TEnumArray<TVUXSignPlaces, TVUXLineArc> Arcs(TVUXTechnicalLineTypes type) const;

  /// Those of the start and the end.
  std::pair<TRect, TRect> SignBoxes(TVUXTechnicalLineTypes type) const;

  int w;
  int h;
  int s;   ///< a sign
  int d;   ///< the shadow
  int pw;  ///< half the pen
  // Fields are initialised in the order of their declaration, so the ones computed from here on
  // must stay below those they use.
  int s2 = s / 2;
  int sd = s + d;
  // Half the shadow is taken off so that the line meets the middle of the sign, not of its box.
  // With h = 20, s = 10 and d = 2 the box runs from 4 to 16, the sign without its shadow from 4 to
  // 14, and mid_y is 9.
  int mid_x = w / 2 - d / 2;
  int mid_y = h / 2 - d / 2;
};

// A row shortens the line at an end with a sign and lets it run on at a bare one. Curves get empty
// rows, by which VUXLineFigure knows that it has to ask Arcs.
TEnumArray<TVUXSignPlaces, TPoints> TFigures::Lines(TVUXTechnicalLineTypes type) const {
  switch (type) {
    // At a bare end pw keeps a thick stroke inside the area. With w = 100, s = 10, d = 2 and pw =
    // 1 the rows run from 1 to 88, 10 to 97, 10 to 88 and 1 to 97.
    case lsStraightLeftToRight:
      return {
          TPoints{{pw, mid_y}, {w - sd, mid_y}},
          TPoints{{s, mid_y}, {w - d - pw, mid_y}},
          TPoints{{s, mid_y}, {w - sd, mid_y}},
          TPoints{{pw, h / 2}, {w - d - pw, h / 2}},
      };
    case lsStraightTopToBottom:
      return {
          TPoints{{mid_x, pw}, {mid_x, h - sd}},
          TPoints{{mid_x, s}, {mid_x, h - d - pw}},
          TPoints{{mid_x, s}, {mid_x, h - sd}},
          TPoints{{w / 2, pw}, {w / 2, h - d - pw}},
      };
    case lsTopLeftToBottomRight:
      return {
          TPoints{{0, 0}, {w - sd, h - s2 - d}},
          TPoints{{s, s2}, {w - d, h - d}},
          TPoints{{s, s2}, {w - sd, h - s2 - d}},
          TPoints{{0, 0}, {w - d, h - d}},
      };
    case lsBottomLeftToTopRight:
      return {
          TPoints{{0, h}, {w - sd, s2}},
          TPoints{{s, h - s2 - d}, {w - d, 0}},
          TPoints{{s, h - s2 - d}, {w - sd, s2}},
          TPoints{{0, h - d}, {w - d, 0}},
      };
    // A leg moves inwards by s2 only where it has to hit the middle of a sign. With w = 100, h =
    // 60, s = 10 and d = 2 the first row is (0, 58), (0, 5), (88, 5): the upper leg is lowered,
    // the left one stays on the border.
    case lsTopLeftEdge:
      return {
          TPoints{{0, h - d}, {0, s2}, {w - sd, s2}},
          TPoints{{s2, h - sd}, {s2, 0}, {w - d, 0}},
          TPoints{{s2, h - sd}, {s2, s2}, {w - sd, s2}},
          TPoints{{0, h - d}, {0, 0}, {w - d, 0}},
      };
    // These points begin at the top left, which SignBoxes takes as the end of the line, so a sign
    // at the end shortens the first leg here and not the last.
    case lsBottomLeftEdge:
      return {
          TPoints{{s2, s}, {s2, h - d}, {w - d, h - d}},
          TPoints{{0, 0}, {0, h - s2 - d}, {w - sd, h - s2 - d}},
          TPoints{{s2, s}, {s2, h - s2 - d}, {w - sd, h - s2 - d}},
          TPoints{{0, 0}, {0, h - d}, {w - d, h - d}},
      };
    case lsTopRightEdge:
      return {
          TPoints{{0, 0}, {w - s2 - d, 0}, {w - s2 - d, h - sd}},
          TPoints{{s, s2}, {w - d, s2}, {w - d, h - d}},
          TPoints{{s, s2}, {w - s2 - d, s2}, {w - s2 - d, h - sd}},
          TPoints{{0, 0}, {w - d, 0}, {w - d, h - d}},
      };
    case lsBottomRightEdge:
      return {
          TPoints{{w - d, 0}, {w - d, h - s2 - d}, {s, h - s2 - d}},
          TPoints{{w - s2 - d, s}, {w - s2 - d, h - d}, {0, h - d}},
          TPoints{{w - s2 - d, s}, {w - s2 - d, h - s2 - d}, {s, h - s2 - d}},
          TPoints{{w - d, 0}, {w - d, h - d}, {0, h - d}},
      };
    default:
      return {};
  }
}

// An arc is a quarter of an ellipse about twice the size of the area and centred near the corner
// opposite the named one, so the bounds reach outside the area. For lsTopLeftCurve without signs,
// w = 100, h = 60 and d = 0 give the bounds (0, 0, 200, 120); counter-clockwise from (100, 0) to
// (0, 60) is their top left quarter.
TEnumArray<TVUXSignPlaces, TVUXLineArc> TFigures::Arcs(TVUXTechnicalLineTypes type) const {
  switch (type) {
    // Because arcs run counter-clockwise, in all four curves `start` lies at the end of the line
    // and `end` at its start.
    case lsTopLeftCurve:
      return {{{
          {{0, s2, 2 * (w - sd), 2 * h - s2}, {w - sd, s2}, {0, h - d}},
          {{s2, 0, 2 * w - s2, 2 * (h - sd)}, {w - d, 0}, {s2, h - sd}},
          {{s2, s2, 2 * w - 2 * s - s2, 2 * h - 2 * s - s2}, {w - sd, s2}, {s2, h - sd}},
          {{0, 0, 2 * w, 2 * h}, {w - d, 0}, {0, h - d}},
      }}};
    case lsBottomLeftCurve:
      return {{{
          {{s2, 2 * s + d - h, 2 * w + s2 - s, h - d}, {s2, s}, {w - d, h}},
          {{0, s2 + d - h, 2 * w - 2 * sd, h - s2 - d}, {0, 0}, {w - sd, h - s2 - d}},
          {{s2, 2 * s + s2 + d - h, 2 * w - 2 * sd - s2, h - s2 - d}, {s2, s}, {w - sd, h - s2 - d}},
          {{d, h - d, 2 * w - d, d - h}, {0, 0}, {w - d, h - d}},
      }}};
    case lsTopRightCurve:
      return {{{
          {{s2 + d - w, 0, w - s2 - d, 2 * h - 2 * sd}, {w - s2 - d, h - sd}, {0, 0}},
          {{2 * sd - d - w, s2, w - d, 2 * h + s2 - sd}, {w, h - d}, {s, s2}},
          {{2 * sd + d + s2 - w, s2, w - s2 - d, 2 * (h - sd) - s2}, {w - s2 - d, h - sd}, {s, s2}},
          {{d - w, 0, w - d, 2 * h}, {w - d, h - d}, {0, 0}},
      }}};
    case lsBottomRightCurve:
      return {{{
          {{2 * s + d - w, s2 - h, w - d, h - s2 - d}, {s, h - s2}, {w, 0}},
          {{s2 + d - w, 2 * s + d - h, w - s2 - d, h - d}, {0, h - d}, {w - s2 - d, s}},
          {{2 * s + s2 + d - w, 2 * s + s2 + d - h, w - s2 - d, h - s2 - d}, {s, h - s2 - d}, {w - s2 - d, s}},
          {{d - w, d - h, w - d, h - d}, {0, h - d}, {w, 0}},
      }}};
    default:
      return {};
  }
}

// Gives both boxes whatever the places are; VUXLineFigure picks from them. The order of the two
// defines which end of a type is its start, so Lines, Arcs and OutwardDirections must change
// together with it.
std::pair<TRect, TRect> TFigures::SignBoxes(TVUXTechnicalLineTypes type) const {
  const TRect top_left(0, 0, sd, sd);
  const TRect top_right(w - sd, 0, w, sd);
  const TRect bottom_left(0, h - sd, sd, h);
  const TRect bottom_right(w - sd, h - sd, w, h);
  switch (type) {
    case lsStraightLeftToRight:
      return {{0, h / 2 - sd / 2, sd, h / 2 + sd / 2}, {w - sd, h / 2 - sd / 2, w, h / 2 + sd / 2}};
    case lsStraightTopToBottom:
      return {{w / 2 - sd / 2, 0, w / 2 + sd / 2, sd}, {w / 2 - sd / 2, h - sd, w / 2 + sd / 2, h}};
    case lsTopLeftToBottomRight:
      return {top_left, bottom_right};
    case lsBottomLeftToTopRight:
      return {bottom_left, top_right};
    case lsTopLeftEdge:
      return {bottom_left, top_right};
    case lsBottomLeftEdge:
      return {bottom_right, top_left};
    case lsTopRightEdge:
      return {top_left, bottom_right};
    case lsBottomRightEdge:
      return {top_right, bottom_left};
    case lsTopLeftCurve:
      return {bottom_left, top_right};
    case lsBottomLeftCurve:
      return {bottom_right, top_left};
    case lsTopRightCurve:
      return {top_left, bottom_right};
    case lsBottomRightCurve:
      return {top_right, bottom_left};
  }
  return {};
}

/// Where arrows point at the start and the end.
std::pair<TVUXDirection, TVUXDirection> OutwardDirections(TVUXTechnicalLineTypes type) {
  if (type == lsStraightTopToBottom) return {tdUp, tdDown};
  if (IsOneOf(type, lsTopLeftEdge, lsTopLeftCurve)) return {tdDown, tdRight};
  if (IsOneOf(type, lsBottomLeftEdge, lsBottomLeftCurve)) return {tdRight, tdUp};
  if (IsOneOf(type, lsTopRightEdge, lsTopRightCurve)) return {tdLeft, tdDown};
  if (IsOneOf(type, lsBottomRightEdge, lsBottomRightCurve)) return {tdUp, tdLeft};
  // Left over are the horizontal line and the two slanting ones, which also meet their signs at
  // the side.
  return {tdLeft, tdRight};
}

using TArrows = TEnumArray<TVUXDirection, TVUXLineEndings>;
// Indexed by direction, so the entries must keep the order of TVUXDirection. TVUXLineEndings lists
// the open and the closed arrows in different orders.
constexpr TArrows kOpenArrows = {leOpenArrowRight, leOpenArrowDown, leOpenArrowLeft, leOpenArrowUp};
constexpr TArrows kClosedArrows = {leClosedArrowRight, leClosedArrowDown, leClosedArrowLeft, leClosedArrowUp};

}  // namespace

TVUXLineFigure VUXLineFigure(TVUXTechnicalLineTypes type, TVUXSignPlaces places, const TVUXLineMeasures& measures) {
  const TFigures figures(measures);
  TVUXLineFigure figure;
  figure.points = figures.Lines(type)[places];
  if (figure.points.empty()) figure.arc = figures.Arcs(type)[places];
  const auto [start, end] = figures.SignBoxes(type);
  if (IsOneOf(places, spStart, spBoth)) figure.start_sign = start;
  if (IsOneOf(places, spEnd, spBoth)) figure.end_sign = end;
  return figure;
}

TVUXLineEndings VUXTurnedSign(TVUXLineEndings sign, TVUXTechnicalLineTypes type, bool at_start) {
  const auto [start, end] = OutwardDirections(type);
  // The given arrow only tells open from closed; its own direction is ignored. leOpenArrowUp at
  // the start of lsStraightLeftToRight becomes leOpenArrowLeft, while leCircle is in neither table
  // and comes back unchanged.
  for (const TArrows& arrows : {kOpenArrows, kClosedArrows}) {
    if (std::ranges::count(arrows.entries, sign) != 0) return arrows[at_start ? start : end];
  }
  return sign;
}

void VUXDrawLineSign(TCanvas& canvas, TVUXLineEndings sign, const TRect& box) {
  // A stroke is centred on its coordinates, so the box shrinks by half the pen to hold it. A pen
  // of 3 turns a box from 0 to 12 into 1 to 11, with x = 6 and dx = 2.
  const int half_pen = canvas.Pen().Width() / 2;
  const TRect rect = box.Inflated(-half_pen, -half_pen);
  const int l = rect.left;
  const int t = rect.top;
  const int r = rect.right;
  const int b = rect.bottom;
  const int x = l + rect.Width() / 2;
  const int y = t + rect.Height() / 2;
  const int dx = rect.Width() / 4;
  const int dy = rect.Height() / 4;
  switch (sign) {
    case leNothing:
      return;
    case leOpenArrowUp:
      return canvas.Polyline({{l, b}, {x, t}, {r, b}});
    case leOpenArrowDown:
      return canvas.Polyline({{l, t}, {x, b}, {r, t}});
    case leOpenArrowRight:
      return canvas.Polyline({{l, t}, {r, y}, {l, b}});
    case leOpenArrowLeft:
      return canvas.Polyline({{r, t}, {l, y}, {r, b}});
    case leClosedArrowUp:
      return canvas.Polygon({{l, b}, {x, t}, {r, b}});
    case leClosedArrowDown:
      return canvas.Polygon({{l, t}, {x, b}, {r, t}});
    case leClosedArrowLeft:
      return canvas.Polygon({{r, t}, {l, y}, {r, b}});
    case leClosedArrowRight:
      return canvas.Polygon({{l, t}, {r, y}, {l, b}});
    case leDiamond:
      return canvas.Polygon({{x, t}, {r, y}, {x, b}, {l, y}});
    case leCircle:
      return canvas.Ellipse(rect);
    case leRectangle:
      return canvas.Rectangle(rect);
    case leRoundRect:
      return canvas.RoundRect(rect, dx, dy);
    case leParallelogramm:
      return canvas.Polygon({{l + dx, t}, {r, t}, {r - dx, b}, {l, b}});
    // A hexagon with one corner at the top and one at the bottom.
    case leComb:
      return canvas.Polygon({{x, t}, {r, t + dy}, {r, b - dy}, {x, b}, {l, b - dy}, {l, t + dy}});
    // A pie runs counter-clockwise from the first point to the second, so their order picks the
    // half: top to bottom passes the left side, and left to right, as in leHalfCircleUp, passes
    // the bottom.
    case leHalfCircleLeft:
      return canvas.Pie(rect, {x, t}, {x, b});
    case leHalfCircleRight:
      return canvas.Pie(rect, {x, b}, {x, t});
    case leHalfCircleUp:
      return canvas.Pie(rect, {l, y}, {r, y});
    case leHalfCircleDown:
      return canvas.Pie(rect, {r, y}, {l, y});
  }
}

}  // namespace vux
