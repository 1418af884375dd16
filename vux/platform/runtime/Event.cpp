#include <vux/platform/runtime/Event.h>
#include <vux/platform/runtime/Text.h>

namespace vux {

TMethod::TMethod(TObject* receiver, detail::TErasedMethod method, std::string_view name)
    : handler_(std::make_shared<THandler>(THandler{std::string(name), receiver, method, nullptr})) {}

TMethod::TMethod(std::shared_ptr<const void> function)
    : handler_(std::make_shared<THandler>(THandler{{}, nullptr, nullptr, std::move(function)})) {}

TMethod TMethod::Named(std::string_view name) { return name.empty() ? TMethod() : TMethod(nullptr, nullptr, name); }

bool operator==(const TMethod& a, const TMethod& b) {
  if (a.handler_ == b.handler_) return true;
  if (!a || !b || a.handler_->function || b.handler_->function) return false;
  if (a.handler_->method != b.handler_->method || a.Receiver() != b.Receiver()) return false;
  return a.handler_->method != nullptr || SameText(a.Name(), b.Name());
}

}  // namespace vux
