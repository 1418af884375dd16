#pragma once

#include <vux/platform/runtime/MemberPointer.h>
#include <vux/platform/runtime/Object.h>

#include <atomic>
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace vux {

/// An event's value with the signature erased: what the form streams and the inspector pass around.
///
/// It is one pointer to a counted handler that its copies share, since a control has dozens of events and most of
/// them stay empty.
class TMethod {
 public:
  TMethod() = default;
  TMethod(const TMethod& other) noexcept : handler_(other.handler_) { Share(handler_); }
  TMethod(TMethod&& other) noexcept : handler_(std::exchange(other.handler_, nullptr)) {}
  TMethod& operator=(const TMethod& other) noexcept { return *this = TMethod(other); }
  TMethod& operator=(TMethod&& other) noexcept {
    // The old handler goes last, since what it holds may run code that reads the event.
    const TMethod old(std::move(*this));
    handler_ = std::exchange(other.handler_, nullptr);
    return *this;
  }
  ~TMethod() { Release(handler_); }

  /// A handler that is only a name and does nothing, as those of a form in the designer are.
  static TMethod Named(std::string_view name);

  explicit operator bool() const { return handler_ != nullptr; }

  /// The name under which a form publishes the handler; empty for one assigned in code.
  std::string_view Name() const;

  /// The object whose method is called; null for a lambda and once the object has died.
  TObject* Receiver() const;

  /// Equal are copies of one handler, the same method of the same object, and equal names without code.
  friend bool operator==(const TMethod& a, const TMethod& b);

 protected:
  /// The shared, immutable target of an event. Its copies count it, and the last one ends it as the kind it is.
  struct THandler {
    mutable std::atomic<int> references{1};
    bool is_function = false;
    void (*destroy)(const THandler* handler) = nullptr;
  };

  /// A method of an object, or only a name.
  struct TMethodHandler : THandler {
    TWeakRef<TObject> receiver;
    detail::TErasedMethod method = nullptr;
    std::unique_ptr<const std::string> name;  ///< only where a form names the handler
  };

  TMethod(TObject* receiver, detail::TErasedMethod method, std::string_view name = {});
  /// Takes over a new handler, whose count is 1.
  explicit TMethod(const THandler* handler) : handler_(handler) {}

  const THandler* Handler() const { return handler_; }
  const TMethodHandler& Bound() const { return static_cast<const TMethodHandler&>(*handler_); }

 private:
  friend struct THandlerInfo;

  static void Share(const THandler* handler) {
    if (handler != nullptr) handler->references.fetch_add(1, std::memory_order_relaxed);
  }
  static void Release(const THandler* handler) {
    if (handler != nullptr && handler->references.fetch_sub(1, std::memory_order_acq_rel) == 1)
      handler->destroy(handler);
  }

  const THandler* handler_ = nullptr;
};

template <class Signature>
class TEvent;

/// A slot for one handler: a lambda, or an object and its method.
///
///     button->OnClick = [](TObject* sender) { ... };
///     button->OnClick = {this, &Self::ButtonClick};
///
/// Raising an empty event does nothing, and so does raising one whose object has died. A copy is the same handler, so
/// it can be saved, compared and called from its replacement. A running handler stays alive even if it clears the
/// event or frees the event's owner.
template <class Result, class... Args>
class TEvent<Result(Args...)> : public TMethod {
 public:
  TEvent() = default;
  TEvent(std::nullptr_t) {}

  template <class Function>
  requires(!std::derived_from<Function, TMethod> && std::is_invocable_r_v<Result, Function&, Args...>)
      TEvent(Function function)
      : TMethod(Store(std::move(function))) {}

  template <std::derived_from<TObject> Receiver, class Class>
  TEvent(Receiver* receiver, Result (Class::*method)(Args...))
      : TMethod(receiver, detail::EraseMethod<Receiver>(method)) {}

  Result operator()(Args... args) const {
    const TEvent running(*this);  // keeps the handler alive while it runs
    const THandler* handler = running.Handler();
    if (handler == nullptr) return Result();
    if (handler->is_function) {
      const auto& function = static_cast<const TFunctionHandler&>(*handler);
      return function.invoke(function, std::forward<Args>(args)...);
    }
    const TMethodHandler& bound = running.Bound();
    TObject* receiver = bound.receiver;
    if (receiver == nullptr) return Result();
    return (receiver->*detail::CastMember<Result (TObject::*)(Args...)>(bound.method))(std::forward<Args>(args)...);
  }

 private:
  /// A handler for the function, or none for a null function pointer or an empty std::function, which leave the
  /// event empty rather than make it fail when raised.
  template <class Function>
  static const THandler* Store(Function&& function) {
    if constexpr (std::is_pointer_v<Function> || IsStdFunction<Function>::value) {
      if (function == nullptr) return nullptr;
    }
    return std::make_unique<const TStoredFunction<Function>>(std::move(function)).release();
  }

  template <class Function>
  struct IsStdFunction : std::false_type {};
  template <class Signature>
  struct IsStdFunction<std::function<Signature>> : std::true_type {};

  /// A function object, called through `invoke`, which knows its type.
  struct TFunctionHandler : THandler {
    Result (*invoke)(const TFunctionHandler& handler, Args... args) = nullptr;
  };

  template <class Function>
  struct TStoredFunction : TFunctionHandler {
    explicit TStoredFunction(Function&& value) : function(std::move(value)) {
      this->is_function = true;
      this->destroy = [](const THandler* handler) {
        std::unique_ptr<const TStoredFunction>(static_cast<const TStoredFunction*>(handler)).reset();
      };
      this->invoke = [](const TFunctionHandler& handler, Args... args) -> Result {
        auto& stored = static_cast<const TStoredFunction&>(handler).function;
        if constexpr (std::is_void_v<Result>) {
          std::invoke(stored, std::forward<Args>(args)...);
        } else {
          return std::invoke(stored, std::forward<Args>(args)...);
        }
      };
    }

    mutable Function function;  ///< as a copy that a std::function holds, it may change its captures
  };
};

using TNotifyEvent = TEvent<void(TObject* sender)>;

}  // namespace vux
