#pragma once

#include <vux/controls/labels/VUXLEDCustomLabel.h>

namespace vux {

/// A display of LED digits.
class TVUXLEDLabel : public TVUXLEDCustomLabel {
  VUX_CLASS(TVUXLEDLabel, TVUXLEDCustomLabel);
  static void Describe(TClassBuilder<Self>& type);
};

}  // namespace vux
