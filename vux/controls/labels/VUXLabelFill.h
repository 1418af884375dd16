#pragma once

#include <vux/controls/labels/VUXCustomLabelFill.h>

namespace vux {

/// A label whose letters show a brush, a picture or a gradient.
class TVUXLabelFill : public TVUXCustomLabelFill {
  VUX_CLASS(TVUXLabelFill, TVUXCustomLabelFill);
  static void Describe(TClassBuilder<Self>& type);
};

}  // namespace vux
