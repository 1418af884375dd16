#pragma once

#include <vux/controls/bars/VUXTrackBarLayout.h>
#include <vux/platform/graphics/Color.h>

namespace vux {

class TCanvas;
class TVUXTheme;

/// The standard thumb of a track bar: a rectangle, or a pointer with its tip towards the ticks.
struct TVUXTrackBarThumb {
  bool is_vertical;
  TVUXTickMarks marks;
  int track_width;

  TSize Size() const;

  // A thumb that is held by the mouse looks like a disabled one.
  void Draw(TCanvas& canvas, TPoint at, TColor color, bool held) const;
  void DrawThemed(TCanvas& canvas, TPoint at, const TVUXTheme& theme, bool held) const;
};

}  // namespace vux
