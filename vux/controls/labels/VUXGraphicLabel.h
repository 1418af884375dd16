#pragma once

#include <vux/controls/labels/VUXCustomGraphicLabel.h>

namespace vux {

/// A label whose letters follow a wave, an arc, stairs or another figure.
class TVUXGraphicLabel : public TVUXCustomGraphicLabel {
  VUX_CLASS(TVUXGraphicLabel, TVUXCustomGraphicLabel);
  static void Describe(TClassBuilder<Self>& type);
};

}  // namespace vux
