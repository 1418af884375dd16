#pragma once

// The inside of TBitmap; not for use elsewhere.

#include <vux/platform/graphics/GdiHandles.h>
#include <vux/platform/graphics/Pixels.h>

#include <memory>
#include <vector>

namespace vux {

/// How a bitmap stores its pixels.
struct TBitmapFormat {
  TPixelFormat pixels = TPixelFormat::pfDevice;
  bool is_dib = false;           ///< False goes with pfDevice and with pf1bit, which is then GDI's monochrome.
  std::vector<TColor> colors{};  ///< The colour table, or the palette of a bitmap that needs no table.

  /// With the standard colours where the format has a table.
  static TBitmapFormat Of(TPixelFormat pixels);
  static TBitmapFormat DeviceMonochrome() { return {.pixels = TPixelFormat::pf1bit}; }

  /// 0 for pfDevice.
  int BitCount() const;
  bool IsIndexed() const { return is_dib && BitCount() <= 8; }
  bool IsMonochrome() const;
};

/// The bytes of one row of a device-independent bitmap.
constexpr std::int64_t DibStride(int width, int bit_count) { return (std::int64_t{width} * bit_count + 31) / 32 * 4; }

/// Sets pixel `x` of a row of 1, 4 or 8 bits a pixel.
void StoreIndex(std::span<std::byte> row, int x, int bit_count, int index);

/// A BITMAPINFO with room for any colour table.
struct TDibInfo {
  TDibInfo(TSize size, const TBitmapFormat& format);

  BITMAPINFO* Get() { return reinterpret_cast<BITMAPINFO*>(this); }

  /// Of the header with its colour table or bit fields.
  std::size_t ByteCount() const;

  BITMAPINFOHEADER header{};
  DWORD table[256]{};
};

/// A GDI bitmap of a fixed size and format, with the DC that it is drawn on and read through.
class TBitmapImage {
 public:
  using TPtr = std::shared_ptr<TBitmapImage>;

  /// Leaves the pixels of a device bitmap undefined and those of a DIB zero. An empty size takes no GDI bitmap.
  TBitmapImage(TSize size, TBitmapFormat format);

  TSize Size() const { return size_; }
  TRect Rect() const { return {{}, size_}; }
  const TBitmapFormat& Format() const { return format_; }

  /// A DC with the bitmap selected. It lasts until Handle is called.
  HDC DC();
  /// The bitmap, selected into no DC.
  HBITMAP Handle();
  TBitmapHandle TakeHandle();
  HPALETTE Palette();

  /// Of a DIB: all rows, the bottom one first, after what GDI may still have to draw.
  std::span<std::byte> Bits();
  std::ptrdiff_t Stride() const { return static_cast<std::ptrdiff_t>(DibStride(size_.cx, format_.BitCount())); }
  /// Of a DIB, counted from the top. Does not wait for GDI.
  std::span<std::byte> Row(int y);

  /// A copy that is cut, or extended with `fill`.
  TPtr Resized(TSize size, COLORREF fill);
  TPtr Clone() { return Resized(size_, 0); }

  /// A copy in another format, with the nearest colours that it has.
  TPtr Converted(TBitmapFormat format);
  /// The same, with a colour table that holds the picture's own colours if they are few enough.
  TPtr Converted(TPixelFormat pixels);

  /// A monochrome copy that is white where this one has the colour `key`, and black elsewhere.
  TPtr MaskOf(COLORREF key);

 private:
  void CopyTo(TBitmapImage& target);
  TPtr Quantized(TBitmapFormat format);
  std::span<const TPixel32> Pixels32();

  TSize size_;
  TBitmapFormat format_;
  std::byte* bits_ = nullptr;
  TBitmapHandle bitmap_;
  TPaletteHandle palette_;
  THandle<HDC, DeleteDC> dc_;  // last, since a bitmap cannot be deleted while it is selected
};

}  // namespace vux
