/*
 * Lets one action stand behind several clients, each tied to it by a link. A changed property is
 * either pushed to every link and then stored, or just stored, and Changed announces it
 * afterwards. Execute and Update offer the action to its list, then to the application, and only
 * then to its own event, stopping at the first that handles it. Handlers and clients may destroy
 * the action at any of these steps, so a life guard is checked before members are used again.
 */
#include <vux/platform/windowing/Action.h>
#include <vux/platform/windowing/ActionLink.h>
#include <vux/platform/windowing/ActionList.h>
#include <vux/platform/windowing/Application.h>

namespace vux {

void TBasicAction::Describe(TClassBuilder<Self>& type) {
  type.Declare("OnExecute", &Self::OnExecute);
  type.Declare("OnUpdate", &Self::OnUpdate);
}

// False means that no handler is set, not that a handler failed.
bool TBasicAction::Execute() {
  if (!OnExecute) return false;
  OnExecute(this);
  return true;
}

bool TBasicAction::Update() {
  if (!OnUpdate) return false;
  OnUpdate(this);
  return true;
}

void TBasicAction::Changed() {
  // A link that outlives the action has no action any more, so `this` is passed on only while it lives.
  for (TActionLink* link : Links()) {
    if (link != nullptr && link->Action() == this) link->OnChange(this);
  }
}

void TCustomAction::Describe(TClassBuilder<Self>& type) {
  type.Publish("Category", &Self::Category, &Self::SetCategory).Default("");
  type.Declare("AutoCheck", &Self::AutoCheck, &Self::SetAutoCheck).Default(false);
  type.Declare("Caption", &Self::Caption, &Self::SetCaption).As(kCaptionType).Default("");
  type.Declare("Checked", &Self::Checked, &Self::SetChecked).Default(false);
  type.Declare("Enabled", &Self::Enabled, &Self::SetEnabled).Default(true);
  type.Declare("GroupIndex", &Self::GroupIndex, &Self::SetGroupIndex).Default(0);
  type.Declare("HelpContext", &Self::HelpContext, &Self::SetHelpContext).Default(0);
  type.Declare("Hint", &Self::Hint, &Self::SetHint).Default("");
  type.Declare("ImageIndex", &Self::ImageIndex, &Self::SetImageIndex).Default(-1);
  type.Declare("ShortCut", &Self::ShortCut, &Self::SetShortCut).As(kShortCutType).Default(scNone);
  type.Declare("Visible", &Self::Visible, &Self::SetVisible).Default(true);
}

// Leaves the list while the action is still whole, so that the list keeps no pointer to it.
void TCustomAction::BeforeDestruction() {
  SetActionList(nullptr);
  Base::BeforeDestruction();
}

bool TCustomAction::Execute() {
  const TLifeGuard alive(this);
  // Update handlers may switch the action on or off, so enabled_ is read only after they have run.
  Update();
  if (!alive || !enabled_) return false;
  // An action outside a group toggles; one with a GroupIndex above 0 is always checked, so
  // executing it again leaves it checked instead of emptying the group.
  if (auto_check_) SetChecked(!checked_ || group_index_ > 0);
  if (alive && action_list_ != nullptr && action_list_->ExecuteAction(*this)) return true;
  if (alive && Application().ExecuteAction(*this)) return true;
  return alive && Base::Execute();
}

bool TCustomAction::Update() {
  const TLifeGuard alive(this);
  if (action_list_ != nullptr && action_list_->UpdateAction(*this)) return true;
  if (alive && Application().UpdateAction(*this)) return true;
  return alive && Base::Update();
}

// Keeps the action's pointer and the list's vector in step. Setting the same list again changes
// nothing, so the action keeps its place; a new list gets it at the end.
void TCustomAction::SetActionList(TCustomActionList* list) {
  if (list == action_list_) return;
  if (action_list_ != nullptr) std::erase(action_list_->actions_, this);
  action_list_ = list;
  if (list != nullptr) list->actions_.push_back(this);
}

TComponent* TCustomAction::GetParentComponent() const { return action_list_; }

// A parent that is not an action list casts to null, which takes the action out of its list.
void TCustomAction::SetParentComponent(TComponent* parent) { SetActionList(dynamic_cast<TCustomActionList*>(parent)); }

template <class Field, class Value>
void TCustomAction::Propagate(Field& field, Value value, void (TActionLink::*set_in_client)(Value)) {
  // An equal value reaches neither the links nor Changed.
  if (field == value) return;
  Field kept(value);  // the clients may change what a view refers to
  const TLifeGuard alive(this);
  // The clients come first: a link tells from the old value whether its client still follows the action.
  for (TActionLink* link : Links()) {
    if (link != nullptr) (link->*set_in_client)(kept);
    // `field` is a member of the action, so nothing below may run once a client has destroyed it.
    if (!alive) return;
  }
  // While Caption goes from "Open" to "Save", the links are handed "Save" as Caption() still
  // returns "Open"; Changed comes after the store, so its listeners read "Save".
  field = std::move(kept);
  Changed();
}

void TCustomAction::SetAutoCheck(bool value) {
  if (StoreIfChanged(auto_check_, value)) Changed();
}

void TCustomAction::SetCaption(std::string_view value) { Propagate(caption_, value, &TActionLink::SetCaption); }

void TCustomAction::SetChecked(bool value) {
  const TLifeGuard alive(this);
  Propagate(checked_, value, &TActionLink::SetChecked);
  // Reads checked_ rather than `value`, as clients may have changed it meanwhile. The others in
  // the group are set to false and so stop here, which ends the recursion.
  if (alive && checked_) UncheckGroup();
}

void TCustomAction::SetEnabled(bool value) { Propagate(enabled_, value, &TActionLink::SetEnabled); }

void TCustomAction::SetGroupIndex(int value) {
  if (StoreIfChanged(group_index_, value)) Changed();
}

void TCustomAction::SetHelpContext(int value) { Propagate(help_context_, value, &TActionLink::SetHelpContext); }

void TCustomAction::SetHint(std::string_view value) { Propagate(hint_, value, &TActionLink::SetHint); }

void TCustomAction::SetImageIndex(int value) {
  if (StoreIfChanged(image_index_, value)) Changed();
}

void TCustomAction::SetShortCut(TShortCut value) { Propagate(short_cut_, value, &TActionLink::SetShortCut); }

void TCustomAction::SetVisible(bool value) { Propagate(visible_, value, &TActionLink::SetVisible); }

void TCustomAction::UncheckGroup() {
  // Copied because the handlers run by SetChecked below could change this action's own group. With
  // three actions in group 1, checking the second unchecks the first and third; 0 and below form
  // no group.
  const int group = group_index_;
  if (group <= 0 || action_list_ == nullptr) return;
  for (TCustomAction* action : action_list_->Actions()) {
    if (action != nullptr && action != this && action->group_index_ == group) action->SetChecked(false);
  }
}

void TAction::Describe(TClassBuilder<Self>& type) {
  // The base class only declares these, while it publishes Category itself.
  type.Publish({"AutoCheck", "Caption", "Checked", "Enabled", "GroupIndex", "HelpContext", "Hint", "ImageIndex",
                "ShortCut", "Visible", "OnExecute", "OnUpdate"});
}

}  // namespace vux
