#pragma once

#include <vux/platform/runtime/Exception.h>

#include <string_view>

// For components of which a form may have only one. The check needs the owner, so it belongs in AfterConstruction:
//
//     VUXRequireOnePerForm(*this, StaticClass(), false);

namespace vux {

class TClassInfo;
class TComponent;

/// The kinds of VUXEOneInstError.
inline constexpr int kOnePerForm = 0;
inline constexpr int kOnePerProject = 1;

struct VUXEOneInstError : Exception {
  /// The message is empty for another kind than the two above.
  VUXEOneInstError(std::string_view name, int kind);
};

/// True when the component that asks is misplaced: its owner is no form (and no data module, where that is allowed),
/// or is a form with a second component of class `type`.
bool VUXCheckForSameClass(const TComponent* owner, const TClassInfo* type, bool allow_data_module);

/// At design time, raises VUXEOneInstError (kOnePerForm) where VUXCheckForSameClass finds `component` misplaced.
void VUXRequireOnePerForm(const TComponent& component, const TClassInfo& type, bool allow_data_module);

}  // namespace vux
