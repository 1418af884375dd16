// Apart from the rest of the class, so that only components that paint depend on the application object.

#include <vux/core/application/VUXApplication.h>
#include <vux/core/base/VUXCustomComponent.h>

namespace vux {

bool TVUXCustomComponent::UseXP() const { return ctl_xp_ && VUXApplication().GetUseXPThemes(); }

}  // namespace vux
