/*
 * Lets image lists of the platform serve as the items of a container. An entry refers to its list
 * through a change link; SetImageList moves the link and asks for word of the list's end, and
 * Notification then clears the entries that used it. The queries reach the lists through ListAt
 * and give empty answers where it finds none.
 */
#include <vux/core/containers/VUXImageListConnector.h>

namespace vux {

void TVUXBorImageListItem::Describe(TClassBuilder<Self>& type) {
  type.Publish("ImageList", &Self::ImageList, &Self::SetImageList);
  type.Publish("Index");
}

void TVUXBorImageListItem::Assign(const TPersistent& source) {
  const auto* entry = dynamic_cast<const TVUXBorImageListItem*>(&source);
  if (entry == nullptr) return Base::Assign(source);
  SetName(entry->Name());
  SetImageList(entry->ImageList());
}

void TVUXBorImageListItem::SetImageList(TCustomImageList* value) {
  // The link serves one list at a time, and ImageList reads it, so the old list must be left
  // before the new one is joined.
  if (ImageList() != nullptr) ImageList()->UnRegisterChanges(link_);
  if (value != nullptr) {
    value->RegisterChanges(link_);
    // Makes the owner of the collection hear when the list is freed, which arrives in
    // Notification. An entry outside a collection has no owner to tell.
    if (Collection() != nullptr) value->FreeNotification(dynamic_cast<TComponent*>(Collection()->GetOwner()));
  }
  Changed(false);
}

std::string TVUXBorImageListItem::DisplayName() const {
  return Name().empty() && ImageList() != nullptr ? ImageList()->Name() : Base::DisplayName();
}

void TVUXImageListConnector::Describe(TClassBuilder<Self>& type) { type.Publish("ImageLists", &Self::ImageLists); }

void TVUXImageListConnector::AssignContents(const TVUXCustomContainer& source) {
  Base::AssignContents(source);
  SetImageLists(static_cast<const TVUXImageListConnector&>(source).image_lists_);
}

TCustomImageList* TVUXImageListConnector::ListAt(int list_index) const {
  return HasIndex(list_index) ? image_lists_[list_index].ImageList() : nullptr;
}

bool TVUXImageListConnector::IsValidItem(int list_index, int image_index) const {
  return image_index >= 0 && image_index < ItemCount(list_index);
}

int TVUXImageListConnector::ItemCount(int list_index) const {
  // ListAt gives null both for a missing entry and for an entry without a list. Testing the index
  // first keeps them apart: -1 for the former, 0 for the latter.
  if (!HasIndex(list_index)) return -1;
  const TCustomImageList* list = ListAt(list_index);
  return list != nullptr ? list->Count() : 0;
}

TSize TVUXImageListConnector::ImageSize(int list_index) const {
  const TCustomImageList* list = ListAt(list_index);
  return list != nullptr ? TSize(list->Width(), list->Height()) : TSize();
}

void TVUXImageListConnector::GetBitmapItem(int list_index, int image_index, TBitmap& bitmap) const {
  if (const TCustomImageList* list = ListAt(list_index)) list->GetBitmap(image_index, bitmap);
}

bool TVUXImageListConnector::Masked(int list_index) const {
  const TCustomImageList* list = ListAt(list_index);
  return list != nullptr && list->Masked();
}

void TVUXImageListConnector::Draw(TCanvas& canvas, int x, int y, int list_index, int image_index) const {
  if (const TCustomImageList* list = ListAt(list_index)) list->Draw(canvas, x, y, image_index);
}

void TVUXImageListConnector::Notification(TComponent* component, TOperation operation) {
  Base::Notification(component, operation);
  if (operation != TOperation::opRemove) return;
  // Several entries may refer to the same list, so the loop does not stop at the first match.
  for (TVUXBorImageListItem& entry : image_lists_.Items()) {
    if (entry.ImageList() == component) entry.SetImageList(nullptr);
  }
}

}  // namespace vux
