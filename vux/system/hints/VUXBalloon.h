#pragma once

// The geometry and the drawing of balloon hints.

#include <vux/system/hints/VUXCustomShapeHint.h>

namespace vux {

class TCanvas;

/// The window that a text of the given size needs, with its nose and shadow.
TSize VUXBalloonSize(TVUXHintStyle style, TSize text, int shadow_depth);

struct TVUXBalloonPlace {
  TVUXHintPosition position;
  TRect bounds;
};

/// The first position, from `first` on and round, at which the window lies on the screen; failing that, the last tried.
TVUXBalloonPlace VUXPlaceBalloon(TPoint point, TSize window, TVUXHintPosition first, TSize screen);

/// Draws the shadow and the shape, and returns `text`, which starts at (0, 0), moved to its place in the shape.
TRect VUXDrawBalloon(TCanvas& canvas, const TVUXCustomShapeHint& hint, TSize window, TVUXHintPosition position,
                     const TRect& text);

}  // namespace vux
