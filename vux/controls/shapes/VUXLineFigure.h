#pragma once

// The geometry of a technical line, and the signs at its ends.

#include <vux/platform/runtime/Enum.h>
#include <vux/platform/runtime/Types.h>

#include <optional>
#include <vector>

namespace vux {

class TCanvas;

/// A straight line, or an angle or a curve round the named corner.
VUX_ENUM(TVUXTechnicalLineTypes, lsStraightLeftToRight, lsStraightTopToBottom, lsTopLeftToBottomRight,
         lsBottomLeftToTopRight, lsTopLeftEdge, lsBottomLeftEdge, lsTopRightEdge, lsBottomRightEdge, lsTopLeftCurve,
         lsBottomLeftCurve, lsTopRightCurve, lsBottomRightCurve);

/// The last two are named after their straight side: leHalfCircleUp is the lower half.
VUX_ENUM(TVUXLineEndings, leNothing, leOpenArrowUp, leOpenArrowDown, leOpenArrowRight, leOpenArrowLeft, leClosedArrowUp,
         leClosedArrowDown, leClosedArrowLeft, leClosedArrowRight, leDiamond, leCircle, leRectangle, leRoundRect,
         leParallelogramm, leComb, leHalfCircleLeft, leHalfCircleRight, leHalfCircleUp, leHalfCircleDown);

VUX_ENUM(TVUXSignPlaces, spEnd, spStart, spBoth, spNoWhere);

struct TVUXLineMeasures {
  TSize area;
  int sign_size = 0;
  int shadow_depth = 0;
  int half_pen = 0;
};

/// Counter-clockwise along the ellipse in `bounds`.
struct TVUXLineArc {
  TRect bounds;
  TPoint start;
  TPoint end;
};

/// The line is either `points` or `arc`. The box of a sign includes the sign's shadow.
struct TVUXLineFigure {
  std::vector<TPoint> points;
  std::optional<TVUXLineArc> arc;
  std::optional<TRect> start_sign;
  std::optional<TRect> end_sign;
};

TVUXLineFigure VUXLineFigure(TVUXTechnicalLineTypes type, TVUXSignPlaces places, const TVUXLineMeasures& measures);

/// For an arrow, the one of its kind that points away from such a line at its start or its end; otherwise `sign`.
TVUXLineEndings VUXTurnedSign(TVUXLineEndings sign, TVUXTechnicalLineTypes type, bool at_start);

/// With the canvas's pen and brush.
void VUXDrawLineSign(TCanvas& canvas, TVUXLineEndings sign, const TRect& box);

}  // namespace vux
