#pragma once

#include <chrono>
#include <functional>

namespace vux::test {

/// Handles all waiting messages, as the application's loop would.
void Pump();

/// Handles messages until `done` holds, and tells whether it did in time.
[[nodiscard]] bool PumpUntil(const std::function<bool()>& done,
                             std::chrono::milliseconds limit = std::chrono::seconds(10));

}  // namespace vux::test
