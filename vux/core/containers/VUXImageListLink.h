#pragma once

#include <vux/core/containers/VUXCustomImageList.h>
#include <vux/core/containers/VUXGlobalIdent.h>

namespace vux {

/// A reference to an image list. OnChange fires when the list changes, and without a sender when it is freed, by which
/// time the reference is null. So the holder needs no Notification of its own.
class TVUXImageListLink : public TVUXChangeLink {
 public:
  TVUXCustomImageList* List() const { return static_cast<TVUXCustomImageList*>(Sender()); }

  /// Does not fire OnChange.
  void SetList(TVUXCustomImageList* list) {
    if (List() != nullptr) List()->UnRegisterChanges(*this);
    if (list != nullptr && !list->IsDestroying()) list->RegisterChanges(*this);
  }

  /// Whether there is a list and it has that picture.
  bool IsValidItem(int list_index, int image_index) const {
    return List() != nullptr && List()->IsValidItem(list_index, image_index);
  }

  /// Whether a form stores the reference by name; see VUXGlobalIdent.h for the other way.
  bool IsStoredByName() const { return List() != nullptr && !VUXIsGlobalIdent(List()); }

 protected:
  void SenderFreed() override { Change(); }
};

}  // namespace vux
