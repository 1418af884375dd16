/*
 * Declares a container of image strips, in which the list index picks a strip and the image index
 * a place on it. TVUXContainerOf supplies the item storage on top of TVUXCustomImageList, so what
 * is added here is mainly the forwarding to the strips.
 */
#pragma once

#include <vux/core/containers/VUXCustomImageList.h>
#include <vux/core/containers/VUXImageListItem.h>

namespace vux {

using TVUXImageListBase = TVUXContainerOf<TVUXImageListItem, TVUXListItemClassType::icImageList, TVUXCustomImageList>;

/// Strips of images, one for each list index and each with an image size of its own.
class TVUXImageList : public TVUXImageListBase {
  VUX_CLASS(TVUXImageList, TVUXImageListBase);
  static void Describe(TClassBuilder<Self>& type);

 public:
  /// The strip at Index.
  TVUXImageListItem& GetList() const { return Items(Index()); }

  bool IsValidItem(int list_index, int image_index) const override;
  /// -1 for a list index that there is not.
  int ItemCount(int list_index) const override { return HasIndex(list_index) ? Items(list_index).Count() : -1; }
  // Strips differ in size, so a size read for one list index does not hold for another.
  TSize ImageSize(int list_index) const override;
  // The images of a strip share this canvas, so painting one of them must stay within its
  // ItemRect.
  TCanvas* BmpCanvas(int list_index) const override { return &Items(list_index).GetImageBitmap().Canvas(); }
  // In the coordinates of BmpCanvas: image 2 of a strip of 16 by 16 images spans 32 to 48 across.
  TRect ItemRect(int list_index, int image_index) const override;
  void GetBitmapItem(int list_index, int image_index, TBitmap& bitmap) const override;
  bool Masked(int list_index) const override { return Items(list_index).Masked(); }
  HPALETTE Palette(int list_index) const override;
  TColor TransparentColor(int list_index, int image_index) const override;
  TColor GetColorAtPoint(TPoint point, int list_index, int image_index) const override;
  void Draw(TCanvas& canvas, int x, int y, int list_index, int image_index) const override;
  TRect DrawExt(TCanvas& canvas, const TRect& rect, TVUXDrawFlags flags, int list_index,
                int image_index) const override;
  void ClipDraw(TCanvas& canvas, const TRect& rect, TVUXDrawFlags flags, TPoint clip_offset, TColor transparent,
                int list_index, int image_index) const override;

 protected:
  // Also sets Index back to 0.
  void AssignContents(const TVUXCustomContainer& source) override;
};

}  // namespace vux
