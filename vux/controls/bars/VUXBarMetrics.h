#pragma once

#include <algorithm>
#include <cstdint>

namespace vux {

/// A length in pixels that is safe to add and double. No window is larger, so a longer one would look no different.
constexpr int VUXLimitedLength(int length) { return std::clamp<int>(length, INT16_MIN, INT16_MAX); }

}  // namespace vux
