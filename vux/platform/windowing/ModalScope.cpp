#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/Messages.h>
#include <vux/platform/windowing/ModalScope.h>

namespace vux {
namespace {

BOOL CALLBACK CollectTaskWindow(HWND window, LPARAM list) noexcept {
  if (IsWindowVisible(window) && IsWindowEnabled(window)) reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

}  // namespace

std::vector<HWND> TaskWindows() {
  std::vector<HWND> windows;
  EnumThreadWindows(GetCurrentThreadId(), CollectTaskWindow, ToLParam(&windows));
  return windows;
}

TModalScope::TModalScope(HWND spared) : disabled_(TaskWindows()) {
  std::erase(disabled_, spared);
  for (const HWND window : disabled_) EnableWindow(window, FALSE);
  Application().NormalizeTopMosts();
}

void TModalScope::End() {
  if (std::exchange(has_ended_, true)) return;
  for (const HWND window : disabled_) EnableWindow(window, TRUE);
  Application().RestoreTopMosts();
  if (IsWindowVisible(active_window_)) SetActiveWindow(active_window_);
}

}  // namespace vux
