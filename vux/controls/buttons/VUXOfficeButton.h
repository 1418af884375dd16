#pragma once

#include <vux/controls/buttons/VUXCustomSpeedButton.h>

namespace vux {

/// A speed button that starts out flat.
class TVUXOfficeButton : public TVUXCustomSpeedButton {
  VUX_CLASS(TVUXOfficeButton, TVUXCustomSpeedButton);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXOfficeButton();
};

}  // namespace vux
