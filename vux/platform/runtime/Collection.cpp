/*
 * Keeps items in an ordered list that owns them, while each item points back to its collection.
 * Items enter through `Insert` and leave through `Destroy`, and both run the item's hook while it
 * is in the list and linked. Changes meet in `Changed`, which calls `Update` only when no update
 * is open.
 */
#include <vux/platform/runtime/Collection.h>
#include <vux/platform/runtime/Exception.h>

#include <algorithm>

namespace vux {

void TCollectionItem::Describe(TClassBuilder<Self>& type) {
  // The order of the stored items says it all.
  type.Declare("Index", &Self::Index, &Self::SetIndex).Stored(false);
}

void TCollectionItem::Free() {
  // Kept in a local, since `Destroy` deletes this item and its fields are gone afterwards.
  TCollection* const collection = collection_;
  if (collection == nullptr || is_being_freed_) return;
  collection->Destroy(*this);
  collection->Changed();
}

int TCollectionItem::Index() const {
  if (collection_ == nullptr) return -1;
  const auto& items = collection_->items_;
  // From the back, where items are usually added and removed.
  const auto found =
      std::find_if(items.rbegin(), items.rend(), [this](const auto& item) { return item.get() == this; });
  // The distance to `rend` counts the items up to and including this one: for the first of three
  // it is 1, which gives index 0.
  return static_cast<int>(items.rend() - found) - 1;
}

void TCollectionItem::SetIndex(int index) {
  const int current = Index();
  if (current < 0 || current == index) return;
  auto& items = collection_->items_;
  const auto from = items.begin() + current;
  const auto to = items.begin() + CheckedIndex(index, items.size());
  if (from < to) {
    // Moving B from 1 to 3 in A B C D turns B C D into C D B, so the list is A C D B.
    std::rotate(from, from + 1, to + 1);
  } else {
    // Moving D from 3 to 1 in A B C D gives A D B C.
    std::rotate(to, from, from + 1);
  }
  // The items in between have new indexes too, so the change concerns more than this one.
  Changed(true);
}

std::string TCollectionItem::DisplayName() const { return std::string(ClassName()); }

TPersistent* TCollectionItem::GetOwner() const { return collection_; }

std::string TCollectionItem::GetNamePath() const {
  if (collection_ == nullptr) return std::string(ClassName());
  return collection_->GetNamePath() + "[" + std::to_string(Index()) + "]";
}

void TCollectionItem::Changed(bool all_items) {
  if (collection_ != nullptr && !is_being_freed_) collection_->Changed(all_items ? nullptr : this);
}

TCollection::~TCollection() {
  // Has no matching end, so a change reported by an item's hook does not reach `Update`.
  BeginUpdate();
  DestroyItems();
}

TCollectionItem& TCollection::Items(int index) const { return *items_[CheckedIndex(index, items_.size())]; }

TCollectionItem& TCollection::Insert(int index) {
  // The bound is one past the size, so that an index equal to the count appends.
  const auto place = items_.begin() + CheckedIndex(index, items_.size() + 1);
  TCollectionItem& item = **items_.insert(place, NewItem());
  item.collection_ = this;

  // Holds `Update` back until the item is complete, or has been removed again after a failure.
  const TUpdateScope update(*this);
  try {
    item.AfterConstruction();
  } catch (...) {
    Destroy(item);
    throw;
  }
  return item;
}

void TCollection::Clear() {
  if (items_.empty()) return;
  const TUpdateScope update(*this);
  DestroyItems();
}

void TCollection::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const TCollection*>(&source);
  if (other == nullptr) return Base::Assign(source);
  // Clearing first would empty the source as well.
  if (other == this) return;
  const TUpdateScope update(*this);
  Clear();
  for (const auto& item : other->items_) Add().Assign(*item);
}

void TCollection::EndUpdate() {
  // An inner end leaves the count above 0, and `Changed` then does nothing.
  if (update_count_ > 0) --update_count_;
  Changed();
}

std::string TCollection::GetNamePath() const {
  const std::string owner_path = owner_ != nullptr ? owner_->GetNamePath() : std::string();
  if (owner_path.empty()) return std::string(ClassName());
  for (const TPropInfo& property : owner_->ClassType().Properties()) {
    // The kind is tested first because `std::get` throws when the value holds another type. For an
    // owner path "Form1" and a property "Columns" the result is "Form1.Columns", and its third
    // item is "Form1.Columns[2]".
    if (property.type->kind == TTypeKind::tkClass && std::get<TObject*>(property.Get(*owner_)) == this) {
      return owner_path + "." + std::string(property.name);
    }
  }
  return std::string(ClassName());
}

void TCollection::Update(TCollectionItem*) {}

void TCollection::Changed(TCollectionItem* item) {
  if (update_count_ == 0) Update(item);
}

void TCollection::Destroy(TCollectionItem& item) {
  // Set before the hook, so that a `Free` or `Changed` called from it has no effect.
  item.is_being_freed_ = true;
  item.BeforeDestruction();
  // The list is in order again before the destructor runs.
  const auto place = items_.begin() + item.Index();
  // Takes the item out of the list before the slot is erased. It dies at the end of this function,
  // after its link to the collection is cleared.
  const std::unique_ptr<TCollectionItem> doomed = std::move(*place);
  items_.erase(place);
  doomed->collection_ = nullptr;
}

void TCollection::DestroyItems() {
  while (!items_.empty()) Destroy(*items_.back());
}

}  // namespace vux
