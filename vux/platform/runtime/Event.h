#pragma once

#include <vux/platform/runtime/MemberPointer.h>
#include <vux/platform/runtime/Object.h>

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace vux {

/// An event's value with the signature erased: what the form streams and the inspector pass around.
class TMethod {
 public:
  TMethod() = default;

  /// A handler that is only a name and does nothing, as those of a form in the designer are.
  static TMethod Named(std::string_view name);

  explicit operator bool() const { return handler_ != nullptr; }

  /// The name under which a form publishes the handler; empty for one assigned in code.
  std::string_view Name() const { return handler_ ? handler_->name : std::string_view(); }

  /// The object whose method is called; null for a lambda and once the object has died.
  TObject* Receiver() const { return handler_ ? handler_->receiver.Get() : nullptr; }

  /// Equal are copies of one handler, the same method of the same object, and equal names without code.
  friend bool operator==(const TMethod& a, const TMethod& b);

 protected:
  /// The shared, immutable target of an event: a method, a function object or neither.
  struct THandler {
    std::string name;
    TWeakRef<TObject> receiver;
    detail::TErasedMethod method = nullptr;
    std::shared_ptr<const void> function;
  };

  TMethod(TObject* receiver, detail::TErasedMethod method, std::string_view name = {});
  explicit TMethod(std::shared_ptr<const void> function);

  std::shared_ptr<const THandler> handler_;

 private:
  friend struct THandlerInfo;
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
      : TMethod(std::make_shared<const TFunction>(std::move(function))) {}

  template <std::derived_from<TObject> Receiver, class Class>
  TEvent(Receiver* receiver, Result (Class::*method)(Args...))
      : TMethod(receiver, detail::EraseMethod<Receiver>(method)) {}

  Result operator()(Args... args) const {
    const std::shared_ptr<const THandler> running = handler_;
    if (!running) return Result();
    if (running->function)
      return (*static_cast<const TFunction*>(running->function.get()))(std::forward<Args>(args)...);
    TObject* receiver = running->receiver;
    if (receiver == nullptr) return Result();
    return (receiver->*detail::CastMember<Result (TObject::*)(Args...)>(running->method))(std::forward<Args>(args)...);
  }

 private:
  using TFunction = std::function<Result(Args...)>;
};

using TNotifyEvent = TEvent<void(TObject* sender)>;

}  // namespace vux
