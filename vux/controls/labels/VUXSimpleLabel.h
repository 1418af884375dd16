#pragma once

#include <vux/controls/labels/VUXCustomSimpleLabel.h>

namespace vux {

/// A label with a depth effect, which can twinkle and serve as a link.
class TVUXSimpleLabel : public TVUXCustomSimpleLabel {
  VUX_CLASS(TVUXSimpleLabel, TVUXCustomSimpleLabel);
  static void Describe(TClassBuilder<Self>& type);
};

}  // namespace vux
