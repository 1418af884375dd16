/*
 * Frees its actions with itself, offers them to the list's own events, and finds the one to run
 * for a key message. The two event methods report only what the handler put in `handled`, which
 * starts as false, so without a handler the action passes on.
 */
#include <vux/platform/graphics/ImageList.h>
#include <vux/platform/windowing/ActionList.h>

namespace vux {

void TCustomActionList::Describe(TClassBuilder<Self>& type) {
  type.Declare("Images", &Self::Images, &Self::SetImages);
  type.Declare("OnExecute", &Self::OnExecute);
  type.Declare("OnUpdate", &Self::OnUpdate);
}

void TCustomActionList::BeforeDestruction() {
  // Nothing here shortens actions_ itself: the loop relies on detaching an action to take it out.
  while (!actions_.empty()) {
    TCustomAction* action = actions_.back();
    action->SetActionList(nullptr);
    action->Free();
  }
  Base::BeforeDestruction();
}

void TCustomActionList::SetImages(TCustomImageList* images) {
  if (images == images_) return;
  images_ = images;
  for (TCustomAction* action : Actions()) {
    if (action != nullptr) action->Changed();
  }
}

bool TCustomActionList::ExecuteAction(TBasicAction& action) {
  bool handled = false;
  OnExecute(&action, handled);
  return handled;
}

bool TCustomActionList::UpdateAction(TBasicAction& action) {
  bool handled = false;
  OnUpdate(&action, handled);
  return handled;
}

bool TCustomActionList::IsShortCut(const TMessage& message) {
  const TShortCut short_cut = ShortCutFromMessage(message);
  if (short_cut == scNone || IsDesigning()) return false;
  for (TCustomAction* action : Actions()) {
    // A match that is not carried out does not end the search: if two actions share a short cut
    // and the first is disabled, the second still gets its turn.
    if (action != nullptr && action->ShortCut() == short_cut && action->Execute()) return true;
  }
  return false;
}

void TCustomActionList::GetChildren(const TGetChildProc& proc, TComponent* root) {
  for (TCustomAction* action : actions_) {
    if (action->Owner() == root) proc(*action);
  }
}

void TActionList::Describe(TClassBuilder<Self>& type) { type.Publish({"Images", "OnExecute", "OnUpdate"}); }

}  // namespace vux
