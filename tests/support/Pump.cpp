/*
 * Handles messages on demand, once or repeatedly until a condition holds or time runs out.
 */
#include <tests/support/Pump.h>

#include <vux/platform/windowing/Application.h>

namespace vux::test {

void Pump() { Application().ProcessMessages(); }

bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  constexpr DWORD kPollMs = 5;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (Pump(); !done(); Pump()) {
    // Checked only after the condition, so one that comes true late still counts.
    if (std::chrono::steady_clock::now() > deadline) return false;
    // Wakes on new input or after the poll interval, so conditions that no message announces are
    // noticed too.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, kPollMs, QS_ALLINPUT);
  }
  return true;
}

}  // namespace vux::test
