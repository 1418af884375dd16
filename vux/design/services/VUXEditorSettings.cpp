#include <vux/design/services/VUXEditorSettings.h>

#include <vux/platform/ide/IdeStartup.h>
#include <vux/platform/runtime/RegIniFile.h>

namespace vux {
namespace {

constexpr char kGlobalSection[] = "Global";
constexpr char kSwitchesValue[] = "Main";
constexpr int kAllSwitches = 31;

}  // namespace

std::string WEXOLAN_VERSIONNAME() {
  std::string name = WEXOLAN_VERSION;
  name.append(" (").append(kIdeName).append(")");
  return name;
}

int VUXReadEditorSwitches() {
  const TRegIniFile settings(WEXOLAN_REGISTRYPATH(), HKEY_CURRENT_USER, true);
  return settings.ReadInteger(kGlobalSection, kSwitchesValue, kAllSwitches);
}

void VUXWriteEditorSwitches(int switches) {
  TRegIniFile settings(WEXOLAN_REGISTRYPATH());
  settings.WriteInteger(kGlobalSection, kSwitchesValue, switches);
}

}  // namespace vux
