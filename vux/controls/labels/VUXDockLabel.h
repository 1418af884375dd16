#pragma once

#include <vux/controls/labels/VUXCustomDockLabel.h>

namespace vux {

/// A simple label that stays beside its FocusControl.
class TVUXDockLabel : public TVUXCustomDockLabel {
  VUX_CLASS(TVUXDockLabel, TVUXCustomDockLabel);
  static void Describe(TClassBuilder<Self>& type);
};

}  // namespace vux
