/*
 * Puts the control on the system's BUTTON class and turns the BN_CLICKED notice, which comes back
 * as CN_COMMAND, into Click.
 */
#include <vux/platform/stock/ButtonControl.h>

namespace vux {

void TButtonControl::Describe(TClassBuilder<Self>& type) {
  type.Declare("TabStop").Default(true);
  type.Declare("WordWrap", &Self::WordWrap, &Self::SetWordWrap).Default(false);
}

TButtonControl::TButtonControl() {
  SetControlStyle({csSetCaption, csDoubleClicks});
  SetTabStop(true);
}

void TButtonControl::SetWordWrap(bool value) {
  // Word wrap is a window style that CreateParams sets, so an existing window has to be made anew.
  if (StoreIfChanged(word_wrap_, value)) RecreateWnd();
}

void TButtonControl::CreateParams(TCreateParams& params) {
  Base::CreateParams(params);
  CreateSubClass(params, "BUTTON");
  if (word_wrap_) params.Style |= BS_MULTILINE;
}

void TButtonControl::Dispatch(TMessage& message) {
  if (message.Msg == CN_COMMAND && message.NotifyCode() == BN_CLICKED) return Click();
  Base::Dispatch(message);
}

}  // namespace vux
