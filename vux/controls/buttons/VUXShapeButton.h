#pragma once

#include <vux/controls/buttons/VUXCustomShapeButton.h>

namespace vux {

/// The shape button.
class TVUXShapeButton : public TVUXCustomShapeButton {
  VUX_CLASS(TVUXShapeButton, TVUXCustomShapeButton);
};

}  // namespace vux
