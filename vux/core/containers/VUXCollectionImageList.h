#pragma once

#include <vux/core/containers/VUXCustomImageList.h>
#include <vux/platform/runtime/Collection.h>

namespace vux {

/// An entry of a TVUXCollectionImageList.
class TVUXNamedEntry : public TCollectionItem {
  VUX_CLASS(TVUXNamedEntry, TCollectionItem);
  static void Describe(TClassBuilder<Self>& type);

 public:
  const std::string& Name() const { return name_; }
  void SetName(std::string_view value);

  std::string DisplayName() const override { return name_.empty() ? Base::DisplayName() : name_; }

 protected:
  /// The handler for a change of what the entry shows.
  void ImageListChange(TObject* /*sender*/) { Changed(false); }

 private:
  std::string name_;
};

/// The entries of a TVUXCollectionImageList. Whatever happens to them is a change of the list.
template <std::derived_from<TVUXNamedEntry> Entry>
class TVUXEntriesOf : public TCollectionOf<Entry> {
 public:
  explicit TVUXEntriesOf(TVUXCustomImageList& list) : TCollectionOf<Entry>(&list), list_(list) {}

 protected:
  void Update(TCollectionItem* /*item*/) override { list_.Change(); }

 private:
  TVUXCustomImageList& list_;
};

/// The base of the image lists that have no items and bitmaps of their own, but a collection of entries that stand for
/// graphics of the platform. They draw by way of a temporary copy.
class TVUXCollectionImageList : public TVUXCustomImageList {
  VUX_CLASS(TVUXCollectionImageList, TVUXCustomImageList);

 public:
  int GetCount() const override { return Entries().Count(); }

  /// The same item for every index, with the entry's name as its description.
  TVUXListItem& GetItem(int index) const override;

  TCanvas* BmpCanvas(int) const override { return nullptr; }
  TRect ItemRect(int list_index, int) const override { return {{}, ImageSize(list_index)}; }
  TColor TransparentColor(int list_index, int image_index) const override;
  TColor GetColorAtPoint(TPoint, int, int) const override { return clWhite; }
  TRect DrawExt(TCanvas& canvas, const TRect& rect, TVUXDrawFlags flags, int list_index,
                int image_index) const override;
  void ClipDraw(TCanvas& canvas, const TRect& rect, TVUXDrawFlags flags, TPoint clip_offset, TColor transparent,
                int list_index, int image_index) const override;

 protected:
  virtual const TCollection& Entries() const = 0;

 private:
  /// Empty where the entry has no such image.
  TBitmap CopyOf(int list_index, int image_index) const;

  TOwned<TVUXListItem> stand_in_ = CreateOwned<TVUXListItem>();
};

}  // namespace vux
