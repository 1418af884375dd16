#include <vux/core/application/VUXOneInstance.h>

#include <vux/core/base/VUXConst.h>
#include <vux/platform/windowing/DataModule.h>
#include <vux/platform/windowing/Form.h>

#include <algorithm>

namespace vux {

namespace {

std::string OneInstanceMessage(const std::string& name, int kind) {
  if (kind == kOnePerForm) return name + ":\r" + IDS_INVALIDOWNER;
  if (kind == kOnePerProject) return name + ":\rAlready one " + name + " control in this project!";
  return {};
}

}  // namespace

VUXEOneInstError::VUXEOneInstError(std::string_view name, int kind)
    : Exception(OneInstanceMessage(std::string(name), kind)) {}

bool VUXCheckForSameClass(const TComponent* owner, const TClassInfo* type, bool allow_data_module) {
  if (dynamic_cast<const TForm*>(owner) == nullptr) {
    return !allow_data_module || dynamic_cast<const TDataModule*>(owner) == nullptr;
  }
  if (type == nullptr) return false;
  const auto is_of_type = [type](const TComponent* component) { return component->InheritsFrom(*type); };
  return std::ranges::count_if(owner->Components(), is_of_type) > 1;
}

void VUXRequireOnePerForm(const TComponent& component, const TClassInfo& type, bool allow_data_module) {
  if (component.IsDesigning() && VUXCheckForSameClass(component.Owner(), &type, allow_data_module)) {
    throw VUXEOneInstError(component.ClassName(), kOnePerForm);
  }
}

}  // namespace vux
