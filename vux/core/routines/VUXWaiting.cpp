#include <vux/core/routines/VUXWaiting.h>
#include <vux/platform/runtime/Win32.h>
#include <vux/platform/windowing/Application.h>

#include <algorithm>

namespace vux {
namespace {

/// A span of the tick count that begins now. Differences of ticks stay right when the count wraps.
class TCountdown {
 public:
  explicit TCountdown(DWORD milliseconds) : length_(milliseconds) {}

  bool IsOver() const { return length_ == 0 || Elapsed() > length_; }

  /// How long to sleep before asking again; at least a millisecond.
  DWORD Rest() const { return length_ - std::min(Elapsed(), length_ - 1); }

 private:
  DWORD Elapsed() const { return GetTickCount() - start_; }

  DWORD start_ = GetTickCount();
  DWORD length_;
};

}  // namespace

void VUXDelay(std::uint32_t milliseconds) {
  for (const TCountdown countdown(milliseconds); !countdown.IsOver();) Sleep(countdown.Rest());
}

void VUXWait(std::uint32_t milliseconds) {
  for (const TCountdown countdown(milliseconds); !countdown.IsOver();) {
    Application().ProcessMessages();
    if (Application().Terminated()) return;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, countdown.Rest(), QS_ALLINPUT);
  }
}

}  // namespace vux
