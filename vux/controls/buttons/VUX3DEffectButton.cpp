#include <vux/controls/buttons/VUX3DEffectButton.h>

namespace vux {

void TVUX3DEffectButton::Describe(TClassBuilder<Self>& type) {
  type.Publish("QuickDraw").Default(false);
  type.Publish("AllowAllUp");
}

}  // namespace vux
