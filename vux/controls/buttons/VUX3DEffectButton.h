#pragma once

#include <vux/controls/buttons/VUXCustom3DButton.h>

namespace vux {

/// The button whose faces the 3D effect editor makes.
class TVUX3DEffectButton : public TVUXCustom3DButton {
  VUX_CLASS(TVUX3DEffectButton, TVUXCustom3DButton);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUX3DEffectButton() { SetQuickDraw(false); }
};

}  // namespace vux
