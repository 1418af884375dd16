#pragma once

#include <vux/controls/buttons/VUXCustomMMButton.h>

namespace vux {

/// The multimedia button.
class TVUXMMButton : public TVUXCustomMMButton {
  VUX_CLASS(TVUXMMButton, TVUXCustomMMButton);
};

}  // namespace vux
