#include <vux/design/registration/VUXRegistration.h>

#include <vux/design/components/VUXSystemEditors.h>
#include <vux/design/registration/VUXPages.h>
#include <vux/platform/ide/ComponentPalette.h>
#include <vux/platform/ide/EditorRegistry.h>
#include <vux/platform/runtime/ClassRegistry.h>
#include <vux/system/process/VUXStarter.h>

namespace vux::registration {
namespace {

#include <vux/design/registration/icons/Starter.xpm>

}  // namespace

void RegisterShellPage() {
  RegisterComponents(CTRL_SHELL, {{TClass::Of<TVUXStarter>(), kStarterIcon}});
  RegisterComponentEditor<TVUXStarter, TVUXStarterEditor>();
}

}  // namespace vux::registration
