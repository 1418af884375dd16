#pragma once

#include <vux/platform/runtime/Startup.h>

namespace vux {

/// What the designer is called, with its version.
inline constexpr char kIdeName[] = "Wexolan Designer 1.0";

/// Follows the platform's list and comes before a package's. Registers the "Standard" page and the platform's editors
/// and categories; its end closes the design windows and forgets all registrations, those of packages too.
TInitializations IdeInitializations();

}  // namespace vux
