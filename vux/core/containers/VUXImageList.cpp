/*
 * Forwards image operations to the strip at the list index. ImageSize, Palette, TransparentColor
 * and GetColorAtPoint test HasIndex first and have a neutral answer for a missing strip; the
 * drawing methods go straight to Items and need a valid list index.
 */
#include <vux/core/containers/VUXImageList.h>

namespace vux {

void TVUXImageList::Describe(TClassBuilder<Self>& type) {
  type.Publish("DefaultCompressed");
  type.Publish("DefaultPixelFormat");
}

void TVUXImageList::AssignContents(const TVUXCustomContainer& source) {
  Base::AssignContents(source);
  // The copied contents may have fewer strips than before, so the old index could lie past the
  // end. The source's own index is not taken over.
  index_ = 0;
}

bool TVUXImageList::IsValidItem(int list_index, int image_index) const {
  // A missing strip has an ItemCount of -1, so no image index passes and HasIndex need not be
  // asked. With three images, 0 to 2 are valid.
  return image_index >= 0 && image_index < ItemCount(list_index);
}

TSize TVUXImageList::ImageSize(int list_index) const {
  return HasIndex(list_index) ? Items(list_index).ImageSize() : TSize();
}

TRect TVUXImageList::ItemRect(int list_index, int image_index) const {
  return Items(list_index).GetImageRect(image_index);
}

void TVUXImageList::GetBitmapItem(int list_index, int image_index, TBitmap& bitmap) const {
  Items(list_index).GetBitmap(image_index, bitmap);
}

HPALETTE TVUXImageList::Palette(int list_index) const {
  return HasIndex(list_index) ? Items(list_index).GetImageBitmap().Palette() : nullptr;
}

TColor TVUXImageList::TransparentColor(int list_index, int image_index) const {
  return HasIndex(list_index) ? Items(list_index).TransparentColor(image_index) : clWhite;
}

TColor TVUXImageList::GetColorAtPoint(TPoint point, int list_index, int image_index) const {
  // White covers only a missing strip; the image index is still checked by the strip's
  // GetImageRect.
  return HasIndex(list_index) ? Items(list_index).GetColorAtPoint(point, image_index) : clWhite;
}

void TVUXImageList::Draw(TCanvas& canvas, int x, int y, int list_index, int image_index) const {
  Items(list_index).Draw(canvas, x, y, image_index);
}

TRect TVUXImageList::DrawExt(TCanvas& canvas, const TRect& rect, TVUXDrawFlags flags, int list_index,
                             int image_index) const {
  return Items(list_index).DrawExt(canvas, rect, flags, image_index);
}

void TVUXImageList::ClipDraw(TCanvas& canvas, const TRect& rect, TVUXDrawFlags flags, TPoint clip_offset,
                             TColor transparent, int list_index, int image_index) const {
  Items(list_index).ClipDraw(canvas, rect, flags, clip_offset, transparent, image_index);
}

}  // namespace vux
