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

/// A subclass that the library keeps itself, on a window of one of its controls.
struct TKeptSubclass {
  HWND window;
  TWindowSubclass* subclass;
};

/// The kept subclasses of all windows of the thread, oldest first: there are a few, one for each decorator.
thread_local std::vector<TKeptSubclass> kept_subclasses;

/// A message on its way down the kept subclasses of its window.
struct TKeptPassage {
  HWND window;
  WNDPROC procedure;    ///< what comes after the last subclass
  std::size_t next;     ///< the subclasses still to be asked lie below this place of the list
  TKeptPassage* outer;  ///< the passage that was under way when this one began
};

/// Every passage under way, innermost first.
thread_local TKeptPassage* passages = nullptr;
/// The passage of the message being handled; null while a subclass that the system keeps handles one.
thread_local TKeptPassage* current_passage = nullptr;

/// Takes a subclass out of the list, and moves the places of the passages under way over the gap.
void Unlist(std::size_t place) {
  kept_subclasses.erase(kept_subclasses.begin() + static_cast<std::ptrdiff_t>(place));
  for (TKeptPassage* passage = passages; passage != nullptr; passage = passage->outer) {
    if (passage->next > place) --passage->next;
  }
}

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
  if (window == nullptr) return false;
  // The system keeps its subclasses in a property of the window, which costs a call to the server under Wine at
  // every message and every pass to the next.
  if (FindControl(window) != nullptr) {
    kept_subclasses.push_back({window, this});
    is_kept_ = true;
  } else if (!SetWindowSubclass(window, Proc, reinterpret_cast<UINT_PTR>(this), 0)) {
    return false;
  }
  window_ = window;
  return true;
}

void TWindowSubclass::Detach() {
  const HWND window = std::exchange(window_, nullptr);
  if (window == nullptr) return;
  if (!std::exchange(is_kept_, false)) {
    RemoveWindowSubclass(window, Proc, reinterpret_cast<UINT_PTR>(this));
    return;
  }
  const auto place = std::ranges::find(kept_subclasses, this, &TKeptSubclass::subclass);
  if (place != kept_subclasses.end()) Unlist(static_cast<std::size_t>(place - kept_subclasses.begin()));
}

void TWindowSubclass::CallNext(TMessage& message) {
  const HWND window = current_window;
  // A window of a control passes through the control, which knows when it hands a message to the system's class.
  std::optional<TForeignProcedureScope> foreign;
  if (FindControl(window) == nullptr) foreign.emplace(window);
  if (current_passage != nullptr && current_passage->window == window) return CallNextKept(message);
  message.Result = DefSubclassProc(window, message.Msg, message.WParam, message.LParam);
}

void TWindowSubclass::CallNextKept(TMessage& message) {
  TKeptPassage& passage = *current_passage;
  while (passage.next > 0) {
    const TKeptSubclass& kept = kept_subclasses[--passage.next];
    if (kept.window == passage.window) return kept.subclass->Handle(message);
  }
  message.Result = passage.procedure(passage.window, message.Msg, message.WParam, message.LParam);
}

LRESULT TWindowSubclass::Run(HWND window, UINT msg, WPARAM wparam, LPARAM lparam, WNDPROC procedure) {
  if (std::ranges::find(kept_subclasses, window, &TKeptSubclass::window) == kept_subclasses.end())
    return procedure(window, msg, wparam, lparam);

  TKeptPassage passage{window, procedure, kept_subclasses.size(), passages};
  TMessage message{msg, wparam, lparam};
  {
    const TScopedValue listed(passages, &passage);
    const TScopedValue passing(current_passage, &passage);
    const TScopedValue handling(current_window, window);
    CallNextKept(message);
  }
  // The subclasses end with their window, also those that a newer one kept the last message from.
  if (msg == WM_NCDESTROY) {
    for (std::size_t place = kept_subclasses.size(); place-- > 0;) {
      if (kept_subclasses[place].window != window) continue;
      TWindowSubclass& left = *kept_subclasses[place].subclass;
      left.window_ = nullptr;
      left.is_kept_ = false;
      Unlist(place);
    }
  }
  return message.Result;
}

void TWindowSubclass::Handle(TMessage& message) {
  if (message.Msg == WM_NCDESTROY) Detach();
  TApplication::Attempt(nullptr, [&] { handler_(message); });
}

LRESULT CALLBACK TWindowSubclass::Proc(HWND window, UINT msg, WPARAM wparam, LPARAM lparam, UINT_PTR id, DWORD_PTR) {
  const TScopedValue handling(current_window, window);
  const TScopedValue by_system(current_passage, static_cast<TKeptPassage*>(nullptr));
  TMessage message{msg, wparam, lparam};
  reinterpret_cast<TWindowSubclass*>(id)->Handle(message);
  return message.Result;
}

TForeignProcedureScope::TForeignProcedureScope(HWND window) { windows_in_foreign_procedure.push_back(window); }

TForeignProcedureScope::~TForeignProcedureScope() { windows_in_foreign_procedure.pop_back(); }

bool TForeignProcedureScope::IsInUse(HWND window) {
  return std::ranges::any_of(windows_in_foreign_procedure, [window](HWND busy) { return BelongsTo(busy, window); });
}

}  // namespace vux
