#pragma once

#include <vux/platform/windowing/ControlTypes.h>

namespace vux {

/// A hidden top-level window, for an object that needs timers, hot keys or posted messages but is no control.
///
/// The handler may destroy the helper window; what it raises goes to the application.
class THelperWindow {
 public:
  /// Answers true when it has handled the message; otherwise Windows does. Raises EOSError if there is no window.
  using THandler = TEvent<bool(TMessage& message)>;

  explicit THelperWindow(THandler handler);
  THelperWindow(const THelperWindow&) = delete;
  THelperWindow& operator=(const THelperWindow&) = delete;
  ~THelperWindow();

  HWND Handle() const { return handle_; }

 private:
  static LRESULT CALLBACK WndProc(HWND window, UINT msg, WPARAM wparam, LPARAM lparam);

  THandler handler_;
  HWND handle_ = nullptr;
};

}  // namespace vux
