/*
 * Turns clicks, dialog keys and focus changes into the behaviour of a push button. takes_enter_
 * tells whether Enter belongs to this button now: FollowFocus works it out when the window is
 * created, when Default changes and at CM_FOCUSCHANGED, and both the button's look and AnswersKey
 * go by it.
 */
#include <vux/platform/stock/Button.h>
#include <vux/platform/windowing/Form.h>

namespace vux {

void TButton::Describe(TClassBuilder<Self>& type) {
  type.Publish("Action");
  type.Publish(kLayoutProperties);
  type.Publish(kBiDiProperties);
  type.Publish("Cancel", &Self::Cancel, &Self::SetCancel).Default(false);
  type.Publish("Caption");
  type.Publish("Default", &Self::Default, &Self::SetDefault).Default(false);
  type.Publish(kDragProperties);
  type.Publish("Enabled");
  type.Publish(kFontProperties);
  type.Publish("ModalResult", &Self::ModalResult, &Self::SetModalResult).As(kModalResultType).Default(mrNone);
  type.Publish(kHintProperties);
  type.Publish("PopupMenu");
  type.Publish(kTabProperties);
  type.Publish({"Visible", "WordWrap", "OnClick", "OnContextPopup"});
  type.Publish(kDragEvents);
  type.Publish(kDockEvents);
  type.Publish(kFocusEvents);
  type.Publish(kKeyEvents);
  type.Publish(kMouseEvents);
}

TButton::TButton() { SetSize(75, 25); }

void TButton::Click() {
  TCustomForm* form = GetParentForm(*this);
  // Set before the event, so that an OnClick handler can still replace the form's result.
  if (form != nullptr && modal_result_ != mrNone) form->SetModalResult(modal_result_);
  Base::Click();
}

void TButton::SetDefault(bool value) {
  // Without a window there is nothing to show yet; CreateWnd catches up.
  if (StoreIfChanged(default_, value) && HandleAllocated()) FollowFocus(ActiveControlOfForm());
}

void TButton::CreateWnd() {
  Base::CreateWnd();
  FollowFocus(ActiveControlOfForm());
}

const TWinControl* TButton::ActiveControlOfForm() const {
  const TCustomForm* form = GetParentForm(*this);
  return form != nullptr ? form->ActiveControl() : nullptr;
}

void TButton::FollowFocus(const TWinControl* focused) {
  // A focused button takes Enter from the default one. If the default button loses the focus to
  // another TButton, it gets false and the other true; once an edit or nothing has the focus,
  // default_ decides again.
  takes_enter_ = dynamic_cast<const TButton*>(focused) != nullptr ? focused == this : default_;
  SetButtonStyle(takes_enter_);
}

void TButton::SetButtonStyle(bool is_default) {
  if (!HandleAllocated()) return;
  const LONG wanted = is_default ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
  // The style is compared first, because BM_SETSTYLE with TRUE repaints the button at every focus
  // change.
  if ((GetWindowLongA(Handle(), GWL_STYLE) & BS_TYPEMASK) != wanted) SendMessageA(Handle(), BM_SETSTYLE, wanted, TRUE);
}

bool TButton::AnswersKey(const TMessage& message) const {
  if (message.Msg == CM_DIALOGCHAR) return IsAccel(message.CharCode(), Caption()) && CanFocus();
  const bool is_own_key =
      (message.CharCode() == VK_RETURN && takes_enter_) || (message.CharCode() == VK_ESCAPE && cancel_);
  // Enter or Escape with a shift key held is not answered and goes on to the base class.
  return is_own_key && message.KeyShift().IsEmpty() && CanFocus();
}

void TButton::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_DIALOGCHAR:
    case CM_DIALOGKEY:
      if (!AnswersKey(message)) break;
      message.Result = 1;
      return Click();
    case CM_FOCUSCHANGED:
      FollowFocus(message.LParamAs<const TWinControl*>());
      break;
    case WM_ERASEBKGND:
      return DefaultHandler(message);  // the button paints all of itself
  }
  Base::Dispatch(message);
}

}  // namespace vux
