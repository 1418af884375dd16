/*
 * Keeps a picture in a GDI bitmap, either a DIB whose bytes are reached directly or a device
 * bitmap, and copies it into other sizes and formats. Copies to a format without a colour table
 * are blits between the DCs of the two images. Copies to one with a table pass through a 32-bit
 * DIB, whose pixels are then matched to the table here. The DC and the palette are made on first
 * use, and giving out the bitmap drops the DC. DIB rows lie bottom first, which the header, the
 * row lookup and the matching loop all rely on.
 */
#include <vux/platform/graphics/BitmapImage.h>

#include <vux/platform/graphics/Canvas.h>
#include <vux/platform/graphics/Palette.h>

#include <algorithm>
#include <unordered_map>

namespace vux {
namespace {

using TColors = std::vector<TColor>;

constexpr std::int64_t kMaxBytes = INT32_MAX;
constexpr DWORD kFields565[] = {0xF800, 0x07E0, 0x001F};

/// Black and white; the 16 standard colours; or those, a cube of 6 x 6 x 6 colours and a ramp of greys.
TColors StandardColors(int bit_count) {
  if (bit_count == 1) return {clBlack, clWhite};
  TColors colors{clBlack,  clMaroon, clGreen, clOlive,  clNavy, clPurple,  clTeal, clGray,
                 clSilver, clRed,    clLime,  clYellow, clBlue, clFuchsia, clAqua, clWhite};
  if (bit_count == 4) return colors;

  constexpr int kLevels = 6;
  constexpr int kLevelStep = 255 / (kLevels - 1);
  // Red varies fastest: i = 215 gives level 5 three times, 5 * 51 = 255, which is white. The cube
  // repeats some of the 16 colours, black among them, so entries of the table are not unique.
  for (int i = 0; i < kLevels * kLevels * kLevels; ++i) {
    colors.push_back(
        RgbColor(i % kLevels * kLevelStep, i / kLevels % kLevels * kLevelStep, i / (kLevels * kLevels) * kLevelStep));
  }
  constexpr int kGreyStep = 10;
  // 16 + 216 entries leave 24 for the greys, which run from 10 to 240.
  for (int grey = kGreyStep; colors.size() < 256; grey += kGreyStep) colors.push_back(RgbColor(grey, grey, grey));
  return colors;
}

/// The colours that occur, sorted; nothing if there are more than `limit`.
std::optional<TColors> DistinctColors(std::span<const TPixel32> pixels, std::size_t limit) {
  TColors colors;
  TColor last = clNone;
  for (const TPixel32& pixel : pixels) {
    // Neighbouring pixels are often alike, so a repeat of the last colour skips the search.
    if (!StoreIfChanged(last, pixel.Color())) continue;
    const auto place = std::ranges::lower_bound(colors, last);
    if (place != colors.end() && *place == last) continue;
    // Tested only once the colour is known to be new, so a picture with exactly `limit` colours
    // still succeeds.
    if (colors.size() == limit) return std::nullopt;
    colors.insert(place, last);
  }
  return colors;
}

/// Puts the colours that `table` lacks in the places of those that are not needed.
void MakeRoomFor(TColors needed, TColors& table) {
  std::vector<TColor*> spare;
  for (TColor& entry : table) {
    // A match is erased from `needed`, so a second entry of the same colour counts as spare.
    if (std::erase(needed, entry) == 0) spare.push_back(&entry);
  }
  for (const TColor color : needed) {
    *spare.back() = color;
    // Places are taken from the end, so the greys of a 256-colour table go first and the 16
    // standard colours last.
    spare.pop_back();
  }
}

// Squared distance in RGB; among equally near entries the lowest index wins.
int NearestIndex(const TColors& table, TColor color) {
  const auto distance = [color](TColor entry) {
    const int red = RedOf(entry) - RedOf(color);
    const int green = GreenOf(entry) - GreenOf(color);
    const int blue = BlueOf(entry) - BlueOf(color);
    return red * red + green * green + blue * blue;
  };
  return static_cast<int>(std::ranges::min_element(table, {}, distance) - table.begin());
}

}  // namespace

TBitmapFormat TBitmapFormat::Of(TPixelFormat pixels) {
  TBitmapFormat format{.pixels = pixels, .is_dib = pixels != TPixelFormat::pfDevice};
  if (format.IsIndexed()) format.colors = StandardColors(format.BitCount());
  return format;
}

int TBitmapFormat::BitCount() const {
  static constexpr int kBitCounts[kEnumCount<TPixelFormat>] = {0, 1, 4, 8, 16, 16, 24, 32};
  return kBitCounts[Ord(pixels)];
}

// A DIB counts only if its table is black, then white. With other colours, or these two swapped,
// it is an ordinary two-colour picture.
bool TBitmapFormat::IsMonochrome() const {
  return pixels == TPixelFormat::pf1bit && (!is_dib || colors == StandardColors(1));
}

void StoreIndex(std::span<std::byte> row, int x, int bit_count, int index) {
  const int per_byte = 8 / bit_count;
  // The leftmost pixel has the highest bits: at 4 bits, x = 2 gives shift 4 and x = 3 gives shift
  // 0, both in byte 1.
  const int shift = (per_byte - 1 - x % per_byte) * bit_count;
  const auto mask = static_cast<std::byte>(((1 << bit_count) - 1) << shift);
  std::byte& cell = row[x / per_byte];
  cell = (cell & ~mask) | (static_cast<std::byte>(index << shift) & mask);
}

TDibInfo::TDibInfo(TSize size, const TBitmapFormat& format) {
  header.biSize = sizeof header;
  header.biWidth = size.cx;
  // A positive height means that the bottom row comes first, as Row assumes.
  header.biHeight = size.cy;
  header.biPlanes = 1;
  header.biBitCount = static_cast<WORD>(format.BitCount());
  header.biSizeImage = static_cast<DWORD>(DibStride(size.cx, format.BitCount()) * size.cy);
  // Without masks, 16 bits would be taken as 5-5-5, which is what pf15bit relies on.
  if (format.pixels == TPixelFormat::pf16bit) {
    header.biCompression = BI_BITFIELDS;
    std::ranges::copy(kFields565, table);
  } else if (format.IsIndexed()) {
    header.biClrUsed = static_cast<DWORD>(format.colors.size());
    std::ranges::transform(format.colors, table,
                           [](TColor color) { return std::bit_cast<DWORD>(TPixel32::FromRGB(color)); });
  }
}

std::size_t TDibInfo::ByteCount() const {
  return sizeof header + (header.biCompression == BI_BITFIELDS ? sizeof kFields565 : header.biClrUsed * sizeof(DWORD));
}

TBitmapImage::TBitmapImage(TSize size, TBitmapFormat format) : size_(size), format_(std::move(format)) {
  // Also keeps a height of 0 from the division below.
  if (Rect().IsEmpty()) return;
  // BitCount is 0 for pfDevice, which would let any size pass, so 32 bits are assumed.
  const int bit_count = format_.pixels == TPixelFormat::pfDevice ? 32 : format_.BitCount();
  if (DibStride(size.cx, bit_count) > kMaxBytes / size.cy) RaiseOutOfGdiResources();

  if (format_.is_dib) {
    void* bits = nullptr;
    bitmap_.Reset(
        GdiCheck(CreateDIBSection(nullptr, TDibInfo(size, format_).Get(), DIB_RGB_COLORS, &bits, nullptr, 0)));
    bits_ = static_cast<std::byte*>(bits);
  } else if (format_.pixels == TPixelFormat::pf1bit) {
    bitmap_.Reset(GdiCheck(CreateBitmap(size.cx, size.cy, 1, 1, nullptr)));
  } else {
    // Taken from the screen, since a new memory DC has a monochrome bitmap selected and would
    // yield another such.
    bitmap_.Reset(GdiCheck(CreateCompatibleBitmap(TScreenDC().Get(), size.cx, size.cy)));
  }
}

HDC TBitmapImage::DC() {
  if (!dc_) {
    dc_ = TMemoryDC();
    if (bitmap_) {
      SelectObject(dc_.Get(), bitmap_.Get());
      if (!format_.is_dib && Palette() != nullptr) SelectPalette(dc_.Get(), Palette(), TRUE);
    } else {
      IntersectClipRect(dc_.Get(), 0, 0, 0, 0);  // hides the one pixel that every memory DC comes with
    }
  }
  return dc_.Get();
}

// GDI allows a bitmap in one DC at a time, so ours is deleted to let the caller select it. The
// next call of DC makes a new one, without earlier drawing settings.
HBITMAP TBitmapImage::Handle() {
  dc_.Reset();
  return bitmap_.Get();
}

TBitmapHandle TBitmapImage::TakeHandle() {
  dc_.Reset();
  // The memory behind `bits_` goes with the handle; with no size left, Bits returns an empty span.
  size_ = {};
  return std::move(bitmap_);
}

HPALETTE TBitmapImage::Palette() {
  if (!palette_) palette_ = MakePalette(format_.colors);
  return palette_.Get();
}

std::span<std::byte> TBitmapImage::Bits() {
  // GDI batches its drawing, so the bytes may lag behind the calls already made.
  GdiFlush();
  return {bits_, static_cast<std::size_t>(Stride() * size_.cy)};
}

std::span<std::byte> TBitmapImage::Row(int y) {
  return {bits_ + (size_.cy - 1 - y) * Stride(), static_cast<std::size_t>(Stride())};
}

// Only for a 32-bit DIB, whose rows need no padding, so that the pixels follow each other without
// gaps.
std::span<const TPixel32> TBitmapImage::Pixels32() {
  const std::span<std::byte> bits = Bits();
  return {reinterpret_cast<const TPixel32*>(bits.data()), bits.size() / sizeof(TPixel32)};
}

void TBitmapImage::CopyTo(TBitmapImage& target) {
  const TRect common = Rect().Intersection(target.Rect());
  if (common.IsEmpty()) return;
  const TSavedDC saved(DC());  // whoever draws on the bitmap may have moved its origin
  SetWindowOrgEx(DC(), 0, 0, nullptr);
  SetViewportOrgEx(DC(), 0, 0, nullptr);
  Blit(target.DC(), common, DC(), common);
}

TBitmapImage::TPtr TBitmapImage::Resized(TSize size, COLORREF fill) {
  auto copy = std::make_shared<TBitmapImage>(size, format_);
  if (copy->Rect().IsEmpty()) return copy;
  // Needed only if the copy is larger in some direction; otherwise CopyTo covers it all.
  if (size.cx > size_.cx || size.cy > size_.cy) FillSolid(copy->DC(), copy->Rect(), fill);
  CopyTo(*copy);
  return copy;
}

TBitmapImage::TPtr TBitmapImage::Converted(TBitmapFormat format) {
  if (format.IsIndexed()) return Converted(TPixelFormat::pf32bit)->Quantized(std::move(format));
  auto copy = std::make_shared<TBitmapImage>(size_, std::move(format));
  CopyTo(*copy);
  return copy;
}

TBitmapImage::TPtr TBitmapImage::Converted(TPixelFormat pixels) {
  TBitmapFormat format = TBitmapFormat::Of(pixels);
  if (!format.IsIndexed()) return Converted(std::move(format));

  const TPtr wide = Converted(TPixelFormat::pf32bit);
  // A picture all in red, converted to pf1bit, gets the table black, red. With too many colours
  // the standard table stays and pixels take its nearest entries.
  if (auto colors = DistinctColors(wide->Pixels32(), format.colors.size()))
    MakeRoomFor(std::move(*colors), format.colors);
  return wide->Quantized(std::move(format));
}

// GDI's own mapping to a colour table may look at only the upper bits of each channel.
TBitmapImage::TPtr TBitmapImage::Quantized(TBitmapFormat format) {
  auto copy = std::make_shared<TBitmapImage>(size_, std::move(format));
  if (Rect().IsEmpty()) return copy;

  const int bit_count = copy->format_.BitCount();
  const TPixel32* pixel = Pixels32().data();
  // Remembers the index found for each colour, so that the table is searched once per colour and
  // not once per pixel.
  std::unordered_map<TColor, int> known;
  // Goes upwards in step with `pixel`, which starts at the bottom row.
  for (int y = size_.cy - 1; y >= 0; --y) {
    const std::span<std::byte> row = copy->Row(y);
    for (int x = 0; x < size_.cx; ++x, ++pixel) {
      const auto [entry, is_new] = known.try_emplace(pixel->Color());
      if (is_new) entry->second = NearestIndex(copy->format_.colors, entry->first);
      StoreIndex(row, x, bit_count, entry->second);
    }
  }
  return copy;
}

TBitmapImage::TPtr TBitmapImage::MaskOf(COLORREF key) {
  using enum TPixelFormat;
  // GDI compares with the background colour after rounding that to the source's format.
  if (!IsOneOf(format_.pixels, pfDevice, pf24bit, pf32bit)) return Converted(pf24bit)->MaskOf(key);

  auto mask = std::make_shared<TBitmapImage>(size_, TBitmapFormat::DeviceMonochrome());
  // No pixel is to match, so the mask is black throughout.
  if (key == clNone) {
    FillSolid(mask->DC(), Rect(), clBlack);
    return mask;
  }
  // In a blit from colour to monochrome, GDI turns pixels of the source DC's background colour
  // white and the others black.
  const TDCColors colors(DC(), clBlack, key);
  CopyTo(*mask);
  return mask;
}

}  // namespace vux
