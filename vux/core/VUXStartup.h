#pragma once

#include <vux/platform/runtime/Startup.h>

namespace vux {

/// What a program that uses the library's components starts after the platform:
///
///     const TStartup startup{PlatformInitializations(), CoreInitializations()};
TInitializations CoreInitializations();

}  // namespace vux
