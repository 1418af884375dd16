#pragma once

#include <vux/platform/windowing/ControlTypes.h>

#include <atomic>
#include <memory>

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
///
/// On the window of one of the library's controls the library keeps the subclasses itself, and its window procedure
/// asks them before anything else, so that a message costs no look-up of what the system keeps for a window. It does
/// so only while no subclass made with the system's routines and no replaced window procedure stands in front of it,
/// so that the newest is asked first among those too, as on any other window.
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

  /// For the window procedure of the library's controls: hands a message to the subclasses of `window` that the
  /// library keeps itself, newest first, and the last of them to `procedure`.
  static LRESULT Run(HWND window, UINT msg, WPARAM wparam, LPARAM lparam, WNDPROC procedure);

 private:
  static LRESULT CALLBACK Proc(HWND window, UINT msg, WPARAM wparam, LPARAM lparam, UINT_PTR id, DWORD_PTR data);
  struct TKeeper;
  static void CallNextKept(TMessage& message);
  void Handle(TMessage& message);

  TMessageHandler handler_;
  /// Atomic, since a subclass that the library keeps is marked detached by the thread of its window when that ends.
  std::atomic<HWND> window_ = nullptr;
  std::shared_ptr<TKeeper> keeper_;  ///< those that it is kept among, from attaching until it is detached
};

/// While it lives, a message of `window` is in the hands of a procedure that the library does not own: that of the
/// system's class, or a subclass of another's. Such a procedure may raise an event whose handler frees a control, and
/// then go on with the window, or with the window that it belongs to, as the parts of a combo box do. A control whose
/// window is so in use when it is freed leaves that window to the system instead of destroying it (TWinControl).
class [[nodiscard]] TForeignProcedureScope {
 public:
  explicit TForeignProcedureScope(HWND window);
  TForeignProcedureScope(const TForeignProcedureScope&) = delete;
  TForeignProcedureScope& operator=(const TForeignProcedureScope&) = delete;
  ~TForeignProcedureScope();

  /// Whether such a procedure is handling a message of `window`, of a child of it or of a window that it owns.
  static bool IsInUse(HWND window);
};

}  // namespace vux
