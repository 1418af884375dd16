/*
 * Runs the life of a tree of components. `Adopt` enters a constructed object in its owner's list,
 * and `Free` tells the watchers, frees what is owned and leaves the owner, all before the
 * destructor, while virtual calls still reach the final class. An owner's list, name index and
 * listeners have to change together, and a watch is recorded on both sides. Notified code may free
 * components, so the loops here reread their lists or hold guards and weak references.
 */
#include <vux/platform/runtime/Component.h>
#include <vux/platform/runtime/Text.h>

#include <algorithm>

namespace vux {

using enum TComponentStateFlag;
using enum TOperation;

void TComponent::Describe(TClassBuilder<Self>& type) {
  type.Publish("Name", &Self::Name, &Self::SetName).As(kComponentNameType).Stored(false);
  type.Publish("Tag", &Self::Tag, &Self::SetTag).Default(0);
}

TComponent::TComponent() = default;

// These watchers are unlinked without being notified, so that none keeps a pointer to this object.
TComponent::~TComponent() {
  // Something is left to do here only when a constructor has raised, or a clean-up has started watching again.
  while (!watchers_.empty()) RemoveFreeNotification(watchers_.back());
  DestroyComponents();
}

TComponent* TComponent::Adopt(std::unique_ptr<TComponent> component, TComponent* owner) {
  // If a step below raises, this calls `Free`, which also takes the component out of its owner's
  // list. A plain delete would leave the list owning a dead object.
  TOwned<TComponent> until_complete(component.release());
  if (owner != nullptr) owner->InsertComponent(*until_complete);
  until_complete->AfterConstruction();
  return until_complete.Release();
}

void TComponent::Free() {
  if (std::exchange(is_being_freed_, true)) return;
  // Declared before the other steps so that the deletion comes last, when the function returns.
  const std::unique_ptr<TComponent> self(this);
  // Marks the whole subtree before anyone is told, so that a notified component can already see
  // what is going away.
  MarkDestroying();
  BeforeDestruction();
  DropWeakRefs();
}

void TComponent::MarkDestroying() {
  if (IsDestroying()) return;
  state_.Include(csDestroying);
  for (const auto& component : components_) component->MarkDestroying();
}

void TComponent::BeforeDestruction() {
  while (!watchers_.empty()) {
    TComponent* watcher = watchers_.back();
    // The link is cut before the call: the list shrinks in each round, and a watcher that frees
    // itself in its handler is no longer in it.
    RemoveFreeNotification(watcher);
    watcher->Notification(this, opRemove);
  }
  DestroyComponents();
  if (owner_ != nullptr) owner_->RemoveComponent(*this);
}

void TComponent::SetName(std::string_view name) {
  // An exact comparison, so a change of case alone, as from "edit1" to "Edit1", still goes
  // through.
  if (name == name_) return;
  if (!name.empty() && !IsValidIdent(name)) {
    throw EComponentError("'" + PrintableText(name) + "' is not a valid component name");
  }
  (owner_ != nullptr ? owner_ : this)->ValidateRename(*this, name_, name);
  // Uses the old name as its key, so it has to run before `name_` changes. Validation comes
  // earlier still, and a refused name leaves everything as it was.
  if (owner_ != nullptr) owner_->UnindexName(*this);
  name_ = name;
  if (owner_ != nullptr) owner_->IndexName(*this);
}

void TComponent::IndexName(TComponent& component) {
  if (!component.name_.empty()) by_name_.emplace(UpperCase(component.name_), &component);
}

void TComponent::UnindexName(const TComponent& component) {
  if (component.name_.empty()) return;
  const auto found = by_name_.find(UpperCase(component.name_));
  // `emplace` does not replace an entry, so the one under this name may belong to another
  // component and must then stay.
  if (found != by_name_.end() && found->second == &component) by_name_.erase(found);
}

void TComponent::ValidateRename(TComponent& component, std::string_view current_name, std::string_view new_name) {
  // Only the direct owner looks for duplicates; owners further up get the call for their own
  // overrides. Names that differ only in case are let through, as the lookup would find the
  // component itself.
  if (component.owner_ == this && !SameText(current_name, new_name) && FindComponent(new_name) != nullptr) {
    throw EComponentError("A component named " + std::string(new_name) + " already exists");
  }
  if (IsDesigning() && owner_ != nullptr) owner_->ValidateRename(component, current_name, new_name);
}

std::vector<TWeakRef<TComponent>> TComponent::Components() const {
  std::vector<TWeakRef<TComponent>> snapshot;
  snapshot.reserve(components_.size());
  for (const auto& component : components_) snapshot.emplace_back(component.get());
  return snapshot;
}

int TComponent::ComponentIndex() const {
  // A component with an owner is in that owner's list, and this is what ends the walk below.
  if (owner_ == nullptr) return -1;
  // From the back, where components usually come and go.
  int index = owner_->ComponentCount() - 1;
  while (owner_->components_[index].get() != this) --index;
  return index;
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  if (name.empty()) return nullptr;
  const auto found = by_name_.find(UpperCase(name));
  return found != by_name_.end() ? found->second : nullptr;
}

TComponent& TComponent::RequireComponent(std::string_view name, const TClassInfo& type) const {
  TComponent* component = FindComponent(name);
  // `Get` casts the result without a check, so the class has to be right here.
  if (component == nullptr || !component->InheritsFrom(type)) {
    throw EComponentError(std::string(ClassName()) + " has no " + std::string(type.Name()) + " named " +
                          std::string(name));
  }
  return *component;
}

void TComponent::InsertComponent(TComponent& component) {
  if (component.owner_ == this) return;
  // Checked before the component leaves its present owner, so a clash leaves it where it was.
  if (FindComponent(component.name_) != nullptr) {
    throw EComponentError("A component named " + component.name_ + " already exists");
  }
  // The former owner must let go first, or two lists would own the same object.
  if (component.owner_ != nullptr) component.owner_->RemoveComponent(component);
  components_.emplace_back(&component);
  component.owner_ = this;
  IndexName(component);
  if (component.hears_owners_components_) {
    listeners_.push_back(&component);
    HearOwnersComponents();  // to pass on what its owner tells
  }
  // Comes before the notification, so that those who hear of the component see it in design mode.
  if (IsDesigning()) component.SetDesigning(true);
  Notification(&component, opInsert);
}

void TComponent::HearOwnersComponents() {
  // Without an owner only the flag is set, and `InsertComponent` enters the listener later. With
  // one, the request climbs from owner to owner until it meets one that already listens or has no
  // owner.
  if (std::exchange(hears_owners_components_, true) || owner_ == nullptr) return;
  owner_->listeners_.push_back(this);
  owner_->HearOwnersComponents();
}

void TComponent::RemoveComponent(TComponent& component) {
  if (component.owner_ != this) return;
  const TLifeGuard component_alive(&component);
  const TLifeGuard alive(this);
  // Sent while the component is still in the list and the name index, so handlers can look it up.
  Notification(&component, opRemove);
  if (alive && component_alive && component.owner_ == this) TellWatchersOfRemoval(component);
  // A listener may have freed either of the two.
  if (!alive || !component_alive || component.owner_ == nullptr) return;
  Disown(component);
}

void TComponent::TellWatchersOfRemoval(TComponent& component) {
  // Those that hear of every component have heard of this one already. A dying component has told its watchers
  // and let them go before it leaves its owner.
  std::vector<TWeakRef<TComponent>> watchers;
  // Copied to weak references first, since a handler may free watchers or change the list.
  // Watchers outside this owner are passed over.
  for (TComponent* watcher : component.watchers_) {
    if (!watcher->hears_owners_components_ && watcher->IsWithin(*this)) watchers.emplace_back(watcher);
  }
  const TLifeGuard alive(this);
  for (const TWeakRef<TComponent>& watcher : watchers) {
    if (watcher) watcher->Notification(&component, opRemove);
    if (!alive) return;
  }
}

bool TComponent::IsWithin(const TComponent& ancestor) const {
  for (const TComponent* owner = owner_; owner != nullptr; owner = owner->owner_) {
    if (owner == &ancestor) return true;
  }
  return false;
}

void TComponent::Disown(TComponent& component) {
  // The index is found through `owner_`, which is why that is cleared last.
  const auto place = components_.begin() + component.ComponentIndex();
  // Gives up ownership without deleting; otherwise the erase below would destroy the component.
  place->release();
  components_.erase(place);
  UnindexName(component);
  if (component.hears_owners_components_) {
    const auto listener = std::find(listeners_.rbegin(), listeners_.rend(), &component);
    // `base()` of a reverse iterator points one place further on. For B in A B C it gives C, and
    // after `std::next` it gives B, the entry to erase.
    if (listener != listeners_.rend()) listeners_.erase(std::next(listener).base());
  }
  component.owner_ = nullptr;
}

void TComponent::DestroyComponents() {
  while (!components_.empty()) {
    TComponent& newest = *components_.back();
    // `Free` would return at once for such a component, and the loop would never end.
    if (newest.is_being_freed_) {
      Disown(newest);  // its own clean-up has led here, and will finish it
    } else {
      newest.Free();
    }
  }
}

void TComponent::Notification(TComponent* component, TOperation operation) {
  if (listeners_.empty()) return;
  // By index and from the back, since a listener may free components.
  const TLifeGuard alive(this);
  const auto count = [this] { return static_cast<int>(listeners_.size()); };
  // Goes on below both the last index and the present count. With 5 listeners, if the call at
  // index 4 leaves 2 of them, the next index is min(4, 2) - 1 = 1; if all remain, it is 3.
  for (int index = count() - 1; index >= 0; index = std::min(index, count()) - 1) {
    listeners_[index]->Notification(component, operation);
    if (!alive) return;
  }
}

void TComponent::FreeNotification(TComponent* watcher) {
  // Refusing null and repeated watchers keeps one entry for each link, so a single removal ends
  // it.
  if (watcher == nullptr || watcher == this || std::ranges::find(watchers_, watcher) != watchers_.end()) return;
  watchers_.push_back(watcher);
  watcher->watchers_.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* watcher) {
  // For null or a component that is not linked nothing is erased, and `watcher` is not
  // dereferenced.
  if (std::erase(watchers_, watcher) != 0) std::erase(watcher->watchers_, this);
}

void TComponent::SetDesigning(bool designing) {
  state_.Set(csDesigning, designing);
  for (const auto& component : components_) component->SetDesigning(designing);
}

void TComponent::Loaded() { state_.Exclude(csLoading); }

void TComponent::GetChildren(const TGetChildProc&, TComponent*) {}

void TComponent::SetChildOrder(TComponent&, int) {}

void TComponent::SetParentComponent(TComponent*) {}

}  // namespace vux
