#pragma once

#include <vux/platform/runtime/Object.h>

#include <exception>

namespace vux {

/// Brackets a scope with the target's `BeginUpdate` and `EndUpdate`. Ending an update raises events, so unlike most
/// scope objects this one may throw as it goes.
template <class T>
class [[nodiscard]] TUpdateScope {
 public:
  explicit TUpdateScope(T& target) : target_(&target) { target.BeginUpdate(); }
  TUpdateScope(const TUpdateScope&) = delete;
  TUpdateScope& operator=(const TUpdateScope&) = delete;

  ~TUpdateScope() noexcept(false) {
    const bool unwinding = std::uncaught_exceptions() > exceptions_at_start_;
    try {
      if (target_) target_->EndUpdate();
    } catch (...) {
      // Of two errors, the caller hears of the first.
      if (!unwinding) throw;
    }
  }

 private:
  TWeakRef<T> target_;
  int exceptions_at_start_ = std::uncaught_exceptions();
};

}  // namespace vux
