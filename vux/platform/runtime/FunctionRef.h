#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace vux {

template <typename Signature>
class TFunctionRef;

/// A borrowed callable, for parameters that are called before the function returns. It never allocates and adds one
/// small function to the program per lambda. It must not outlive the callable, so it is never stored.
template <typename Result, typename... Args>
class TFunctionRef<Result(Args...)> {
 public:
  TFunctionRef(std::nullptr_t = nullptr) {}

  template <typename Callable>
  requires(std::is_invocable_r_v<Result, const Callable&, Args...> && !std::is_same_v<Callable, TFunctionRef>)
      TFunctionRef(const Callable& callable)
      : callable_(std::addressof(callable)), call_([](const void* target, Args... args) -> Result {
          return static_cast<Result>((*static_cast<const Callable*>(target))(std::forward<Args>(args)...));
        }) {}

  explicit operator bool() const { return call_ != nullptr; }
  Result operator()(Args... args) const { return call_(callable_, std::forward<Args>(args)...); }

 private:
  const void* callable_ = nullptr;
  Result (*call_)(const void*, Args...) = nullptr;
};

}  // namespace vux
