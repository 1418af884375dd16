/*
 * Keeps images of one size side by side in a single bitmap, with a monochrome mask of the same
 * layout if the item is masked. Image i begins at i times the width. The strip may be wider than
 * its images need, so count_ and not the strip's width tells how many there are. An insertion
 * checks its input, opens a gap by shifting the later images, stores the pixels and ends with
 * Change.
 */
#include <vux/core/containers/VUXImageListItem.h>
#include <vux/core/drawing/VUXBitmaps.h>
#include <vux/platform/graphics/Canvas.h>

#include <algorithm>

namespace vux {
namespace {

/// Copies pixels as they are, whatever the canvases are set to. The two bitmaps may be the same.
void CopyPixels(TBitmap& dest, int dest_x, const TBitmap& source, const TRect& source_rect) {
  // Appending an image and deleting the last one both shift an empty tail, which ends here.
  if (source_rect.IsEmpty()) return;
  const HDC dc = dest.Canvas().Handle();
  // A blit between a monochrome and a colour bitmap maps the bits through the text and background
  // colours. These two keep black as black and white as white.
  const TDCColors black_on_white(dc, clBlack, clWhite);
  Blit(dc, {{dest_x, 0}, source_rect.Size()}, source.Canvas().SourceHandle(), source_rect);
}

// Black in the mask marks the pixels that show. The area is empty when there is no mask to fill,
// as when SetMasked turns masking off.
void MakeOpaque(TBitmap& mask, const TRect& area) {
  if (!area.IsEmpty()) mask.Canvas().FillRect(area, clBlack);
}

TBitmap MonochromeBitmap(TSize size) {
  TBitmap bitmap;
  bitmap.SetMonochrome(true);
  bitmap.SetSize(size);
  return bitmap;
}

}  // namespace

void TVUXImageListItem::Describe(TClassBuilder<Self>& type) {
  type.Publish("AllocBy", &Self::AllocBy, &Self::SetAllocBy).Default(4);
  type.Publish("Description");
  type.Publish("Masked", &Self::Masked, &Self::SetMasked).Default(false);
  type.Publish("Height", &Self::Height, &Self::SetHeight).Default(16);
  type.Publish("Width", &Self::Width, &Self::SetWidth).Default(16);
}

TVUXImageListItem::TVUXImageListItem(int width, int height) : size_(width, height) {
  // Raises before Clear makes a strip of an unusable height.
  CheckSize(width > 0 && height > 0);
  Clear();
}

void TVUXImageListItem::Assign(const TPersistent& source) {
  const auto* item = dynamic_cast<const TVUXImageListItem*>(&source);
  if (item == nullptr) return Base::Assign(source);
  if (item == this) return;
  AssignStd(*item);
  strip_ = item->strip_;
  mask_ = item->mask_;
  size_ = item->size_;
  count_ = item->count_;
  alloc_by_ = item->alloc_by_;
  pixel_format_ = item->pixel_format_;
  masked_ = item->masked_;
  Change();
}

void TVUXImageListItem::CheckSize(bool is_valid) {
  if (!is_valid) throw EInvalidGraphicOperation(SInvalidImageSize);
}

// Takes 64 bits, so that a product of count and width is compared before it is narrowed to int.
void TVUXImageListItem::CheckWidth(std::int64_t strip_width) {
  if (strip_width > kMaxWidth) throw EInvalidGraphicOperation(STooManyImages);
}

void TVUXImageListItem::CheckImage(const TBitmap& image, const TBitmap* mask) const {
  const auto fits = [this](const TBitmap& bitmap) {
    // The test for an empty bitmap is needed because a width of 0 is a multiple too. A 48 pixel
    // wide bitmap passes for images of 16, but Store takes only its first 16 columns.
    return !bitmap.Empty() && bitmap.Height() == Height() && bitmap.Width() % Width() == 0;
  };
  CheckSize(fits(image) && (!masked_ || mask == nullptr || fits(*mask)));
}

void TVUXImageListItem::SetImageSize(TSize size) {
  // Sizes below 1 are ignored here, whereas the constructor raises. A new size discards the
  // images, since the strip is laid out for the old one.
  if (size.cx < 1 || size.cy < 1 || size == size_) return;
  size_ = size;
  Clear();
  Change();
}

void TVUXImageListItem::SetMasked(bool value) {
  if (value == masked_) return;
  // The mask covers the whole strip, spare room included, and starts out opaque, so the images
  // look as they did before.
  mask_ = value ? MonochromeBitmap(strip_.Size()) : TBitmap();
  MakeOpaque(mask_, mask_.Rect());
  StoreAndNotify(masked_, value);
}

// Does not call Change; SetImageSize does so afterwards.
void TVUXImageListItem::Clear() {
  strip_ = TBitmap(0, Height());
  mask_ = masked_ ? MonochromeBitmap({0, Height()}) : TBitmap();
  count_ = 0;
}

TRect TVUXImageListItem::GetImageRect(int index) const {
  // Counted places only, so OpenGap must raise count_ before Store asks for the new place.
  CheckedIndex(index, count_);
  return Span(index, 1);
}

void TVUXImageListItem::SetStripWidth(int width) {
  // Strip and mask must keep the same width, because one rectangle addresses both.
  strip_.SetSize(width, Height());
  if (masked_) mask_.SetSize(width, Height());
}

void TVUXImageListItem::PrepareSpace(int extra_images) {
  const std::int64_t image_width = Width();
  // With images of 16, two of them filling 32 pixels and alloc_by_ 4, a third needs 48. The strip
  // grows to 32 + 64 = 96, and the next three fit without growing. Several images at once get
  // exactly what they need.
  const std::int64_t needed = (count_ + std::int64_t{extra_images}) * image_width;
  if (needed <= strip_.Width()) return;
  // Images that come one at a time make room for those that will follow.
  const std::int64_t width = extra_images == 1 ? strip_.Width() + std::max(alloc_by_, 1) * image_width : needed;
  CheckWidth(width);
  SetStripWidth(static_cast<int>(width));
}

/// Moves image `from` and all after it, so that they begin at place `to`.
void TVUXImageListItem::Shift(int from, int to) {
  // With four images of 16, Shift(1, 2) copies columns 16 to 64 to 32 and makes the count 5;
  // Shift(2, 1) copies 32 to 64 to 16 and makes it 3. An opened place keeps its old pixels until
  // something is stored there.
  const TRect moved = Span(from, count_ - from);
  CopyPixels(strip_, to * Width(), strip_, moved);
  if (masked_) CopyPixels(mask_, to * Width(), mask_, moved);
  count_ += to - from;
}

void TVUXImageListItem::OpenGap(int index, int images) {
  // The extra 1 admits count_ itself, which appends.
  CheckedIndex(index, count_ + 1);
  // Must precede the shift, or the last images would be moved beyond the edge of the strip.
  PrepareSpace(images);
  Shift(index, index + images);
}

// Overwrites the image by moving the later ones down. The strip keeps its width as room for later
// additions.
void TVUXImageListItem::CloseGap(int index) { Shift(index + 1, index); }

void TVUXImageListItem::Store(int index, const TBitmap& image, const TBitmap* mask) {
  const TRect place = GetImageRect(index);
  CopyPixels(strip_, place.left, image, Span(0, 1));
  if (!masked_) return;
  if (mask != nullptr) {
    CopyPixels(mask_, place.left, *mask, Span(0, 1));
  } else {
    // The place may still hold the mask of an earlier image, so it has to be reset.
    MakeOpaque(mask_, place);
  }
}

TVUXImageListItem::TMaskedImage TVUXImageListItem::Separate(const TBitmap& image, TColor mask_color) const {
  CheckImage(image, nullptr);
  if (!masked_) return {image, TBitmap()};
  TMaskedImage parts;
  VUXBmpCreateMasks(image, parts.mask, parts.image, mask_color);
  return parts;
}

TVUXImageListItem::TMaskedImage TVUXImageListItem::Extract(int index) const {
  // GetMaskBitmap sets only the size, so the bitmap must be monochrome beforehand. For an unmasked
  // item it stays empty.
  TMaskedImage parts{TBitmap(), MonochromeBitmap({})};
  GetBitmap(index, parts.image);
  GetMaskBitmap(index, parts.mask);
  return parts;
}

int TVUXImageListItem::Add() {
  OpenGap(count_, 1);
  return count_ - 1;
}

int TVUXImageListItem::Add(const TBitmap& image, const TBitmap* mask) {
  // Taken beforehand, because Insert raises count_.
  const int index = count_;
  Insert(index, image, mask);
  return index;
}

int TVUXImageListItem::AddMasked(const TBitmap& image, TColor mask_color) {
  const int index = count_;
  InsertMasked(index, image, mask_color);
  return index;
}

void TVUXImageListItem::Insert(int index, const TBitmap& image, const TBitmap* mask) {
  // Comes before OpenGap, so that a rejected image leaves no gap behind.
  CheckImage(image, mask);
  // An index past the end appends: with three images, 9 becomes 3. A negative one is left for
  // OpenGap to reject.
  index = std::min(index, count_);
  OpenGap(index, 1);
  Store(index, image, mask);
  Change();
}

void TVUXImageListItem::InsertMasked(int index, const TBitmap& image, TColor mask_color) {
  const TMaskedImage parts = Separate(image, mask_color);
  Insert(index, parts.image, parts.MaskOrNull());
}

void TVUXImageListItem::AddImages(const TVUXImageListItem& source) {
  CheckSize(source.size_ == size_);
  if (source.Empty()) return;
  const TRect from = Span(0, source.count_);
  const TRect place = Span(count_, source.count_);
  CheckWidth(place.right);
  if (strip_.Width() < place.right) SetStripWidth(place.right);
  CopyPixels(strip_, place.left, source.strip_, from);
  if (masked_ && source.masked_) {
    CopyPixels(mask_, place.left, source.mask_, from);
  } else if (masked_) {
    // The source's transparent colour is not used here, whereas InsertImages makes a mask from it.
    MakeOpaque(mask_, place);
  }
  count_ += source.count_;
  Change();
}

void TVUXImageListItem::InsertImages(int index, const TVUXImageListItem& source) {
  CheckSize(source.size_ == size_);
  // The images are copied out before the gap opens, because source may be this item and its images
  // would move while being read.
  std::vector<TMaskedImage> images;
  for (int i = 0; i < source.count_; ++i) {
    const TMaskedImage parts = source.Extract(i);
    images.push_back(source.masked_ ? parts : Separate(parts.image, source.TransparentColor(i)));
  }
  index = std::min(index, count_);
  OpenGap(index, source.count_);
  for (const TMaskedImage& parts : images) Store(index++, parts.image, parts.MaskOrNull());
  Change();
}

void TVUXImageListItem::Replace(int index, const TBitmap& image, const TBitmap* mask) {
  CheckImage(image, mask);
  // Unlike in Insert, the index must name an existing image; GetImageRect checks it.
  Store(index, image, mask);
  Change();
}

void TVUXImageListItem::ReplaceMasked(int index, const TBitmap& image, TColor mask_color) {
  const TMaskedImage parts = Separate(image, mask_color);
  Replace(index, parts.image, parts.MaskOrNull());
}

void TVUXImageListItem::Delete(int index) {
  // An index past the end is ignored, while a negative one goes on to CheckedIndex.
  if (index >= count_) return;
  CheckedIndex(index, count_);
  CloseGap(index);
  Change();
}

void TVUXImageListItem::Move(int cur_index, int new_index) {
  if (cur_index == new_index) return;
  // Tested up front, because Insert would reject it only after CloseGap had removed the image.
  if (new_index < 0) RaiseListIndexError(new_index);
  // Both the copy and the check of cur_index must come before the gap is closed. The new index
  // counts without the moved image: moving 0 to 2 in A B C leaves B C, then gives B C A.
  const TMaskedImage moved = Extract(cur_index);
  CloseGap(cur_index);
  Insert(new_index, moved.image, moved.MaskOrNull());
}

void TVUXImageListItem::ConvertBmpToIML(const TBitmap& bitmap, int count, bool masked) {
  // A count no greater than the width leaves each image at least one pixel wide.
  CheckSize(!bitmap.Empty() && count >= 1 && count <= bitmap.Width());
  CheckWidth(bitmap.Width());
  TMaskedImage parts{bitmap, TBitmap()};
  if (masked) VUXBmpCreateMasks(bitmap, parts.mask, parts.image, bitmap.TransparentColor());
  // The division rounds down: 50 pixels for 3 images gives a width of 16, and the last 2 columns
  // belong to no image.
  size_ = {bitmap.Width() / count, bitmap.Height()};
  masked_ = masked;
  count_ = count;
  // Reads the height and masked_, so both are set before this call.
  TakeStrips(parts);
  Change();
}

void TVUXImageListItem::TakeStrips(const TMaskedImage& strips) {
  // The strip has the screen's depth, so that images added later are not forced into the palette of the first ones.
  strip_ = TBitmap(strips.image.Width(), Height());
  CopyPixels(strip_, 0, strips.image, strip_.Rect());
  mask_ = masked_ ? MonochromeBitmap(strip_.Size()) : TBitmap();
  // Does nothing for an unmasked item, whose mask_ has an empty rectangle.
  CopyPixels(mask_, 0, strips.mask, mask_.Rect());
}

void TVUXImageListItem::GetBitmap(int index, TBitmap& bitmap) const {
  // Found first, so that a bad index raises before the caller's bitmap is resized.
  const TRect place = GetImageRect(index);
  bitmap.SetSize(size_);
  CopyPixels(bitmap, 0, strip_, place);
}

void TVUXImageListItem::GetMaskBitmap(int index, TBitmap& bitmap) const {
  // The caller's bitmap is then left untouched.
  if (!masked_) return;
  const TRect place = GetImageRect(index);
  bitmap.SetSize(size_);
  CopyPixels(bitmap, 0, mask_, place);
}

TColor TVUXImageListItem::GetColorAtPoint(TPoint point, int index) const {
  // The point is relative to the image: x 3 in image 2 of width 16 reads column 35 of the strip.
  return strip_.Canvas().Pixel(GetImageRect(index).left + point.x, point.y);
}

}  // namespace vux
