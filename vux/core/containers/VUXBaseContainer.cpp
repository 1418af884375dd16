/*
 * Links and containers point at each other, and both destructors here cut that tie.
 * RegisterChanges sets the two pointers, Change walks a copy of the list, and UnRegisterChanges
 * clears both sides again.
 */
#include <vux/core/containers/VUXBaseContainer.h>

namespace vux {

TVUXChangeLink::~TVUXChangeLink() {
  if (sender_ != nullptr) sender_->UnRegisterChanges(*this);
}

void TVUXChangeLink::Change() { OnChange(sender_); }

void TVUXBaseContainer::Change() {
  // A link's handler may unregister or free any link, and free the container.
  const TLifeGuard alive(this);
  const std::vector<TWeakRef<TVUXChangeLink>> links(links_.begin(), links_.end());
  for (TVUXChangeLink* link : links) {
    // A link that an earlier handler freed is null in the copy; one that moved to another
    // container has another sender_.
    if (link != nullptr && link->sender_ == this) link->Change();
    if (!alive) return;
  }
  Base::Change();
}

void TVUXBaseContainer::RegisterChanges(TVUXChangeLink& link) {
  if (link.sender_ != nullptr && link.sender_ != this) link.sender_->UnRegisterChanges(link);
  link.sender_ = this;
  links_.push_back(&link);
}

void TVUXBaseContainer::UnRegisterChanges(TVUXChangeLink& link) {
  // Erases double registrations too, so sender_ can be cleared at once.
  if (std::erase(links_, &link) != 0) link.sender_ = nullptr;
}

void TVUXBaseContainer::BeforeDestruction() {
  while (!links_.empty()) {
    TVUXChangeLink& link = *links_.back();
    UnRegisterChanges(link);
    link.SenderFreed();
  }
  Base::BeforeDestruction();
}

}  // namespace vux
