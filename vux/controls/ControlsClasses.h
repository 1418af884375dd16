#pragma once

namespace vux {

/// Registers every class of vux/controls, and so links them all. A program that knows which classes its forms hold
/// registers just those.
void RegisterControlsClasses();

}  // namespace vux
