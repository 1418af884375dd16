/*
 * Registers a link with its action and runs the action for the link's client; the destructor
 * detaches through the same path as a change of action.
 */
#include <vux/platform/windowing/ActionLink.h>

namespace vux {

TActionLink::~TActionLink() { SetAction(nullptr); }

void TActionLink::SetAction(TBasicAction* action) {
  if (action == action_) return;
  if (action_) std::erase(action_->links_, this);
  action_ = action;
  if (action_) action_->links_.emplace_back(this);
}

TCustomAction* TActionLink::CustomAction() const { return dynamic_cast<TCustomAction*>(Action()); }

bool TActionLink::Execute(TComponent* client) {
  TBasicAction* action = action_;
  if (action == nullptr) return false;
  // Names the client as ActionComponent for just as long as the action runs.
  const TScopedMember running(action, action->action_component_, TWeakRef(client));
  return action->Execute();
}

bool TActionLink::Update() { return action_ && action_->Update(); }

}  // namespace vux
