#include <vux/platform/runtime/FormStreams.h>
#include <vux/platform/runtime/ResourceStream.h>
#include <vux/platform/runtime/Text.h>
#include <vux/platform/windowing/FormRoot.h>

namespace vux {
namespace {

void LoadResourcesDownTo(const TClassInfo& type, TComponent& root, const TClassInfo& base_class) {
  if (type == base_class) return;
  LoadResourcesDownTo(*type.Parent(), root, base_class);
  const std::string name = UpperCase(type.Name());
  if (FindResourceBytes(nullptr, name.c_str())) LoadComponentRes(name, root);
}

}  // namespace

void LoadClassResources(TComponent& root, const TClassInfo& base_class) {
  if (!root.IsDesigning()) LoadResourcesDownTo(root.ClassType(), root, base_class);
}

void GetLooseComponents(const TComponent& root, const TGetChildProc& proc) {
  for (TComponent* component : root.Components()) {
    if (component != nullptr && !component->HasParent() && !component->IsSubComponent()) proc(*component);
  }
}

}  // namespace vux
