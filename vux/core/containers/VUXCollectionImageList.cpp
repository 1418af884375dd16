/*
 * Lets a list of named entries act as an image list. GetBitmapItem, left to the derived class,
 * fills a temporary bitmap, and the methods here draw or examine that copy. A change of an entry
 * travels through the collection's Update to the list's Change.
 */
#include <vux/core/containers/VUXCollectionImageList.h>
#include <vux/core/drawing/VUXBitmapDraw.h>
#include <vux/platform/graphics/Bitmap.h>

namespace vux {

void TVUXNamedEntry::Describe(TClassBuilder<Self>& type) {
  type.Publish("Name", &Self::Name, &Self::SetName).Default("");
  // The place in the stream says as much.
  type.Declare("Index", &Self::Index, &Self::SetIndex).Stored(false);
}

void TVUXNamedEntry::SetName(std::string_view value) {
  // Setting the same name again reports nothing.
  if (StoreIfChanged(name_, value)) Changed(false);
}

TVUXListItem& TVUXCollectionImageList::GetItem(int index) const {
  stand_in_->SetDescription(static_cast<const TVUXNamedEntry&>(Entries().Items(index)).Name());
  return *stand_in_;
}

TBitmap TVUXCollectionImageList::CopyOf(int list_index, int image_index) const {
  TBitmap copy;
  // If the derived class puts nothing into the bitmap, it stays empty, and the drawing methods
  // test for that.
  GetBitmapItem(list_index, image_index, copy);
  return copy;
}

TColor TVUXCollectionImageList::TransparentColor(int list_index, int image_index) const {
  return CopyOf(list_index, image_index).TransparentColor();
}

TRect TVUXCollectionImageList::DrawExt(TCanvas& canvas, const TRect& rect, TVUXDrawFlags flags, int list_index,
                                       int image_index) const {
  const TBitmap copy = CopyOf(list_index, image_index);
  return copy.Empty() ? TRect() : VUXBmpDraw(canvas, rect, copy, flags, copy.TransparentColor());
}

void TVUXCollectionImageList::ClipDraw(TCanvas& canvas, const TRect& rect, TVUXDrawFlags flags, TPoint clip_offset,
                                       TColor transparent, int list_index, int image_index) const {
  const TBitmap copy = CopyOf(list_index, image_index);
  if (!copy.Empty()) VUXBmpClipDraw(canvas, rect, copy, flags, clip_offset, transparent);
}

}  // namespace vux
