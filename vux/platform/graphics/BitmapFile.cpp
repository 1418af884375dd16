#include <vux/platform/graphics/BitmapFile.h>

#include <vux/platform/graphics/Graphic.h>
#include <vux/platform/runtime/Contract.h>
#include <vux/platform/runtime/Format.h>
#include <vux/platform/runtime/MemoryStream.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace vux {
namespace {

using TImagePtr = TBitmapImage::TPtr;
using TBitFields = std::array<std::uint32_t, 3>;  // red, green, blue

constexpr WORD kSignature = 'B' | 'M' << 8;
constexpr DWORD kLargestHeader = sizeof(BITMAPV5HEADER);
/// The shortest header that holds an alpha mask, after the three colour masks.
constexpr DWORD kAlphaMaskHeader = sizeof(BITMAPINFOHEADER) + sizeof(TBitFields) + sizeof(DWORD);
/// Where a 32-bit pixel has no alpha mask, its fourth byte is kept as its alpha, unless a colour uses it.
constexpr std::uint32_t kFourthByte = 0xFF000000;
constexpr TBitFields kFields555{0x7C00, 0x03E0, 0x001F};
constexpr TBitFields kFields565{0xF800, 0x07E0, 0x001F};
constexpr TBitFields kFields888{0xFF0000, 0x00FF00, 0x0000FF};

/// Raises EInvalidGraphic with the reason after the system's words.
template <class... Arguments>
[[noreturn]] void Refuse(std::string_view reason, const Arguments&... arguments) {
  throw EInvalidGraphic(std::string(SInvalidBitmap) + ": " + Format(reason, arguments...));
}

template <class... Arguments>
void Require(bool condition, std::string_view reason, const Arguments&... arguments) {
  if (!condition) Refuse(reason, arguments...);
}

/// `part` names what is cut short.
template <class T>
T Read(TStream& stream, std::string_view part) {
  T value;
  Require(stream.Read(&value, sizeof value) == sizeof value, "the file ends within its %s", part);
  return value;
}

std::string CompressionName(DWORD compression) {
  constexpr std::string_view kNames[] = {"BI_RGB", "BI_RLE8", "BI_RLE4", "BI_BITFIELDS", "BI_JPEG", "BI_PNG"};
  return compression < std::size(kNames) ? std::string(kNames[compression]) : Format("%u", compression);
}

/// What the headers say, whichever version they are.
struct TDibHeader {
  TSize size;
  bool top_down = false;
  int bit_count = 0;
  DWORD compression = BI_RGB;
  DWORD coded_size = 0;
  DWORD color_count = 0;
  int color_size = sizeof(RGBQUAD);
  TBitFields fields{};
  std::uint32_t alpha_field = 0;

  bool IsRunLengthCoded() const { return compression == BI_RLE8 || compression == BI_RLE4; }
  std::int64_t Stride() const { return DibStride(size.cx, bit_count); }
};

bool SuitsDepth(DWORD compression, int bit_count) {
  switch (compression) {
    case BI_RGB:
      return IsOneOf(bit_count, 1, 4, 8, 16, 24, 32);
    case BI_RLE4:
      return bit_count == 4;
    case BI_RLE8:
      return bit_count == 8;
    case BI_BITFIELDS:
      return IsOneOf(bit_count, 16, 32);
    default:
      return false;
  }
}

TDibHeader ReadCoreHeader(TStream& stream) {
  const auto core = Read<BITMAPCOREHEADER>(stream, "header");
  return {.size = {core.bcWidth, core.bcHeight}, .bit_count = core.bcBitCount, .color_size = sizeof(RGBTRIPLE)};
}

TDibHeader ReadInfoHeader(TStream& stream) {
  const std::int64_t start = stream.Position();
  const auto info = Read<BITMAPINFOHEADER>(stream, "header");
  Require(info.biSize >= sizeof info && info.biSize <= kLargestHeader, "header size %u", info.biSize);
  Require(info.biHeight != INT32_MIN, "height %d", info.biHeight);

  TDibHeader header{.size = {info.biWidth, std::abs(info.biHeight)},
                    .top_down = info.biHeight < 0,
                    .bit_count = info.biBitCount,
                    .compression = info.biCompression,
                    .coded_size = info.biSizeImage,
                    .color_count = info.biClrUsed};
  // The bit fields follow the short header, and lie at the same place within the longer ones, which add an alpha mask.
  if (info.biCompression == BI_BITFIELDS) {
    header.fields = Read<TBitFields>(stream, "bit fields");
    const bool fourth_byte_is_free = (header.fields[0] | header.fields[1] | header.fields[2]) < kFourthByte;
    // A mask of 0 is as none, so that a picture reads the same with a long header as with the short one.
    if (info.biSize >= kAlphaMaskHeader) header.alpha_field = Read<DWORD>(stream, "header");
    if (header.alpha_field == 0 && info.biBitCount == 32 && fourth_byte_is_free) header.alpha_field = kFourthByte;
  }
  stream.SetPosition(std::max(stream.Position(), start + info.biSize));
  return header;
}

/// The masks of a file that gives none, those of the plain formats.
void SetPlainFields(TDibHeader& header) {
  header.fields = header.bit_count == 16 ? kFields555 : kFields888;
  header.alpha_field = header.bit_count == 32 ? kFourthByte : 0;
}

TDibHeader ReadHeader(TStream& stream) {
  const std::int64_t start = stream.Position();
  const bool is_core = Read<DWORD>(stream, "header") == sizeof(BITMAPCOREHEADER);
  stream.SetPosition(start);

  TDibHeader header = is_core ? ReadCoreHeader(stream) : ReadInfoHeader(stream);
  Require(header.size.cx > 0, "width %d", header.size.cx);
  Require(header.size.cy > 0, "height %d", header.size.cy);
  Require(SuitsDepth(header.compression, header.bit_count), "bit count %d with compression %s", header.bit_count,
          CompressionName(header.compression));
  Require(header.Stride() <= INT32_MAX / header.size.cy, "a size of %d x %d, larger than a bitmap can be",
          header.size.cx, header.size.cy);
  Require(!header.IsRunLengthCoded() || !header.top_down, "run-length codes in a top-down image");
  if (header.compression != BI_BITFIELDS) SetPlainFields(header);
  // A longer table than the depth can index is read past, as most readers do.
  if (header.bit_count <= 8 && header.color_count == 0) header.color_count = 1U << header.bit_count;
  return header;
}

/// Reads the colour table and moves on to the pixels: to `bits_position`, if that is plausible.
std::vector<TColor> ReadColors(TStream& stream, const TDibHeader& header, std::int64_t bits_position) {
  std::int64_t table_size = std::int64_t{header.color_count} * header.color_size;
  const std::int64_t earliest = stream.Position() + (header.bit_count <= 8 ? header.color_size : 0);
  if (bits_position < earliest) {
    bits_position = stream.Position() + table_size;
    Require(bits_position <= stream.Size(), "a color table of %u entries beyond the end of the file",
            header.color_count);
  }
  Require(bits_position <= stream.Size(), "a pixel offset beyond the end of the file");
  table_size = std::min(table_size, bits_position - stream.Position());

  std::vector<TColor> colors;
  if (header.bit_count <= 8) {
    const int capacity = 1 << header.bit_count;
    const TBytes table = stream.ReadBytes(std::min<std::int64_t>(table_size, capacity * header.color_size));
    for (std::size_t i = 0; i + header.color_size <= table.size(); i += header.color_size) {
      colors.push_back(RgbColor(table[i + 2], table[i + 1], table[i]));
    }
    colors.resize(capacity, clBlack);  // so that every index has a colour
  }
  stream.SetPosition(bits_position);
  return colors;
}

/// The format that stores the file's pixels as they are, if there is one.
std::optional<TPixelFormat> NativeFormat(const TDibHeader& header) {
  using enum TPixelFormat;
  if (header.bit_count == 1) return pf1bit;
  if (header.bit_count == 4) return pf4bit;
  if (header.bit_count == 8) return pf8bit;
  if (header.bit_count == 24) return pf24bit;
  if (header.bit_count == 16 && header.alpha_field == 0 && header.fields == kFields555) return pf15bit;
  if (header.bit_count == 16 && header.alpha_field == 0 && header.fields == kFields565) return pf16bit;
  if (header.bit_count == 32 && header.alpha_field == kFourthByte && header.fields == kFields888) return pf32bit;
  return std::nullopt;
}

/// The row of the image that the file stores as its `n`th.
std::span<std::byte> StoredRow(TBitmapImage& image, const TDibHeader& header, int n) {
  return image.Row(header.top_down ? n : header.size.cy - 1 - n);
}

void ReadPlainRows(TStream& stream, const TDibHeader& header, TBitmapImage& image) {
  if (!header.top_down) return stream.ReadBuffer(image.Bits().data(), image.Bits().size());
  for (int y = 0; y < header.size.cy; ++y) stream.ReadBuffer(image.Row(y).data(), image.Row(y).size());
}

std::uint8_t ScaledChannel(std::uint32_t pixel, std::uint32_t field) {
  if (field == 0) return 0;
  const int shift = std::countr_zero(field);
  const std::uint64_t full = field >> shift;
  return static_cast<std::uint8_t>((((pixel & field) >> shift) * std::uint64_t{255} + full / 2) / full);
}

void ReadBitFieldRows(TStream& stream, const TDibHeader& header, TBitmapImage& image) {
  const auto [red, green, blue] = header.fields;
  const std::size_t pixel_size = header.bit_count / 8;
  for (int n = 0; n < header.size.cy; ++n) {
    const TBytes stored = stream.ReadBytes(header.Stride());
    auto* row = reinterpret_cast<TPixel32*>(StoredRow(image, header, n).data());
    for (int x = 0; x < header.size.cx; ++x) {
      std::uint32_t pixel = 0;
      std::memcpy(&pixel, &stored[x * pixel_size], pixel_size);
      row[x] = {ScaledChannel(pixel, blue), ScaledChannel(pixel, green), ScaledChannel(pixel, red),
                ScaledChannel(pixel, header.alpha_field)};
    }
  }
}

/// Unpacks RLE4 and RLE8. Pixels that the codes skip keep index 0; a code that reaches beyond the edges is refused.
class TRunLengthDecoder {
 public:
  TRunLengthDecoder(const TDibHeader& header, TBitmapImage& image) : header_(header), image_(image) {}

  void Decode(TStream& codes) {
    enum TEscape { kEndOfLine, kEndOfBitmap, kDelta };
    // The end mark may be missing, but only after the last pixel.
    while (codes.Remaining() > 0 || !IsComplete()) {
      const auto [count, value] = Read<TPair>(codes, "run-length codes");
      if (count > 0) {
        for (int i = 0; i < count; ++i) Put(value, i);
      } else if (value == kEndOfBitmap) {
        return;
      } else if (value == kEndOfLine) {
        MoveTo(0, row_ + 1);
      } else if (value == kDelta) {
        const auto [right, up] = Read<TPair>(codes, "run-length codes");
        MoveTo(x_ + right, row_ + up);
      } else {
        CopyLiterals(codes, value);
      }
    }
  }

 private:
  using TPair = std::array<std::uint8_t, 2>;

  bool IsComplete() const { return row_ + (x_ >= header_.size.cx ? 1 : 0) >= header_.size.cy; }

  /// The end of a row may be reached, and the start of the row above the image.
  void MoveTo(std::int64_t x, std::int64_t row) {
    Require(row < header_.size.cy || (row == header_.size.cy && x == 0), "run-length codes past the end of the image");
    Require(x <= header_.size.cx, "run-length codes past the end of a row");
    x_ = x;
    row_ = row;
  }

  /// Stores the `n`th pixel of a run from the byte that holds it.
  void Put(std::uint8_t packed, int n) {
    const int index = header_.bit_count == 8 || n % 2 == 1 ? packed : packed >> 4;
    Require(row_ < header_.size.cy, "run-length codes past the end of the image");
    Require(x_ < header_.size.cx, "run-length codes past the end of a row");
    StoreIndex(StoredRow(image_, header_, static_cast<int>(row_)), static_cast<int>(x_), header_.bit_count, index);
    ++x_;
  }

  /// Literal pixels are padded to whole words.
  void CopyLiterals(TStream& codes, int count) {
    const int per_byte = 8 / header_.bit_count;
    TPair word{};
    for (int i = 0; i < count; ++i) {
      if (i % (2 * per_byte) == 0) word = Read<TPair>(codes, "run-length codes");
      Put(word[i / per_byte % 2], i);
    }
  }

  const TDibHeader& header_;
  TBitmapImage& image_;
  std::int64_t x_ = 0;
  std::int64_t row_ = 0;
};

TImagePtr ReadRunLengthCoded(TStream& stream, const TDibHeader& header, TBitmapFormat format) {
  // Runs pack at most 128 pixels into a byte. Skipping packs more, which is believed of a modest picture only.
  constexpr std::int64_t kMostPixelsPerByte = 128;
  constexpr std::int64_t kModestPixelCount = 2048 * 2048;

  const std::int64_t size = header.coded_size != 0 ? header.coded_size : stream.Remaining();
  Require(size <= stream.Remaining(), "%d bytes of run-length codes where the file holds %d", size, stream.Remaining());
  Require(std::int64_t{header.size.cx} * header.size.cy <= std::max(size * kMostPixelsPerByte, kModestPixelCount),
          "a size of %d x %d from %d bytes of run-length codes", header.size.cx, header.size.cy, size);

  TMemoryStream codes(stream.ReadBytes(size));
  auto image = std::make_shared<TBitmapImage>(header.size, std::move(format));
  TRunLengthDecoder(header, *image).Decode(codes);
  return image;
}

TImagePtr ReadDib(TStream& stream, std::int64_t bits_position) {
  const TDibHeader header = ReadHeader(stream);
  const std::optional<TPixelFormat> native = NativeFormat(header);
  TBitmapFormat format{native.value_or(TPixelFormat::pf32bit), true, ReadColors(stream, header, bits_position)};
  if (header.IsRunLengthCoded()) return ReadRunLengthCoded(stream, header, std::move(format));

  const std::int64_t pixel_bytes = header.Stride() * header.size.cy;
  Require(pixel_bytes <= stream.Remaining(), "%d bytes of pixels where the file holds %d", pixel_bytes,
          stream.Remaining());
  auto image = std::make_shared<TBitmapImage>(header.size, std::move(format));
  if (native) {
    ReadPlainRows(stream, header, *image);
  } else {
    ReadBitFieldRows(stream, header, *image);
  }
  // A stored mask has to come back as one: only a device bitmap takes its two colours from the DC that it is copied to.
  return image->Format().IsMonochrome() ? image->MaskOf(clWhite) : image;
}

}  // namespace

TImagePtr ReadBitmapFile(TStream& stream) {
  const std::int64_t start = stream.Position();
  const auto file =
      Read<BITMAPFILEHEADER>(stream, "file header");  // its bfSize is wrong in too many files to be of use
  Require(file.bfType == kSignature, "no signature \"BM\"");
  return ReadDib(stream, start + file.bfOffBits);
}

TImagePtr ReadPackedDib(TStream& stream) { return ReadDib(stream, 0); }

void WriteBitmapFile(TStream& stream, TBitmapImage& image) {
  using enum TPixelFormat;
  Expects(image.Size().cx > 0 && image.Size().cy > 0, "the image is not empty");
  if (!image.Format().is_dib) {
    return WriteBitmapFile(stream, *image.Converted(image.Format().IsMonochrome() ? pf1bit : pf24bit));
  }
  const TDibInfo info(image.Size(), image.Format());
  const std::span<const std::byte> bits = image.Bits();
  const auto bits_offset = static_cast<DWORD>(sizeof(BITMAPFILEHEADER) + info.ByteCount());
  stream.WriteValue<BITMAPFILEHEADER>({kSignature, bits_offset + info.header.biSizeImage, 0, 0, bits_offset});
  stream.WriteBuffer(&info, info.ByteCount());
  stream.WriteBuffer(bits.data(), bits.size());
}

}  // namespace vux
