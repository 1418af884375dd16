#pragma once

#include <vux/controls/buttons/VUXCustomButton.h>

namespace vux {

/// The library's push button.
class TVUXButton : public TVUXCustomButton {
  VUX_CLASS(TVUXButton, TVUXCustomButton);
  static void Describe(TClassBuilder<Self>& type);
};

}  // namespace vux
