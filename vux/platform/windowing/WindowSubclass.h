#pragma once

#include <vux/platform/windowing/ControlTypes.h>

namespace vux {

/// Sees the messages of any window of this thread before its own procedure does. Several on one window come and go
/// in any order, the newest being asked first. The subclass ends with the window, after WM_NCDESTROY; to follow a
/// control through all its windows, use TMessageHook.
///
///     TWindowSubclass subclass_{{this, &Self::FormWndProc}};
///
///     void TShade::FormWndProc(TMessage& message) {
///       subclass_.CallNext(message);
///       ...
///
/// The handler may detach or destroy the subclass; what it raises goes to the application.
class TWindowSubclass {
 public:
  explicit TWindowSubclass(TMessageHandler handler) : handler_(std::move(handler)) {}
  TWindowSubclass(const TWindowSubclass&) = delete;
  TWindowSubclass& operator=(const TWindowSubclass&) = delete;
  ~TWindowSubclass() { Detach(); }

  /// Leaves the present window, if it is another. False when Windows refuses.
  bool Attach(HWND window);
  void Detach();

  /// Null while detached.
  HWND Window() const { return window_; }
  bool IsAttached() const { return window_ != nullptr; }

  /// From within the handler, even after `Detach`: passes a message on and stores its result.
  static void CallNext(TMessage& message);

 private:
  static LRESULT CALLBACK Proc(HWND window, UINT msg, WPARAM wparam, LPARAM lparam, UINT_PTR id, DWORD_PTR data);

  TMessageHandler handler_;
  HWND window_ = nullptr;
};

}  // namespace vux
