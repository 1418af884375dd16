#pragma once

#include <vux/platform/runtime/Win32.h>

#include <vector>

namespace vux {

/// Makes way for a modal window until the scope is left: disables the visible top-level windows of the thread, and
/// lets no form stay on top. Afterwards the window that was active is so again.
class [[nodiscard]] TModalScope {
 public:
  /// `spared`, if given, stays enabled: the owner that a dialog of the system disables by itself.
  explicit TModalScope(HWND spared = nullptr);
  TModalScope(const TModalScope&) = delete;
  TModalScope& operator=(const TModalScope&) = delete;
  ~TModalScope() { End(); }

  /// Ends the scope ahead of time. Do so before hiding the modal window, or another program gets activated.
  void End();

 private:
  HWND active_window_ = GetActiveWindow();
  std::vector<HWND> disabled_;
  bool has_ended_ = false;
};

/// The visible, enabled top-level windows of the thread, from front to back.
std::vector<HWND> TaskWindows();

}  // namespace vux
