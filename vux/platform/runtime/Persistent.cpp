#include <vux/platform/runtime/Exception.h>
#include <vux/platform/runtime/Persistent.h>

namespace vux {

void TPersistent::Assign(const TPersistent& source) { source.AssignTo(*this); }

void TPersistent::DefineProperties(TFiler&) {}

std::string TPersistent::GetNamePath() const {
  const std::string owner_path = GetOwner() != nullptr ? GetOwner()->GetNamePath() : "";
  return owner_path + (owner_path.empty() ? "" : ".") + std::string(ClassName());
}

void TPersistent::AssignTo(TPersistent& dest) const {
  throw EConvertError("Cannot assign a " + std::string(ClassName()) + " to a " + std::string(dest.ClassName()));
}

}  // namespace vux
