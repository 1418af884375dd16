/*
 * Declares an image list whose entries hold one picture each, and the collection that keeps them.
 * A change in a picture runs from its OnChange to ImageListChange of its entry. The list reads the
 * pictures through GraphicAt, and Entries gives the base class its view of the same collection.
 */
#pragma once

#include <vux/core/containers/VUXCollectionImageList.h>
#include <vux/platform/graphics/Picture.h>

namespace vux {

/// An entry that holds one picture.
class TVUXGraphicListItem : public TVUXNamedEntry {
  VUX_CLASS(TVUXGraphicListItem, TVUXNamedEntry);
  static void Describe(TClassBuilder<Self>& type);

 public:
  // Bound in the constructor, so that the handler is in place before a picture can be assigned.
  TVUXGraphicListItem() { picture_.OnChange = {this, &Self::ImageListChange}; }

  void Assign(const TPersistent& source) override;

  TPicture& Picture() { return picture_; }
  const TPicture& Picture() const { return picture_; }
  void SetPicture(const TPicture& value) { picture_.Assign(value); }

 private:
  TPicture picture_;
};

class TVUXGraphicListItems : public TVUXEntriesOf<TVUXGraphicListItem> {
  VUX_CLASS(TVUXGraphicListItems, TVUXEntriesOf<TVUXGraphicListItem>);

 public:
  using TVUXEntriesOf::TVUXEntriesOf;
};

/// Pictures of any kind, one for each list index. The image index plays no part.
class TVUXGraphicList : public TVUXCollectionImageList {
  VUX_CLASS(TVUXGraphicList, TVUXCollectionImageList);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXGraphicListItems& Graphics() { return graphics_; }
  const TVUXGraphicListItems& Graphics() const { return graphics_; }
  void SetGraphics(const TVUXGraphicListItems& value) { graphics_.Assign(value); }

  // The picture alone decides: if list index 0 has one, the pairs (0, 0) and (0, 7) are both
  // valid.
  bool IsValidItem(int list_index, int) const override { return GraphicAt(list_index) != nullptr; }
  // The 0 passed on is arbitrary, as IsValidItem ignores it. An index out of range gives 0 here,
  // not the -1 of TVUXImageList.
  int ItemCount(int list_index) const override { return IsValidItem(list_index, 0) ? 1 : 0; }
  TSize ImageSize(int list_index) const override;
  /// What is not a bitmap is drawn on white.
  void GetBitmapItem(int list_index, int image_index, TBitmap& bitmap) const override;
  bool Masked(int) const override { return false; }
  HPALETTE Palette(int list_index) const override;
  /// clNone where there is no picture.
  TColor TransparentColor(int list_index, int image_index) const override;
  void Draw(TCanvas& canvas, int x, int y, int list_index, int image_index) const override;
  // Must agree with IsValidItem, GetBitmapItem and Draw, which ignore the image index.
  bool HasSingleImageItems() const override { return true; }

 protected:
  const TCollection& Entries() const override { return graphics_; }
  void AssignContents(const TVUXCustomContainer& source) override;

 private:
  const TGraphic* GraphicAt(int list_index) const;

  // Built with a reference to this list and destroyed along with it.
  TVUXGraphicListItems graphics_{*this};
};

}  // namespace vux
