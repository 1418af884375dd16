/*
 * Stores the strip as a record and reads it back, from streams, forms and files. ReadData and the
 * form property "Bitmap" share ReadStrip, which checks the sizes before the item takes over the
 * new strip. LoadFromFile and SaveToFile wrap a single record in the head of a list file, while
 * VUXIMLGetItem picks a record through the offset table. LoadFromBitmap bypasses records and cuts
 * up an ordinary picture.
 */
#include <vux/core/containers/VUXImageListItem.h>
#include <vux/core/containers/VUXListFile.h>
#include <vux/core/streams/VUXBitmapStreams.h>
#include <vux/core/streams/VUXStreamUtils.h>
#include <vux/platform/runtime/FileNames.h>
#include <vux/platform/runtime/FileStream.h>
#include <vux/platform/runtime/Filer.h>
#include <vux/platform/runtime/Format.h>
#include <vux/platform/runtime/MemoryStream.h>

// After the head, the record holds Height, Width and AllocBy as Int32, Masked as a byte, and the strip: the number of
// images and, unless that is 0, the bitmap and the mask if there is one.

namespace vux {
namespace {

constexpr TVUXListItemClassType kClassType = TVUXListItemClassType::icImageList;

template <class... Arguments>
void RequireSound(bool condition, std::string_view reason, const Arguments&... arguments) {
  if (!condition) throw EReadError("The image strip is damaged: " + Format(reason, arguments...));
}

}  // namespace

void TVUXImageListItem::ReadData(TStream& stream) {
  // This must come first: it also sets the compressed flag, which ReadStrip consults to read the
  // bitmaps.
  const TFlags flags = ReadStd(stream);
  const int height = stream.ReadValue<std::int32_t>();
  const int width = stream.ReadValue<std::int32_t>();
  const int alloc_by = stream.ReadValue<std::int32_t>();
  const bool masked = stream.ReadValue<std::uint8_t>() != 0;
  ReadStrip(stream, {width, height}, masked);
  // The format and AllocBy are stored only after the strip has been read, so a strip that raises
  // leaves both unchanged.
  pixel_format_ = PixelFormatOf(flags);
  alloc_by_ = alloc_by;
}

void TVUXImageListItem::ReadStrip(TStream& stream, TSize size, bool masked) {
  const int count = stream.ReadValue<std::int32_t>();
  RequireSound(size.cx >= 1 && size.cy >= 1, "an image size of %d x %d", size.cx, size.cy);
  RequireSound(count >= 0, "a count of %d", count);
  const auto read_bitmap = [&](TBitmap& bitmap, std::string_view part) {
    stReadBitmap(stream, bitmap, Compressed());
    // Bitmaps may be larger than the images need, but not smaller. The product is taken in 64 bits
    // because 70000 images of width 32768 make 2293760000, more than an int holds.
    RequireSound(bitmap.Width() >= std::int64_t{count} * size.cx && bitmap.Height() >= size.cy,
                 "its %s of %d x %d holds fewer than %d images of %d x %d", part, bitmap.Width(), bitmap.Height(),
                 count, size.cx, size.cy);
  };
  // Both bitmaps are read into locals, so damage found in the mask still leaves the item's present
  // strip, size and count in place.
  TMaskedImage strips;
  if (count > 0) read_bitmap(strips.image, "bitmap");
  if (count > 0 && masked) read_bitmap(strips.mask, "mask");
  size_ = size;
  masked_ = masked;
  count_ = count;
  TakeStrips(strips);
}

void TVUXImageListItem::WriteData(TStream& stream) {
  WriteStd(stream);
  stWriteInteger(stream, Height());
  stWriteInteger(stream, Width());
  stWriteInteger(stream, alloc_by_);
  stWriteByte(stream, masked_);
  stWriteInteger(stream, count_);
  if (count_ == 0) return;
  strip_.SetWidth(UsedWidth());
  stWriteBitmap(stream, strip_, Compressed(), VUXPixelFormatColors[pixel_format_]);
  if (masked_) stWriteBitmap(stream, mask_, Compressed(), VUXPixelFormatColors[TVUXSavePixelFormat::spfMono]);
}

// ReadStrip gets the current size and Masked here, so those properties must have been set before
// "Bitmap" is read. There is no writer: new forms use the record.
void TVUXImageListItem::DefineProperties(TFiler& filer) {
  Base::DefineProperties(filer);
  // Older forms hold only the strip, and the rest in the published properties.
  filer.DefineBinaryProperty("Bitmap", [this](TStream& stream) { ReadStrip(stream, size_, masked_); });
}

void TVUXImageListItem::LoadFromBitmap(std::string_view file_name, int count, bool masked) {
  TBitmap bitmap;
  bitmap.LoadFromFile(file_name);
  // The test for a count below 1 must precede the remainder, which would otherwise divide by zero.
  // A bitmap 64 wide passes with 4 images and is refused with 3.
  if (bitmap.Empty() || count < 1 || bitmap.Width() % count != 0) RaiseWrongFile(file_name, file_name);
  ConvertBmpToIML(bitmap, count, masked);
  SetDescription(ExtractFileName(file_name));
}

void TVUXImageListItem::LoadFromFile(std::string_view file_name) {
  TFileStream file(file_name, TFileMode::fmOpenRead);
  if (ReadListSignature(file) != kClassType) RaiseWrongFile(file_name, ClassName());
  // The first record follows the offset table, however long that is.
  const int count = file.ReadValue<std::int32_t>();
  RequireSound(count >= 1, "an offset table of %d entries", count);
  // The signature and the count take 13 bytes, so with 3 entries this skips 12 more and the record
  // is read from offset 25. The offsets themselves are not consulted.
  file.Seek(count * std::int64_t{sizeof(std::int32_t)}, TSeekOrigin::soFromCurrent);
  LoadFromStream(file);
}

void TVUXImageListItem::SaveToFile(std::string_view file_name) {
  // The list is built in memory first, so an exception while writing the record leaves a file of
  // that name untouched.
  TMemoryStream file;
  WriteListSignature(file, kClassType);
  stWriteInteger(file, 1);
  // The position is 13 before this number is written; adding its own 4 bytes gives 17, where the
  // record starts.
  stWriteInteger(file, static_cast<std::int32_t>(file.Position() + sizeof(std::int32_t)));
  SaveToStream(file);
  file.SaveToFile(file_name);
}

void VUXIMLGetItem(std::string_view file_name, int index, TVUXImageListItem& item) {
  VUXListGetItemFromFile(file_name, kClassType, index, item);
}

}  // namespace vux
