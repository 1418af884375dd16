#pragma once

#include <vux/platform/graphics/Color.h>
#include <vux/platform/runtime/Enum.h>
#include <vux/platform/runtime/Types.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace vux {

/// pfDevice is whatever the screen uses; the others are device-independent.
VUX_ENUM(TPixelFormat, pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit);

/// A pixel as a 24-bit bitmap stores it.
struct TPixel24 {
  static constexpr TPixelFormat kFormat = TPixelFormat::pf24bit;

  std::uint8_t blue;
  std::uint8_t green;
  std::uint8_t red;

  static constexpr TPixel24 FromRGB(COLORREF rgb) {
    return {static_cast<std::uint8_t>(BlueOf(rgb)), static_cast<std::uint8_t>(GreenOf(rgb)),
            static_cast<std::uint8_t>(RedOf(rgb))};
  }
  constexpr TColor Color() const { return RgbColor(red, green, blue); }
  constexpr bool operator==(const TPixel24&) const = default;
};

/// A pixel as a 32-bit bitmap stores it. Drawing ignores `alpha`.
struct TPixel32 {
  static constexpr TPixelFormat kFormat = TPixelFormat::pf32bit;

  std::uint8_t blue;
  std::uint8_t green;
  std::uint8_t red;
  std::uint8_t alpha;

  static constexpr TPixel32 FromRGB(COLORREF rgb) {
    const TPixel24 pixel = TPixel24::FromRGB(rgb);
    return {pixel.blue, pixel.green, pixel.red, 0};
  }
  constexpr TColor Color() const { return RgbColor(red, green, blue); }
  constexpr bool operator==(const TPixel32&) const = default;
};

/// A view of a bitmap's pixels, top row first: `rows[y][x]`. It lasts until the bitmap is resized, converted,
/// assigned or freed.
template <class Pixel>
class TPixelRows {
 public:
  TPixelRows() = default;
  TPixelRows(std::byte* top_row, std::ptrdiff_t stride, TSize size, std::shared_ptr<const void> converted = {})
      : top_row_(top_row), stride_(stride), size_(size), converted_(std::move(converted)) {}

  int Width() const { return size_.cx; }
  int Height() const { return size_.cy; }
  TRect Rect() const { return {{}, size_}; }

  /// `y` is not checked.
  std::span<Pixel> operator[](int y) const {
    return {reinterpret_cast<Pixel*>(top_row_ + y * stride_), static_cast<std::size_t>(size_.cx)};
  }

 private:
  std::byte* top_row_ = nullptr;
  std::ptrdiff_t stride_ = 0;
  TSize size_;
  std::shared_ptr<const void> converted_;  ///< Owns the pixels where they are a copy in another format.
};

}  // namespace vux
