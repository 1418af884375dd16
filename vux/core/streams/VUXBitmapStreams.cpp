#include <vux/core/streams/VUXBitmapStreams.h>
#include <vux/core/streams/VUXStreamUtils.h>
#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/graphics/GdiHandles.h>
#include <vux/platform/runtime/MemoryStream.h>

#include <cstring>

namespace vux {
namespace {

constexpr int kMonochromeColors = 2;
constexpr int kMaxPaletteBits = 8;
constexpr int kTrueColorBits = 24;
constexpr WORD kBitmapFileMark = 'B' | 'M' << 8;

/// A BITMAPINFO with room for the largest colour table.
struct TDIBInfo {
  BITMAPINFOHEADER header;
  RGBQUAD colors[1 << kMaxPaletteBits];
};

int BitCount(HBITMAP bitmap, int colors) {
  if (colors == kMonochromeColors) return 1;
  if (colors == 16) return 4;
  if (colors == 256) return 8;
  BITMAP own{};
  GetObjectA(bitmap, sizeof own, &own);
  const int bits = own.bmPlanes * own.bmBitsPixel;
  return bits > kMaxPaletteBits ? kTrueColorBits : bits;
}

BITMAPINFOHEADER VUXInitBitmapInfoHeader(TSize size, int bit_count) {
  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = size.cx;
  header.biHeight = size.cy;
  header.biPlanes = 1;
  header.biBitCount = static_cast<WORD>(bit_count);
  header.biCompression = BI_RGB;
  header.biSizeImage = static_cast<DWORD>((std::int64_t{size.cx} * bit_count + 31) / 32 * 4 * size.cy);
  return header;
}

struct TDIBSizes {
  std::size_t info;  ///< The info header and the colour table.
  std::size_t pixels;
};

TDIBSizes VUXGetDIBSizes(const BITMAPINFOHEADER& header) {
  const std::size_t table = header.biBitCount > kMaxPaletteBits ? 0 : sizeof(RGBQUAD) << header.biBitCount;
  return {sizeof header + table, header.biSizeImage};
}

/// Fetches the pixels in the form that `header` describes, and returns the header with their colour table.
TDIBInfo VUXGetDIB(const TBitmap& bitmap, const BITMAPINFOHEADER& header, std::span<std::uint8_t> pixels) {
  const TClientDC dc(GetFocus());
  const TPaletteSelection palette(dc.Get(), bitmap.Palette());
  TDIBInfo info{.header = header, .colors = {}};
  if (GetDIBits(dc.Get(), bitmap.Handle(), 0, header.biHeight, pixels.data(), reinterpret_cast<BITMAPINFO*>(&info),
                DIB_RGB_COLORS) == 0) {
    throw Exception(SInvalidBitmap);
  }
  info.header = header;  // GetDIBits fills in fields that the format leaves 0.
  return info;
}

TBytes VUXBmpToDIBImage(const TBitmap& bitmap, int colors) {
  if (bitmap.Handle() == nullptr) throw Exception(SInvalidBitmap);
  const BITMAPINFOHEADER header = VUXInitBitmapInfoHeader(bitmap.Size(), BitCount(bitmap.Handle(), colors));
  const TDIBSizes sizes = VUXGetDIBSizes(header);

  BITMAPFILEHEADER file{};
  file.bfType = kBitmapFileMark;
  file.bfOffBits = static_cast<DWORD>(sizeof file + sizes.info);
  file.bfSize = static_cast<DWORD>(file.bfOffBits + sizes.pixels);

  // GDI wants the pixels aligned, which their place in the file is not.
  TBytes pixels(sizes.pixels);
  const TDIBInfo info = VUXGetDIB(bitmap, header, pixels);

  TBytes image(file.bfSize);
  std::memcpy(image.data(), &file, sizeof file);
  std::memcpy(image.data() + sizeof file, &info, sizes.info);
  std::memcpy(image.data() + file.bfOffBits, pixels.data(), pixels.size());
  return image;
}

void VUXWriteDIBImage(TStream& stream, const TBitmap& bitmap, int colors) {
  stream.WriteBytes(VUXBmpToDIBImage(bitmap, colors));
}

}  // namespace

void stWriteBitmap(TStream& stream, const TBitmap& bitmap, bool compressed, int colors) {
  stWriteSection(stream, compressed, [&](TStream& content) {
    if (colors == kOwnBitmapFormat) {
      bitmap.SaveToStream(content);
    } else if (compressed) {
      VUXBmpSaveDIBStream(content, bitmap, colors);
    } else {
      VUXWriteDIBImage(content, bitmap, colors);
    }
  });
}

void stReadBitmap(TStream& stream, TBitmap& bitmap, bool compressed) {
  TMemoryStream content(stReadSection(stream, compressed));
  bitmap.LoadFromStream(content);
}

void VUXBmpSaveDIBStream(TStream& stream, const TBitmap& bitmap, int colors) {
  VUXWriteDIBImage(stream, bitmap, bitmap.Monochrome() ? kMonochromeColors : colors);
  stream.SetPosition(0);
}

}  // namespace vux
