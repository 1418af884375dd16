#include <bench/support/Bench.h>
#include <vux/core/VUXStartup.h>
#include <vux/platform/PlatformStartup.h>
#include <vux/platform/runtime/Exception.h>
#include <vux/system/dialogs/VUXMessageBoxDlg.h>

namespace vux {
namespace {

constexpr char kText[] = "The drawing has changed. Do you want to save it?";
constexpr UINT kFlags = MB_YESNOCANCEL | MB_ICONQUESTION;

std::int64_t painted_at = 0;
HHOOK message_hook = nullptr;

std::int64_t Now() {
  LARGE_INTEGER counter;
  QueryPerformanceCounter(&counter);
  return counter.QuadPart;
}

/// Closes the box as soon as nothing of it is left to paint. Each paint that is fetched is followed by a message of
/// no meaning; posted messages come before paints, so when that one is fetched and no paint waits, the last paint
/// is done. No timer decides it, which would add its period to both sides.
LRESULT CALLBACK CloseWhenPainted(int code, WPARAM remove, LPARAM message_address) {
  const auto& message = *reinterpret_cast<const MSG*>(message_address);
  const HWND box = GetActiveWindow();
  if (code == HC_ACTION && remove == PM_REMOVE && painted_at == 0 && IsWindowVisible(box)) {
    if (message.message == WM_PAINT) {
      PostMessageA(box, WM_NULL, 0, 0);
    } else if (message.message == WM_NULL && message.hwnd == box && HIWORD(GetQueueStatus(QS_PAINT)) == 0) {
      painted_at = Now();
      PostMessageA(box, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
  }
  return CallNextHookEx(message_hook, code, remove, message_address);
}

double TicksUntilPainted(const bench::TWork& show) {
  painted_at = 0;
  message_hook = SetWindowsHookExA(WH_GETMESSAGE, CloseWhenPainted, nullptr, GetCurrentThreadId());
  const std::int64_t start = Now();
  show();
  UnhookWindowsHookEx(message_hook);
  if (painted_at == 0) throw Exception("The box closed before it was painted");
  return static_cast<double>(painted_at - start);
}

double FirstPaint() {
  const auto box = CreateOwned<TVUXMessageBoxDlg>();
  return bench::MedianRatio([&] { return TicksUntilPainted([&] { box->MessageBox(kText, "Close", kFlags); }); },
                            [] { return TicksUntilPainted([] { MessageBoxA(nullptr, kText, "Close", kFlags); }); });
}

}  // namespace
}  // namespace vux

int main(int argc, char** argv) {
  using namespace vux;
  const TStartup startup{PlatformInitializations(), CoreInitializations()};
  return bench::Run(argc, argv, {{"dialogs.message-box", 1.5, FirstPaint}});
}
