#include <vux/controls/base/VUXControlMixins.h>

#include <vux/core/application/VUXApplication.h>

namespace vux {

bool VUXThemesInUse() {
  const TVUXApplication* application = FindVUXApplication();
  return application != nullptr && application->GetUseXPThemes();
}

}  // namespace vux
