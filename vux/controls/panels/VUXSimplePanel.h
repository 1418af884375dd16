#pragma once

#include <vux/controls/panels/VUXCustomBevelPanel.h>

namespace vux {

/// A panel with a bevel.
class TVUXSimplePanel : public TVUXCustomBevelPanel {
  VUX_CLASS(TVUXSimplePanel, TVUXCustomBevelPanel);
  static void Describe(TClassBuilder<Self>& type);
};

}  // namespace vux
