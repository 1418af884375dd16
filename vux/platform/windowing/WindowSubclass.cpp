#include <vux/platform/runtime/Handle.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/WindowSubclass.h>

#include <commctrl.h>

namespace vux {
namespace {

/// The window whose message is being handled. Kept here, since the subclass may be gone before it is passed on.
constinit HWND current_window = nullptr;

}  // namespace

bool TWindowSubclass::Attach(HWND window) {
  if (window == window_) return window != nullptr;
  Detach();
  if (window == nullptr || !SetWindowSubclass(window, Proc, reinterpret_cast<UINT_PTR>(this), 0)) return false;
  window_ = window;
  return true;
}

void TWindowSubclass::Detach() {
  if (const HWND window = std::exchange(window_, nullptr))
    RemoveWindowSubclass(window, Proc, reinterpret_cast<UINT_PTR>(this));
}

void TWindowSubclass::CallNext(TMessage& message) {
  message.Result = DefSubclassProc(current_window, message.Msg, message.WParam, message.LParam);
}

LRESULT CALLBACK TWindowSubclass::Proc(HWND window, UINT msg, WPARAM wparam, LPARAM lparam, UINT_PTR id, DWORD_PTR) {
  auto& self = *reinterpret_cast<TWindowSubclass*>(id);
  const TScopedValue handling(current_window, window);
  TMessage message{msg, wparam, lparam};
  if (msg == WM_NCDESTROY) self.Detach();
  try {
    self.handler_(message);
  } catch (...) {
    Application().HandleException(nullptr);
  }
  return message.Result;
}

}  // namespace vux
