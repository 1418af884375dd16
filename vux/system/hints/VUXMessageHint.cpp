/*
 * Shows one message window at a time and replaces it on the next call. Closing a window can run
 * OnCloseHintWindow, whose handler may call back into this component or free it, and the order of
 * steps here allows for that.
 */
#include <vux/system/hints/VUXMessageHint.h>

#include <vux/system/hints/VUXShapeHintWindow.h>

namespace vux {

void TVUXMessageHint::Describe(TClassBuilder<Self>& type) {
  type.Publish("SetCapture", &Self::SetCapture, &Self::SetSetCapture).Default(true);
}

void TVUXMessageHint::BeforeDestruction() {
  HideMessage();
  Base::BeforeDestruction();
}

void TVUXMessageHint::ShowMessage(std::string_view msg, int x, int y) {
  // Copied because the handler run by HideMessage could change or free the string behind msg.
  const std::string text(msg);
  const TLifeGuard alive(this);
  HideMessage();
  if (!alive || IsDestroying()) return;
  if (window_) window_->Discard();  // OnCloseHintWindow has shown a message of its own
  window_ = Create<TVUXShapeHintWindow>(this);
  window_->ActivateHintExt(TVUXShapeHintWindow::RectFor({x, y}), text, this);
}

void TVUXMessageHint::ShowControlMessage(std::string_view msg, const TControl* control) {
  const std::optional<TPoint> point = HintPointOf(control);
  point ? ShowMessage(msg.empty() ? control->Hint() : msg, point->x, point->y) : HideMessage();
}

void TVUXMessageHint::HideMessage() {
  // Clears window_ before the release, so that a handler calling HideMessage finds nothing left to
  // close.
  if (TVUXShapeHintWindow* window = std::exchange(window_, nullptr)) window->Release();
}

}  // namespace vux
