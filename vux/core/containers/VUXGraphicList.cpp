/*
 * Serves pictures of any graphic kind as an image list. Lookups go through GraphicAt, which gives
 * null both for an index out of range and for an entry without a graphic, so callers need one test
 * to fall back to an empty size, a null palette or no drawing.
 */
#include <vux/core/containers/VUXGraphicList.h>
#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/graphics/Canvas.h>

namespace vux {

void TVUXGraphicListItem::Describe(TClassBuilder<Self>& type) {
  type.Publish("Picture", &Self::Picture);
  type.Publish("Index");
}

void TVUXGraphicListItem::Assign(const TPersistent& source) {
  const auto* entry = dynamic_cast<const TVUXGraphicListItem*>(&source);
  if (entry == nullptr) return Base::Assign(source);
  SetPicture(entry->picture_);
  SetName(entry->Name());
}

void TVUXGraphicList::Describe(TClassBuilder<Self>& type) { type.Publish("Graphics", &Self::Graphics); }

void TVUXGraphicList::AssignContents(const TVUXCustomContainer& source) {
  Base::AssignContents(source);
  SetGraphics(static_cast<const TVUXGraphicList&>(source).graphics_);
}

const TGraphic* TVUXGraphicList::GraphicAt(int list_index) const {
  return HasIndex(list_index) ? graphics_[list_index].Picture().Graphic() : nullptr;
}

TSize TVUXGraphicList::ImageSize(int list_index) const {
  const TGraphic* graphic = GraphicAt(list_index);
  return graphic != nullptr ? graphic->Size() : TSize();
}

void TVUXGraphicList::GetBitmapItem(int list_index, int, TBitmap& bitmap) const {
  const TGraphic* graphic = GraphicAt(list_index);
  // Without a picture the caller's bitmap is left as it was.
  if (graphic == nullptr) return;
  if (dynamic_cast<const TBitmap*>(graphic) != nullptr) return bitmap.Assign(*graphic);
  // Painting goes to a local bitmap, so the caller's one changes only after the drawing is done. A
  // graphic of no size skips the drawing and yields an empty bitmap.
  TBitmap drawn(graphic->Size());
  if (!drawn.Empty()) drawn.Canvas().Draw(0, 0, *graphic);
  bitmap.Assign(drawn);
}

HPALETTE TVUXGraphicList::Palette(int list_index) const {
  const TGraphic* graphic = GraphicAt(list_index);
  return graphic != nullptr ? graphic->Palette() : nullptr;
}

TColor TVUXGraphicList::TransparentColor(int list_index, int image_index) const {
  // The base is asked only once there is known to be a picture.
  return IsValidItem(list_index, image_index) ? Base::TransparentColor(list_index, image_index) : clNone;
}

void TVUXGraphicList::Draw(TCanvas& canvas, int x, int y, int list_index, int) const {
  if (const TGraphic* graphic = GraphicAt(list_index)) canvas.Draw(x, y, *graphic);
}

}  // namespace vux
