#pragma once

#include <vux/platform/runtime/Startup.h>

namespace vux {

/// The platform's part of start-up, which comes before that of any other layer:
///
///     const TStartup startup{PlatformInitializations()};
TInitializations PlatformInitializations();

}  // namespace vux
