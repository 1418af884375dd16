#include <vux/platform/runtime/Event.h>
#include <vux/platform/runtime/Text.h>

namespace vux {

TMethod::TMethod(TObject* receiver, detail::TErasedMethod method, std::string_view name) {
  auto handler = std::make_unique<TMethodHandler>();
  handler->destroy = [](const THandler* ended) {
    std::unique_ptr<const TMethodHandler>(static_cast<const TMethodHandler*>(ended)).reset();
  };
  handler->receiver = receiver;
  handler->method = method;
  if (!name.empty()) handler->name = std::make_unique<const std::string>(name);
  handler_ = handler.release();
}

TMethod TMethod::Named(std::string_view name) { return name.empty() ? TMethod() : TMethod(nullptr, nullptr, name); }

std::string_view TMethod::Name() const {
  if (handler_ == nullptr || handler_->is_function || !Bound().name) return {};
  return *Bound().name;
}

TObject* TMethod::Receiver() const {
  return handler_ == nullptr || handler_->is_function ? nullptr : Bound().receiver.Get();
}

bool operator==(const TMethod& a, const TMethod& b) {
  if (a.handler_ == b.handler_) return true;
  if (!a || !b || a.handler_->is_function || b.handler_->is_function) return false;
  if (a.Bound().method != b.Bound().method || a.Receiver() != b.Receiver()) return false;
  return a.Bound().method != nullptr || SameText(a.Name(), b.Name());
}

}  // namespace vux
