#include <vux/platform/runtime/Handle.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/WinControl.h>
#include <vux/platform/windowing/WindowSubclass.h>

#include <commctrl.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace vux {
namespace {

/// The window whose message the thread is handling. Kept here, since the subclass may be gone before it is passed on.
constinit thread_local HWND current_window = nullptr;

/// The windows that a foreign procedure is handling a message of on this thread, innermost last. A control freed on
/// another thread than its window's leaves the window to its class in any case.
thread_local std::vector<HWND> windows_in_foreign_procedure;

/// Whether `window` is `ancestor`, or lies inside it or is owned by it, at any depth.
bool BelongsTo(HWND window, HWND ancestor) {
  for (; window != nullptr; window = GetParent(window)) {
    if (window == ancestor) return true;
  }
  return false;
}

/// Whether the window's procedure is still its class's: no subclass made with the system's routines and no replaced
/// procedure stands in front of it.
bool HasItsClassProcedure(HWND window) {
  return GetWindowLongPtrA(window, GWLP_WNDPROC) == static_cast<LONG_PTR>(GetClassLongPtrA(window, GCLP_WNDPROC));
}

}  // namespace

/// The subclasses that the library keeps on the windows of one thread, and the messages on their way down them. The
/// window procedure of the thread asks them; a subclass that is detached or freed on another thread leaves them there,
/// so they are kept under a lock, and live as long as a subclass that they keep.
struct TWindowSubclass::TKeeper {
  /// A message on its way down the kept subclasses of its window.
  struct TPassage {
    HWND window;
    WNDPROC procedure;  ///< what comes after the last subclass
    std::size_t next;   ///< the subclasses still to be asked lie below this place of the list
    TPassage* outer;    ///< the passage that was under way when this one began
  };

  /// A subclass that the library keeps, on a window of one of its controls.
  struct TKept {
    HWND window;
    TWindowSubclass* subclass;
  };

  /// The passage of the message being handled; null while a subclass that the system keeps handles one.
  static thread_local TPassage* current;

  static const std::shared_ptr<TKeeper>& OfThisThread() {
    static thread_local const std::shared_ptr<TKeeper> keeper = std::make_shared<TKeeper>();
    return keeper;
  }

  void Add(HWND window, TWindowSubclass& subclass) {
    const std::lock_guard held(lock);
    kept.push_back({window, &subclass});
  }

  /// Also marks the subclass detached, under the lock, since its window may meanwhile end on the keeper's thread.
  void Remove(TWindowSubclass& subclass) {
    const std::lock_guard held(lock);
    subclass.window_ = nullptr;
    const auto place = std::ranges::find(kept, &subclass, &TKept::subclass);
    if (place != kept.end()) Unlist(static_cast<std::size_t>(place - kept.begin()));
  }

  /// Makes a passage of a message down the subclasses of its window begin, unless the window has none.
  bool Begin(TPassage& passage) {
    const std::lock_guard held(lock);
    if (std::ranges::find(kept, passage.window, &TKept::window) == kept.end()) return false;
    passage.next = kept.size();
    passage.outer = std::exchange(passages, &passage);
    return true;
  }

  /// The next subclass to be asked on the passage, or null after the last.
  TWindowSubclass* Next(TPassage& passage) {
    const std::lock_guard held(lock);
    while (passage.next > 0) {
      const TKept& next = kept[--passage.next];
      if (next.window == passage.window) return next.subclass;
    }
    return nullptr;
  }

  /// Ends the innermost passage. The subclasses end with their window, also those that a newer one kept the last
  /// message from.
  void End(const TPassage& passage, bool window_destroyed) {
    const std::lock_guard held(lock);
    passages = passage.outer;
    if (!window_destroyed) return;
    for (std::size_t place = kept.size(); place-- > 0;) {
      if (kept[place].window != passage.window) continue;
      // Its keeper is left to the subclass, which may be detaching on another thread; its window is marked gone.
      kept[place].subclass->window_ = nullptr;
      Unlist(place);
    }
  }

 private:
  /// Takes a subclass out of the list, and moves the places of the passages under way over the gap.
  void Unlist(std::size_t place) {
    kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(place));
    for (TPassage* passage = passages; passage != nullptr; passage = passage->outer) {
      if (passage->next > place) --passage->next;
    }
  }

  std::mutex lock;
  std::vector<TKept> kept;       ///< the subclasses of all windows of the thread, oldest first: a few, one a decorator
  TPassage* passages = nullptr;  ///< every passage under way, innermost first
};

thread_local TWindowSubclass::TKeeper::TPassage* TWindowSubclass::TKeeper::current = nullptr;

bool TWindowSubclass::Attach(HWND window) {
  if (window == window_) return window != nullptr;
  Detach();
  if (window == nullptr) return false;
  // The system keeps its subclasses in a property of the window, which costs a call to the server under Wine at
  // every message and every pass to the next. The library keeps those of its own windows, whose procedure asks them
  // first: so only while nothing stands in front of that procedure, which would otherwise see the messages before a
  // newer subclass.
  if (FindControl(window) != nullptr && HasItsClassProcedure(window)) {
    keeper_ = TKeeper::OfThisThread();
    keeper_->Add(window, *this);
  } else if (!SetWindowSubclass(window, Proc, reinterpret_cast<UINT_PTR>(this), 0)) {
    return false;
  }
  window_ = window;
  return true;
}

void TWindowSubclass::Detach() {
  if (const std::shared_ptr<TKeeper> keeper = std::move(keeper_)) return keeper->Remove(*this);
  const HWND window = window_.exchange(nullptr);
  if (window != nullptr) RemoveWindowSubclass(window, Proc, reinterpret_cast<UINT_PTR>(this));
}

void TWindowSubclass::CallNext(TMessage& message) {
  const HWND window = current_window;
  // A window of a control passes through the control, which knows when it hands a message to the system's class.
  std::optional<TForeignProcedureScope> foreign;
  if (FindControl(window) == nullptr) foreign.emplace(window);
  if (TKeeper::current != nullptr && TKeeper::current->window == window) return CallNextKept(message);
  message.Result = DefSubclassProc(window, message.Msg, message.WParam, message.LParam);
}

void TWindowSubclass::CallNextKept(TMessage& message) {
  TKeeper::TPassage& passage = *TKeeper::current;
  if (TWindowSubclass* next = TKeeper::OfThisThread()->Next(passage)) return next->Handle(message);
  message.Result = passage.procedure(passage.window, message.Msg, message.WParam, message.LParam);
}

LRESULT TWindowSubclass::Run(HWND window, UINT msg, WPARAM wparam, LPARAM lparam, WNDPROC procedure) {
  TKeeper& keeper = *TKeeper::OfThisThread();
  TKeeper::TPassage passage{window, procedure, 0, nullptr};
  if (!keeper.Begin(passage)) return procedure(window, msg, wparam, lparam);
  TMessage message{msg, wparam, lparam};
  {
    const TScopedValue passing(TKeeper::current, &passage);
    const TScopedValue handling(current_window, window);
    CallNextKept(message);
  }
  keeper.End(passage, msg == WM_NCDESTROY);
  return message.Result;
}

void TWindowSubclass::Handle(TMessage& message) {
  if (message.Msg == WM_NCDESTROY) Detach();
  TApplication::Attempt(nullptr, [&] { handler_(message); });
}

LRESULT CALLBACK TWindowSubclass::Proc(HWND window, UINT msg, WPARAM wparam, LPARAM lparam, UINT_PTR id, DWORD_PTR) {
  const TScopedValue handling(current_window, window);
  const TScopedValue by_system(TKeeper::current, static_cast<TKeeper::TPassage*>(nullptr));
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
