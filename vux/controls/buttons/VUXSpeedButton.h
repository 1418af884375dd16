#pragma once

#include <vux/controls/buttons/VUXCustomSpeedButton.h>

namespace vux {

/// A button without a window or the focus, as for a tool bar.
class TVUXSpeedButton : public TVUXCustomSpeedButton {
  VUX_CLASS(TVUXSpeedButton, TVUXCustomSpeedButton);
  static void Describe(TClassBuilder<Self>& type);
};

}  // namespace vux
