/*
 * Answers the image list questions from the one bitmap behind a list index. Queries for size,
 * palette and colour check the index and fall back to an empty size, null or white. The drawing
 * methods go straight to BitmapAt, so their callers must pass an index that exists.
 */
#include <vux/core/containers/VUXBitmapList.h>
#include <vux/core/drawing/VUXBitmapDraw.h>
#include <vux/platform/graphics/Canvas.h>

namespace vux {

void TVUXBitmapList::Describe(TClassBuilder<Self>& type) {
  type.Publish("DefaultCompressed");
  type.Publish("DefaultPixelFormat");
}

bool TVUXBitmapList::IsValidItem(int list_index, int) const {
  return HasIndex(list_index) && !Items(list_index).Empty();
}

TSize TVUXBitmapList::ImageSize(int list_index) const {
  // Even a size query can load the picture, since BitmapAt goes through the item's fetching
  // Bitmap().
  return HasIndex(list_index) ? BitmapAt(list_index).Size() : TSize();
}

HPALETTE TVUXBitmapList::Palette(int list_index) const {
  return HasIndex(list_index) ? BitmapAt(list_index).Palette() : nullptr;
}

TColor TVUXBitmapList::TransparentColor(int list_index, int) const {
  return HasIndex(list_index) ? BitmapAt(list_index).TransparentColor() : clWhite;
}

TColor TVUXBitmapList::GetColorAtPoint(TPoint point, int list_index, int) const {
  return HasIndex(list_index) ? BitmapAt(list_index).Canvas().Pixel(point.x, point.y) : clWhite;
}

void TVUXBitmapList::Draw(TCanvas& canvas, int x, int y, int list_index, int) const {
  const TBitmap& bitmap = BitmapAt(list_index);
  // A 16 by 16 bitmap at (10, 20) gets the rectangle (10, 20) to (26, 36). No flags are passed
  // here, unlike in DrawExt.
  VUXBmpDraw(canvas, bitmap.Rect().Moved(x, y), bitmap, {}, clBlack);
}

TRect TVUXBitmapList::DrawExt(TCanvas& canvas, const TRect& rect, TVUXDrawFlags flags, int list_index, int) const {
  const TBitmap& bitmap = BitmapAt(list_index);
  return VUXBmpDraw(canvas, rect, bitmap, flags, bitmap.TransparentColor());
}

void TVUXBitmapList::ClipDraw(TCanvas& canvas, const TRect& rect, TVUXDrawFlags flags, TPoint clip_offset,
                              TColor transparent, int list_index, int) const {
  VUXBmpClipDraw(canvas, rect, BitmapAt(list_index), flags, clip_offset, transparent);
}

}  // namespace vux
