#pragma once

#include <vux/platform/runtime/Win32.h>

#include <utility>

namespace vux {

/// Owns one system handle and gives it to `Close` when it goes: `using TMenuHandle = THandle<HMENU, DestroyMenu>`.
template <class Handle, auto Close>
class THandle {
 public:
  THandle() = default;
  explicit THandle(Handle handle) : handle_(handle) {}
  THandle(THandle&& other) noexcept : handle_(other.Release()) {}
  THandle& operator=(THandle&& other) noexcept {
    Reset(other.Release());
    return *this;
  }
  ~THandle() { Reset(); }

  Handle Get() const { return handle_; }
  explicit operator bool() const { return handle_ != Handle{}; }

  /// Hands the handle over to the caller, or to a system call that takes it.
  Handle Release() { return std::exchange(handle_, Handle{}); }

  void Reset(Handle handle = Handle{}) {
    const Handle old = std::exchange(handle_, handle);
    if (old != Handle{} && old != handle) Close(old);
  }

 private:
  Handle handle_{};
};

using TKernelHandle = THandle<HANDLE, CloseHandle>;
using TModuleHandle = THandle<HMODULE, FreeLibrary>;

/// Runs an action when the scope is left, in whichever way.
template <class Action>
class [[nodiscard]] TScopeExit {
 public:
  explicit TScopeExit(Action action) : action_(std::move(action)) {}
  TScopeExit(const TScopeExit&) = delete;
  TScopeExit& operator=(const TScopeExit&) = delete;
  ~TScopeExit() { action_(); }

 private:
  Action action_;
};

/// Gives a variable a value until the scope is left. For a member of an object that may be freed meanwhile, see
/// TScopedMember in Object.h.
template <class T>
class [[nodiscard]] TScopedValue {
 public:
  TScopedValue(T& variable, T value) : variable_(variable), saved_(std::exchange(variable, std::move(value))) {}
  TScopedValue(const TScopedValue&) = delete;
  TScopedValue& operator=(const TScopedValue&) = delete;
  ~TScopedValue() { variable_ = std::move(saved_); }

 private:
  T& variable_;
  T saved_;
};

}  // namespace vux
