#include <vux/core/base/VUXDocking.h>
#include <vux/platform/runtime/Component.h>
#include <vux/platform/runtime/Exception.h>

namespace vux {

void VUXRaiseDockError(const TComponent& dock_component, const TComponent& control) {
  throw Exception("Component " + dock_component.Name() + ":\r" +
                  "A TVUXDockLabel- or Button component was already attached to the component: " + control.Name() +
                  "\rOnly one VUXDockXXXX per control is allowed.");
}

}  // namespace vux
