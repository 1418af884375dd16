// TControlActionLink, and the side of TControl that faces it.

#include <vux/platform/windowing/Control.h>
#include <vux/platform/windowing/ControlActionLink.h>

namespace vux {

// A value counts as linked while it equals the action's own. Without a custom action nothing is
// linked, so the setters below leave the control alone.
bool TControlActionLink::IsCaptionLinked() const {
  return CustomAction() != nullptr && client_.Caption() == CustomAction()->Caption();
}

void TControlActionLink::SetCaption(std::string_view value) {
  // The comparison reads the action's caption at the time of the call, so the action has to hold
  // its old caption still. With both at "Open", a new "Load" goes through; a control that says
  // "Browse" keeps its text.
  if (IsCaptionLinked()) client_.SetCaption(value);
}

bool TControlActionLink::IsEnabledLinked() const {
  return CustomAction() != nullptr && client_.Enabled() == CustomAction()->Enabled();
}

void TControlActionLink::SetEnabled(bool value) {
  if (IsEnabledLinked()) client_.SetEnabled(value);
}

bool TControlActionLink::IsHelpContextLinked() const {
  return CustomAction() != nullptr && client_.HelpContext() == CustomAction()->HelpContext();
}

void TControlActionLink::SetHelpContext(int value) {
  if (IsHelpContextLinked()) client_.SetHelpContext(value);
}

bool TControlActionLink::IsHintLinked() const {
  return CustomAction() != nullptr && client_.Hint() == CustomAction()->Hint();
}

void TControlActionLink::SetHint(std::string_view value) {
  if (IsHintLinked()) client_.SetHint(value);
}

bool TControlActionLink::IsVisibleLinked() const {
  return CustomAction() != nullptr && client_.Visible() == CustomAction()->Visible();
}

void TControlActionLink::SetVisible(bool value) {
  if (IsVisibleLinked()) client_.SetVisible(value);
}

TBasicAction* TControl::Action() const { return action_link_ ? action_link_->Action() : nullptr; }

void TControl::SetAction(TBasicAction* value) {
  control_style_.Set(csActionClient, value != nullptr);
  // Dropping the link leaves the control with the values it last took from the action.
  if (value == nullptr) return action_link_.reset();
  if (!action_link_) action_link_ = CreateActionLink();
  action_link_->SetAction(value);
  value->FreeNotification(this);
  // While either side is loading, values that the control has of its own win over the action's.
  ActionChange(value, IsLoading() || value->IsLoading());
}

std::unique_ptr<TControlActionLink> TControl::CreateActionLink() { return std::make_unique<TControlActionLink>(*this); }

void TControl::ActionChange(TObject* sender, bool check_defaults) {
  const TWeakRef<TCustomAction> action = dynamic_cast<TCustomAction*>(sender);
  const TLifeGuard alive(this);
  if (!action) return;
  if (!check_defaults || hint_.empty()) SetHint(action->Hint());
  if (!check_defaults || help_context_ == 0) SetHelpContext(action->HelpContext());
  // A caption equal to the control's name counts as unset: "Button1" on a control named Button1
  // gives way to the action's caption.
  if (!check_defaults || Caption().empty() || Caption() == Name()) SetCaption(action->Caption());
  // Setting a property can run handlers that free the control or the action, so both are tested
  // again before each of these steps.
  if (alive && action && (!check_defaults || enabled_)) SetEnabled(action->Enabled());
  if (alive && action && (!check_defaults || visible_)) SetVisible(action->Visible());
}

void TControl::InitiateAction() {
  if (action_link_) action_link_->Update();
}

// A linked value need not be saved, since the action supplies it. With no link it is saved.
bool TControl::IsCaptionStored() const { return !action_link_ || !action_link_->IsCaptionLinked(); }

bool TControl::IsEnabledStored() const { return !action_link_ || !action_link_->IsEnabledLinked(); }

bool TControl::IsHelpContextStored() const { return !action_link_ || !action_link_->IsHelpContextLinked(); }

bool TControl::IsHintStored() const { return !action_link_ || !action_link_->IsHintLinked(); }

bool TControl::IsVisibleStored() const { return !action_link_ || !action_link_->IsVisibleLinked(); }

}  // namespace vux
