#include <bench/support/Bench.h>
#include <vux/core/VUXStartup.h>
#include <vux/platform/PlatformStartup.h>
#include <vux/system/dialogs/VUXMessageBoxDlg.h>

namespace vux {
namespace {

constexpr char kText[] = "The drawing has changed. Do you want to save it?";
constexpr UINT kFlags = MB_YESNOCANCEL | MB_ICONQUESTION;

std::int64_t painted_at = 0;

std::int64_t Now() {
  LARGE_INTEGER counter;
  QueryPerformanceCounter(&counter);
  return counter.QuadPart;
}

/// A timer's message comes only when nothing is left to paint.
void CALLBACK CloseWhenPainted(HWND, UINT, UINT_PTR timer, DWORD) {
  const HWND box = GetActiveWindow();
  if (!IsWindowVisible(box)) return;
  painted_at = Now();
  KillTimer(nullptr, timer);
  PostMessageA(box, WM_SYSCOMMAND, SC_CLOSE, 0);
}

double TicksUntilPainted(const bench::TWork& show) {
  SetTimer(nullptr, 0, USER_TIMER_MINIMUM, CloseWhenPainted);
  const std::int64_t start = Now();
  show();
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
