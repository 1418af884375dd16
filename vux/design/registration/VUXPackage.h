#pragma once

#include <vux/platform/runtime/Startup.h>

namespace vux {

/// The design package vux60pk_d7: the library's components on their palette pages, with their component editors,
/// property editors and categories. A designer loads it by adding this list after its own, whose end forgets what the
/// package has registered.
TInitializations PackageInitializations();

}  // namespace vux
