#include <vux/platform/runtime/Handle.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/WinControl.h>
#include <vux/platform/windowing/WindowSubclass.h>

#include <commctrl.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace vux {
namespace {

/// The window whose message is being handled. Kept here, since the subclass may be gone before it is passed on.
constinit HWND current_window = nullptr;

/// The windows that a foreign procedure is handling a message of, innermost last.
std::vector<HWND> windows_in_foreign_procedure;

/// Whether `window` is `ancestor`, or lies inside it or is owned by it, at any depth.
bool BelongsTo(HWND window, HWND ancestor) {
  for (; window != nullptr; window = GetParent(window)) {
    if (window == ancestor) return true;
  }
  return false;
}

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
  const HWND window = current_window;
  // A window of a control passes through the control, which knows when it hands a message to the system's class.
  std::optional<TForeignProcedureScope> foreign;
  if (FindControl(window) == nullptr) foreign.emplace(window);
  message.Result = DefSubclassProc(window, message.Msg, message.WParam, message.LParam);
}

LRESULT CALLBACK TWindowSubclass::Proc(HWND window, UINT msg, WPARAM wparam, LPARAM lparam, UINT_PTR id, DWORD_PTR) {
  auto& self = *reinterpret_cast<TWindowSubclass*>(id);
  const TScopedValue handling(current_window, window);
  TMessage message{msg, wparam, lparam};
  if (msg == WM_NCDESTROY) self.Detach();
  TApplication::Attempt(nullptr, [&] { self.handler_(message); });
  return message.Result;
}

TForeignProcedureScope::TForeignProcedureScope(HWND window) { windows_in_foreign_procedure.push_back(window); }

TForeignProcedureScope::~TForeignProcedureScope() { windows_in_foreign_procedure.pop_back(); }

bool TForeignProcedureScope::IsInUse(HWND window) {
  return std::ranges::any_of(windows_in_foreign_procedure, [window](HWND busy) { return BelongsTo(busy, window); });
}

}  // namespace vux
