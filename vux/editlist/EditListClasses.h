#pragma once

namespace vux {

/// Registers every class of vux/editlist, and so links them all. A program that knows which classes its forms hold
/// registers just those.
void RegisterEditListClasses();

}  // namespace vux
