/*
 * Reads, shows and writes ICO files. Loading keeps the bytes of the whole file in an image that
 * copies of the icon share, checks each directory entry as a PNG or a DIB, and lets the system
 * make a handle from the entry that fits best. The small handle comes from the same bytes on first
 * request. An icon that was set as a handle has no such bytes, so saving it builds a file of one
 * image from its bitmaps. New images come in through SetImage, which notifies.
 */
#include <vux/platform/graphics/Icon.h>

#include <vux/platform/graphics/BitmapImage.h>
#include <vux/platform/runtime/Format.h>
#include <vux/platform/runtime/MemoryStream.h>

#include <algorithm>
#include <cstring>

namespace vux {
namespace {

using TByteSpan = std::span<const std::uint8_t>;

// Read from and written to the file as it stands, so the order and sizes of the fields matter. The
// default values are those of a file with one icon.
struct TFileHeader {
  std::uint16_t reserved = 0;
  std::uint16_t type = 1;
  std::uint16_t count = 1;
};

// These fields fill 16 bytes without padding, which is the distance between entries in the file.
struct TDirectoryEntry {
  std::uint8_t width;  // 0 stands for 256
  std::uint8_t height;
  std::uint8_t color_count;
  std::uint8_t reserved;
  std::uint16_t planes;
  std::uint16_t bit_count;
  std::uint32_t size;
  std::uint32_t offset;
};

/// One of the images in an ICO file.
struct TIconEntry {
  TSize size;
  int bit_count;
  TByteSpan data;
};

constexpr int kMaxSide = 1024;

/// Raises EInvalidGraphic with the reason after the system's words.
template <class... Arguments>
void Require(bool condition, std::string_view reason, const Arguments&... arguments) {
  if (!condition) throw EInvalidGraphic(std::string(SInvalidIcon) + ": " + Format(reason, arguments...));
}

/// `part` names what is cut short.
template <class T>
T ValueAt(TByteSpan bytes, std::size_t offset, std::string_view part) {
  Require(offset + sizeof(T) <= bytes.size(), "the file ends within its %s", part);
  T value;
  // Copied rather than cast, because a value may lie at an address that is not aligned for its
  // type.
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

// Reads no more than the sides, which a PNG keeps at offsets 16 and 20 with the high byte first.
// The depth is given as 32 whatever the PNG says, so BestEntry ranks it with the deepest DIBs.
TIconEntry DescribePng(TByteSpan data) {
  constexpr std::size_t kWidthOffset = 16;
  const auto big_endian_at = [data](std::size_t offset) {
    std::uint32_t value = 0;
    // The bytes 0, 0, 1, 0 give 0, 0, 1 and finally 256.
    for (std::size_t i = 0; i < sizeof value; ++i) value = value << 8 | ValueAt<std::uint8_t>(data, offset + i, "PNG");
    Require(value >= 1 && value <= kMaxSide, "a PNG side of %u", value);
    return static_cast<int>(value);
  };
  return {{big_endian_at(kWidthOffset), big_endian_at(kWidthOffset + 4)}, 32, data};
}

/// The system believes the header, so it is checked here that the data hold all that it promises.
TIconEntry DescribeDib(TByteSpan data) {
  const auto header = ValueAt<BITMAPINFOHEADER>(data, 0, "bitmap header");
  const TSize size(header.biWidth, header.biHeight / 2);  // the height counts the mask too
  const int bit_count = header.biBitCount;
  Require(header.biSize == sizeof header, "header size %u", header.biSize);
  Require(header.biCompression == BI_RGB, "compression %u", header.biCompression);
  Require(IsOneOf(bit_count, 1, 4, 8, 16, 24, 32), "bit count %d", bit_count);
  // A negative height, which marks a DIB stored from the top down, is refused here as well.
  Require(size.cx >= 1 && size.cx <= kMaxSide && size.cy >= 1 && size.cy <= kMaxSide, "a size of %d x %d", size.cx,
          size.cy);

  // A palette without an explicit count is full: 16 colours at 4 bits. Above 8 bits a count of 0
  // means no palette.
  const std::int64_t color_count = header.biClrUsed == 0 && bit_count <= 8 ? 1 << bit_count : header.biClrUsed;
  // Header, palette, colour rows and mask rows, with each row padded to 4 bytes. An image of 32 x
  // 32 at 4 bits needs 40 + 16 * 4 + (16 + 4) * 32 = 744 bytes. The sum is made in 64 bits because
  // biClrUsed may be any 32-bit number.
  const std::int64_t needed = header.biSize + color_count * std::int64_t{sizeof(RGBQUAD)} +
                              (DibStride(size.cx, bit_count) + DibStride(size.cx, 1)) * size.cy;
  Require(needed <= std::ssize(data), "an image of %d bytes where its entry holds %d", needed, std::ssize(data));
  return {size, bit_count, data};
}

// Checks all entries, so one damaged image rejects the file even if another would have been shown.
// Sizes and depths come from the image data, not from the directory. The result has at least one
// entry, which BestEntry relies on.
std::vector<TIconEntry> ReadDirectory(TByteSpan file) {
  constexpr std::uint32_t kPngSignature = 0x474E5089;
  const auto header = ValueAt<TFileHeader>(file, 0, "file header");
  Require(header.reserved == 0, "no icon file (reserved word %u)", header.reserved);
  Require(header.type == TFileHeader().type, "no icon file (type %u)", header.type);
  Require(header.count > 0, "no images");

  std::vector<TIconEntry> entries;
  for (std::size_t i = 0; i < header.count; ++i) {
    const auto entry = ValueAt<TDirectoryEntry>(file, sizeof header + i * sizeof(TDirectoryEntry), "directory");
    // Added in 64 bits, since offset and size together could wrap around in 32.
    Require(std::uint64_t{entry.offset} + entry.size <= file.size(), "image %d beyond the end of the file", i + 1);
    const TByteSpan data = file.subspan(entry.offset, entry.size);
    const bool is_png = ValueAt<std::uint32_t>(data, 0, "images") == kPngSignature;
    entries.push_back(is_png ? DescribePng(data) : DescribeDib(data));
  }
  return entries;
}

/// Of the images that are closest to `side` in width, the one with the most colours.
TIconEntry BestEntry(TByteSpan file, int side) {
  // Pairs compare by distance first, then by negated depth. For a side of 32, images of 16 at 32
  // bits, 32 at 4 bits and 32 at 32 bits give (16, -32), (0, -4) and (0, -32), so the last one
  // wins. The entry returned still points into `file`, whose bytes must outlive it.
  return std::ranges::min(ReadDirectory(file), {}, [side](const TIconEntry& entry) {
    return std::pair(std::abs(entry.size.cx - side), -entry.bit_count);
  });
}

// The system scales the image if `size` is not its own.
TIconHandle MakeIcon(const TIconEntry& entry, TSize size) {
  constexpr DWORD kFormatVersion = 0x00030000;
  TBytes data(entry.data.begin(), entry.data.end());  // a copy is aligned
  TIconHandle icon(CreateIconFromResourceEx(data.data(), static_cast<DWORD>(data.size()), TRUE, kFormatVersion, size.cx,
                                            size.cy, LR_DEFAULTCOLOR));
  Require(static_cast<bool>(icon), "the system refuses an image of %d x %d", entry.size.cx, entry.size.cy);
  return icon;
}

/// Copies of the bitmaps behind an icon. One in black and white has a mask of twice its height and no colour bitmap.
struct TIconBitmaps {
  explicit TIconBitmaps(HICON icon) {
    ICONINFO info{};
    if (!GetIconInfo(icon, &info)) throw EInvalidGraphicOperation(SInvalidIcon);
    // GetIconInfo makes new bitmaps for the caller, so both handles own theirs.
    color.Reset(info.hbmColor);
    mask.Reset(info.hbmMask);
    BITMAP about{};
    GetObjectA(mask.Get(), sizeof about, &about);
    mask_size = {about.bmWidth, about.bmHeight};
  }

  // A mask of 32 x 64 without a colour bitmap gives an icon of 32 x 32.
  TSize IconSize() const { return {mask_size.cx, color ? mask_size.cy : mask_size.cy / 2}; }

  TBitmapHandle color;
  TBitmapHandle mask;
  TSize mask_size;
};

// Writes the rows alone and keeps the header to itself, as image and mask share the one that
// WriteIcon has written.
void WriteBits(TStream& stream, HBITMAP bitmap, TSize size, TPixelFormat format) {
  TDibInfo info(size, TBitmapFormat::Of(format));
  TBytes bits(info.header.biSizeImage);
  GetDIBits(TScreenDC().Get(), bitmap, 0, size.cy, bits.data(), info.Get(), DIB_RGB_COLORS);
  stream.WriteBytes(bits);
}

/// Writes an ICO file of one image.
void WriteIcon(TStream& stream, HICON icon) {
  using enum TPixelFormat;
  const TIconBitmaps bitmaps(icon);
  const TSize size = bitmaps.IconSize();
  TDibInfo info({size.cx, 2 * size.cy}, TBitmapFormat::Of(bitmaps.color ? pf32bit : pf1bit));
  info.header.biSizeImage = 0;

  // Collected apart, because the directory entry that precedes the image needs its size.
  TMemoryStream image;
  image.WriteBuffer(&info, info.ByteCount());
  if (bitmaps.color) WriteBits(image, bitmaps.color.Get(), size, pf32bit);
  // In black and white this bitmap of double height already holds both image and mask.
  WriteBits(image, bitmaps.mask.Get(), bitmaps.mask_size, pf1bit);

  stream.WriteValue<TFileHeader>({});
  // The casts turn a side of 256 into 0, as the directory expects.
  stream.WriteValue<TDirectoryEntry>({.width = static_cast<std::uint8_t>(size.cx),
                                      .height = static_cast<std::uint8_t>(size.cy),
                                      .color_count = static_cast<std::uint8_t>(info.header.biClrUsed),
                                      .reserved = 0,
                                      .planes = 1,
                                      .bit_count = info.header.biBitCount,
                                      .size = static_cast<std::uint32_t>(image.Size()),
                                      .offset = sizeof(TFileHeader) + sizeof(TDirectoryEntry)});
  image.SaveToStream(stream);
}

}  // namespace

// Copies of an icon share this, so once SetImage has it, only the small handle is still filled in.
struct TIcon::TImage {
  TBytes file;  ///< Empty for an icon that came as a handle.
  TSize size;
  TIconHandle handle;
  TIconHandle small_handle;
};

void TIcon::Assign(const TPersistent& source) {
  if (const auto* icon = dynamic_cast<const TIcon*>(&source)) return SetImage(icon->image_);
  Base::Assign(source);
}

void TIcon::Clear() { SetImage(nullptr); }

void TIcon::SetImage(std::shared_ptr<TImage> image) {
  // A window may show the old icon until it has been told of the new one.
  const std::shared_ptr<TImage> old = std::exchange(image_, std::move(image));
  Changed();
}

TSize TIcon::Size() const { return image_ ? image_->size : TSize(); }

HICON TIcon::Handle() const { return image_ ? image_->handle.Get() : nullptr; }

HICON TIcon::SmallHandle() const {
  // Without the file there is no other image to choose from.
  if (!image_ || image_->file.empty()) return Handle();
  if (!image_->small_handle) {
    const TSize size(GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON));
    image_->small_handle = MakeIcon(BestEntry(image_->file, size.cx), size);
  }
  return image_->small_handle.Get();
}

void TIcon::SetHandle(TIconHandle handle) {
  if (!handle) return Clear();
  auto image = std::make_shared<TImage>();
  // This can raise, so it comes before SetImage and the old icon stays in that case.
  image->size = TIconBitmaps(handle.Get()).IconSize();
  image->handle = std::move(handle);
  SetImage(std::move(image));
}

// The check applies to the copy alone, so a null argument clears while a failed copy raises.
void TIcon::CopyFromHandle(HICON icon) { SetHandle(TIconHandle(icon != nullptr ? GdiCheck(CopyIcon(icon)) : nullptr)); }

void TIcon::LoadFromStream(TStream& stream) {
  if (stream.Remaining() == 0) return Clear();
  auto image = std::make_shared<TImage>();
  // Takes all that is left in the stream, so nothing else may follow the icon there. A failure up
  // to SetImage leaves the old icon in place.
  image->file = stream.ReadBytes(stream.Remaining());
  const TIconEntry entry = BestEntry(image->file, GetSystemMetrics(SM_CXICON));
  image->size = entry.size;
  image->handle = MakeIcon(entry, entry.size);
  SetImage(std::move(image));
}

void TIcon::SaveToStream(TStream& stream) const {
  if (!image_) return;
  if (image_->file.empty()) return WriteIcon(stream, Handle());
  stream.WriteBytes(image_->file);
}

void TIcon::Draw(HDC dc, const TRect& rect, DWORD) const {
  // DrawIconEx takes a width or height of 0 as the icon's own, so an empty rectangle must not
  // reach it.
  if (!rect.IsEmpty())
    DrawIconEx(dc, rect.left, rect.top, Handle(), rect.Width(), rect.Height(), 0, nullptr, DI_NORMAL);
}

}  // namespace vux
