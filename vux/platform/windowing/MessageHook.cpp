#include <vux/platform/windowing/Control.h>
#include <vux/platform/windowing/MessageHook.h>

namespace vux {

void TMessageHook::Attach(TControl& control) {
  static std::uint64_t last_serial = 0;
  if (Control() == &control) return;
  Detach();
  control_ = &control;
  older_ = std::exchange(control.newest_hook_, this);
  serial_ = ++last_serial;
  is_attached_ = true;
}

void TMessageHook::Detach() {
  if (!std::exchange(is_attached_, false) || !control_) return;
  TMessageHook** link = &control_->newest_hook_;
  while (*link != this) link = &(*link)->older_;
  *link = older_;
}

TControl* TMessageHook::Control() const { return is_attached_ ? control_.Get() : nullptr; }

void TMessageHook::CallNext(TMessage& message) const {
  if (!control_) return;
  // By age rather than by `older_`, which is out of date once this hook has left the chain.
  const TMessageHook* next = control_->newest_hook_;
  while (next != nullptr && next->serial_ >= serial_) next = next->older_;
  if (next != nullptr) return next->handler_(message);
  control_->WndProc(message);
}

}  // namespace vux
