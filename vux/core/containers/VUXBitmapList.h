/*
 * Binds the generic image list interface to items that hold a single bitmap. TVUXContainerOf
 * supplies the typed item access, and the overrides reach the picture through BitmapAt, which asks
 * the item and so may trigger its fetch. The image index of the interface is accepted and ignored.
 */
#pragma once

#include <vux/core/containers/VUXBitmapListItem.h>
#include <vux/core/containers/VUXCustomImageList.h>

namespace vux {

using TVUXBitmapListBase = TVUXContainerOf<TVUXBitmapListItem, TVUXListItemClassType::icBitmap, TVUXCustomImageList>;

/// Bitmaps of any size, one for each list index. The image index plays no part.
class TVUXBitmapList : public TVUXBitmapListBase {
  VUX_CLASS(TVUXBitmapList, TVUXBitmapListBase);
  static void Describe(TClassBuilder<Self>& type);

 public:
  /// That of the item at Index.
  TBitmap& Bitmap() const { return BitmapAt(Index()); }

  bool IsValidItem(int list_index, int image_index) const override;
  // The count is 1 for an item with a picture, and 0 for an empty item or an index outside the
  // list.
  int ItemCount(int list_index) const override { return IsValidItem(list_index, 0) ? 1 : 0; }
  TSize ImageSize(int list_index) const override;
  // This is the canvas of the stored bitmap, not of a copy: drawing on it alters the list's own
  // picture.
  TCanvas* BmpCanvas(int list_index) const override { return &BitmapAt(list_index).Canvas(); }
  TRect ItemRect(int list_index, int) const override { return BitmapAt(list_index).Rect(); }
  void GetBitmapItem(int list_index, int, TBitmap& bitmap) const override { bitmap.Assign(BitmapAt(list_index)); }
  bool Masked(int) const override { return false; }
  HPALETTE Palette(int list_index) const override;
  TColor TransparentColor(int list_index, int image_index) const override;
  TColor GetColorAtPoint(TPoint point, int list_index, int image_index) const override;
  void Draw(TCanvas& canvas, int x, int y, int list_index, int image_index) const override;
  TRect DrawExt(TCanvas& canvas, const TRect& rect, TVUXDrawFlags flags, int list_index,
                int image_index) const override;
  void ClipDraw(TCanvas& canvas, const TRect& rect, TVUXDrawFlags flags, TPoint clip_offset, TColor transparent,
                int list_index, int image_index) const override;
  bool HasSingleImageItems() const override { return true; }

 private:
  // Const, yet it hands out a bitmap that can be changed, because the list holds pointers to its
  // items.
  TBitmap& BitmapAt(int list_index) const { return Items(list_index).Bitmap(); }
};

}  // namespace vux
