#pragma once

#include <vux/controls/panels/VUXCustomPanelFill.h>

namespace vux {

/// A panel with a filled background and a caption.
class TVUXPanelFill : public TVUXCustomPanelFill {
  VUX_CLASS(TVUXPanelFill, TVUXCustomPanelFill);
  static void Describe(TClassBuilder<Self>& type);
};

}  // namespace vux
