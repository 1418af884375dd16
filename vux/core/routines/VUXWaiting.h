#pragma once

#include <cstdint>

namespace vux {

/// Blocks until more than `milliseconds` have passed on the system's tick count. Returns at once for 0.
void VUXDelay(std::uint32_t milliseconds);

/// The same, but handles the application's messages meanwhile and gives up when the application terminates.
void VUXWait(std::uint32_t milliseconds);

}  // namespace vux
