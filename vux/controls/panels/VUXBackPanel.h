#pragma once

#include <vux/controls/panels/VUXCustomParentPanel.h>

namespace vux {

/// A panel that tiles its background with a picture from an image list.
class TVUXBackPanel : public TVUXCustomParentPanel {
  VUX_CLASS(TVUXBackPanel, TVUXCustomParentPanel);
  static void Describe(TClassBuilder<Self>& type);
};

}  // namespace vux
