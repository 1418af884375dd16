#pragma once

#include <vux/core/containers/VUXCollectionImageList.h>
#include <vux/platform/graphics/ImageList.h>

namespace vux {

/// An entry that stands for an image list of the platform.
class TVUXBorImageListItem : public TVUXNamedEntry {
  VUX_CLASS(TVUXBorImageListItem, TVUXNamedEntry);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXBorImageListItem() { link_.OnChange = {this, &Self::ImageListChange}; }

  void Assign(const TPersistent& source) override;

  TCustomImageList* ImageList() const { return link_.Sender(); }
  void SetImageList(TCustomImageList* value);

  std::string DisplayName() const override;

 private:
  TChangeLink link_;
};

class TVUXBorImageListItems : public TVUXEntriesOf<TVUXBorImageListItem> {
  VUX_CLASS(TVUXBorImageListItems, TVUXEntriesOf<TVUXBorImageListItem>);

 public:
  using TVUXEntriesOf::TVUXEntriesOf;
};

/// Lets the library's controls draw from image lists of the platform, one for each list index. An entry without a list
/// has no images.
class TVUXImageListConnector : public TVUXCollectionImageList {
  VUX_CLASS(TVUXImageListConnector, TVUXCollectionImageList);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXBorImageListItems& ImageLists() { return image_lists_; }
  const TVUXBorImageListItems& ImageLists() const { return image_lists_; }
  void SetImageLists(const TVUXBorImageListItems& value) { image_lists_.Assign(value); }

  bool IsValidItem(int list_index, int image_index) const override;
  /// -1 for a list index that there is not.
  int ItemCount(int list_index) const override;
  TSize ImageSize(int list_index) const override;
  void GetBitmapItem(int list_index, int image_index, TBitmap& bitmap) const override;
  bool Masked(int list_index) const override;
  HPALETTE Palette(int) const override { return nullptr; }
  void Draw(TCanvas& canvas, int x, int y, int list_index, int image_index) const override;
  bool HasPlatformItems() const override { return true; }

  void Notification(TComponent* component, TOperation operation) override;

 protected:
  const TCollection& Entries() const override { return image_lists_; }
  void AssignContents(const TVUXCustomContainer& source) override;

 private:
  TCustomImageList* ListAt(int list_index) const;

  TVUXBorImageListItems image_lists_{*this};
};

}  // namespace vux
