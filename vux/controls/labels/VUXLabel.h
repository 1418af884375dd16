#pragma once

#include <vux/controls/labels/VUXCustomLabel.h>

namespace vux {

/// A label with a bevel, whose text can be turned and can twinkle.
class TVUXLabel : public TVUXCustomLabel {
  VUX_CLASS(TVUXLabel, TVUXCustomLabel);
  static void Describe(TClassBuilder<Self>& type);
};

}  // namespace vux
