#pragma once

#include <vux/platform/runtime/Component.h>

// What the roots of form files have in common: forms and data modules.

namespace vux {

/// Reads `root` from the RCDATA resources that are named after its class and those ancestors that descend from
/// `base_class`, the oldest first. A class may have none. Does nothing at design time.
void LoadClassResources(TComponent& root, const TClassInfo& base_class);

/// Reports the components of `root` that are not stored inside another one.
void GetLooseComponents(const TComponent& root, const TGetChildProc& proc);

}  // namespace vux
