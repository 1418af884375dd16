#pragma once

#include <vux/controls/bars/VUXCustomTrackBar.h>

namespace vux {

/// A slider with ticks, and a thumb that may be a picture.
class TVUXTrackBar : public TVUXCustomTrackBar {
  VUX_CLASS(TVUXTrackBar, TVUXCustomTrackBar);
  static void Describe(TClassBuilder<Self>& type);
};

}  // namespace vux
