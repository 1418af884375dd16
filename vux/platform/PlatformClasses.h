#pragma once

namespace vux {

/// Registers every class of vux/platform, and so links them all. A program that knows which classes its forms hold
/// registers just those.
void RegisterPlatformClasses();

}  // namespace vux
