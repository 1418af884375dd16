#include <vux/design/registration/VUXRegistration.h>

#include <vux/design/components/VUXSystemEditors.h>
#include <vux/design/registration/VUXPages.h>
#include <vux/platform/ide/ComponentPalette.h>
#include <vux/platform/ide/EditorRegistry.h>
#include <vux/platform/runtime/ClassRegistry.h>
#include <vux/system/process/VUXStarter.h>

namespace vux::registration {
void RegisterShellPage() {
  RegisterPage<TVUXStarter>(CTRL_SHELL);
  RegisterComponentEditors<TEditorOf<TVUXStarter, TVUXStarterEditor>>();
}

}  // namespace vux::registration
