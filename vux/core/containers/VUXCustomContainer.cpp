/*
 * Keeps an ordered list of pointers to items that the container owns as components. Items enter
 * through NewItem and Enlist, and leave when they are freed, as Notification then takes them off
 * the list. Larger operations run in Batch, so that they count as one update. In a stream the list
 * is a count and its records; a list file puts a signature before the count and a table of offsets
 * after it.
 */
#include <vux/core/containers/VUXCustomContainer.h>
#include <vux/core/containers/VUXListFile.h>
#include <vux/core/streams/VUXStreamUtils.h>
#include <vux/platform/runtime/FileStream.h>
#include <vux/platform/runtime/MemoryStream.h>

#include <algorithm>

namespace vux {
namespace {

constexpr std::int64_t kOffsetSize = sizeof(std::int32_t);

}  // namespace

void TVUXCustomContainer::Describe(TClassBuilder<Self>& type) {
  type.Publish("About");
  type.Declare("DefaultCompressed", &Self::DefaultCompressed, &Self::SetDefaultCompressed).Default(false);
}

TVUXCustomContainer::TVUXCustomContainer(TClass item_class, TVUXListItemClassType item_class_type)
    : item_class_(item_class), item_class_type_(item_class_type) {
  RegisterClass(item_class);
}

void TVUXCustomContainer::Assign(const TPersistent& source) {
  if (!source.InheritsFrom(ClassType())) return Base::Assign(source);
  // Assigning a container to itself must do nothing, since AssignContents begins by clearing the
  // target.
  if (&source != this) Batch([&] { AssignContents(static_cast<const TVUXCustomContainer&>(source)); });
}

void TVUXCustomContainer::AssignContents(const TVUXCustomContainer& source) {
  Clear();
  default_compressed_ = source.default_compressed_;
  // A container without an item class cannot make items, so only the default above is copied.
  if (item_class_) AddList(source);
}

void TVUXCustomContainer::Batch(TFunctionRef<void()> work) {
  BeginUpdate();
  try {
    work();
  } catch (...) {
    // The update must be closed on failure too, or the container would stay in its update state.
    EndUpdate(true);
    throw;
  }
  EndUpdate(true);
}

void TVUXCustomContainer::SetSource(TVUXContainerSource value) {
  if (value == source_) return;
  // While a form loads, the items may already hold data that was read with them, which must
  // survive the setting of Source.
  if (!IsLoading()) {
    for (TVUXListItem* item : items_) item->FreeData();
  }
  StoreAndNotify(source_, value);
}

int TVUXCustomContainer::IndexOf(const TVUXListItem* item) const {
  const auto found = std::ranges::find(items_, item);
  return found != items_.end() ? static_cast<int>(found - items_.begin()) : -1;
}

TVUXListItem* TVUXCustomContainer::GetItemByName(std::string_view name) const {
  // Goes through the virtual GetCount and GetItem, so it also serves containers that keep no
  // items_.
  for (int index = 0; index < GetCount(); ++index) {
    if (TVUXListItem& item = GetItem(index); item.Description() == name) return &item;
  }
  return nullptr;
}

TOwned<TVUXListItem> TVUXCustomContainer::NewItem() {
  if (!item_class_) throw EInvalidOperation(std::string(ClassName()) + " holds no items of its own");
  return TOwned(static_cast<TVUXListItem*>(Create(*item_class_, this)));
}

void TVUXCustomContainer::Enlist(int index, TVUXListItem& item) {
  // Checked before InsertComponent, so a refused item keeps its owner.
  if (!item_class_ || !item.InheritsFrom(item_class_->Info())) {
    throw EInvalidOperation(std::string(ClassName()) + " cannot hold a " + std::string(item.ClassName()));
  }
  InsertComponent(item);
  items_.insert(items_.begin() + index, &item);
}

int TVUXCustomContainer::Add(TVUXListItem* item) {
  const int index = static_cast<int>(items_.size());
  Insert(index, item);
  return index;
}

void TVUXCustomContainer::Insert(int index, TVUXListItem* item) {
  // One more than the size is allowed, to append: with 3 items, 0 to 3 are valid. The check comes
  // before a new item is made.
  CheckedIndex(index, items_.size() + 1);
  Enlist(index, item != nullptr ? *item : *NewItem().Release());
  Change();
}

void TVUXCustomContainer::Delete(int index) {
  // Freeing is enough: Notification erases the pointer from items_.
  items_[CheckedIndex(index, items_.size())]->Free();
  Change();
}

void TVUXCustomContainer::Move(int cur_index, int new_index) {
  if (cur_index == new_index) return;
  TVUXListItem* item = items_[CheckedIndex(cur_index, items_.size())];
  // Both indexes are checked before the erase, so a bad one leaves the list as it was.
  CheckedIndex(new_index, items_.size());
  items_.erase(items_.begin() + cur_index);
  // new_index is the final position. Moving 0 to 2 in A B C D erases A, leaving B C D, and inserts
  // it at 2: B C A D.
  items_.insert(items_.begin() + new_index, item);
  Change();
}

// The loop ends because each Free makes Notification shorten items_. Going from the back means
// that no other items have to shift.
void TVUXCustomContainer::Clear() {
  while (!items_.empty()) items_.back()->Free();
  Change();
}

void TVUXCustomContainer::AddList(const TVUXCustomContainer& source) {
  // The count is taken once, as source may be this very container: 3 items become 6, while a count
  // read anew would grow with the list.
  for (int index = 0, count = source.GetCount(); index < count; ++index) {
    TOwned<TVUXListItem> copy = NewItem();
    // Keeps the copying of each item from being reported; the single Change after the loop covers
    // them all.
    copy->BeginUpdate();
    copy->Assign(source.GetItem(index));
    copy->EndUpdate(false);
    // NewItem has already given the copy its class and owner, so it needs no Enlist.
    items_.push_back(copy.Release());
  }
  Change();
}

void TVUXCustomContainer::ReadData(TStream& stream, bool with_offsets) {
  Batch([&] {
    Clear();
    const int count = stream.ReadValue<std::int32_t>();
    // The offsets are skipped, since the whole list is read in order. For 5 items the table takes
    // 20 bytes.
    const std::int64_t table_size = with_offsets ? count * kOffsetSize : 0;
    // A count too large for the stream fails here, before an item is made. With offsets, 5 items
    // need at least 20 + 5 = 25 bytes.
    stream.RequireRemaining(table_size + count);  // a record has at least its flag byte
    stream.Seek(table_size, TSeekOrigin::soFromCurrent);
    for (int index = 0; index < count; ++index) {
      // Until Add takes it, the item belongs to this local owner, so a record that fails to load
      // is never listed.
      TOwned<TVUXListItem> item = NewItem();
      item->LoadFromStream(stream);
      Add(item.Release());
    }
  });
}

void TVUXCustomContainer::WriteData(TStream& stream, bool with_offsets) const {
  const std::int64_t count = std::ssize(items_);
  stWriteInteger(stream, static_cast<std::int32_t>(count));
  // Offsets count from the start of the stream. If it stands at 10 after the count, 3 items put
  // the first record at 10 + 12 = 22; if that record has 100 bytes, the second is at 122.
  const std::int64_t first_record = stream.Position() + count * kOffsetSize;
  // The records are collected apart, because their sizes must be known while the table in front of
  // them is written.
  TMemoryStream records;
  for (TVUXListItem* item : items_) {
    if (with_offsets) stWriteInteger(stream, static_cast<std::int32_t>(first_record + records.Size()));
    item->SaveToStream(records);
  }
  records.SaveToStream(stream);
}

void TVUXCustomContainer::LoadFromFile(std::string_view file_name) {
  TMemoryStream file;
  file.LoadFromFile(file_name);
  // Must come before ReadData, which clears the list. It also takes the signature off the stream,
  // leaving it at the count.
  if (!item_class_ || ReadListSignature(file) != item_class_type_) RaiseWrongFile(file_name, ClassName());
  ReadData(file, true);
}

// By way of memory, since items may still have to fetch their pictures from the very file that is replaced.
void TVUXCustomContainer::SaveToFile(std::string_view file_name) const {
  TMemoryStream file;
  WriteListSignature(file, item_class_type_);
  WriteData(file, true);
  file.SaveToFile(file_name);
}

void TVUXCustomContainer::GetChildren(const TGetChildProc& proc, TComponent*) {
  // Handing the items out in list order keeps that order in the form.
  for (TVUXListItem* item : items_) proc(*item);
}

void TVUXCustomContainer::Notification(TComponent* component, TOperation operation) {
  // Items have no interest in each other, and telling them all would make filling a list take quadratic time.
  if (component->Owner() != this) return Base::Notification(component, operation);
  if (operation != TOperation::opRemove) return;
  // Searching from the back finds the item at once when Clear frees the last one. An item that was
  // made but never listed is not found, and nothing happens.
  const auto found = std::find(items_.rbegin(), items_.rend(), component);
  // Turns the reverse iterator into a forward one to the same element: for the last of 4 items,
  // next(found).base() points at index 3.
  if (found != items_.rend()) items_.erase(std::next(found).base());
}

}  // namespace vux
