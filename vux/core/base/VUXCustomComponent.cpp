#include <vux/core/base/VUXCustomComponent.h>

namespace vux {

void TVUXCustomComponent::Describe(TClassBuilder<Self>& type) {
  type.Declare("About", &Self::About, &Self::SetAbout).As(kAboutType).Default("");
  type.Declare("CtlXP", &Self::CtlXP, &Self::SetCtlXP).Default(true);
  type.Declare("OnChange", &Self::OnChange);
}

void TVUXCustomComponent::SetCtlXP(bool value) {
  if (vux::StoreIfChanged(ctl_xp_, value)) DoThemeChange();
}

}  // namespace vux
