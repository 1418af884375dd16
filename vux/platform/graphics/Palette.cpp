/*
 * Converts between a list of colours and a GDI palette, in both directions and in entry order.
 */
#include <vux/platform/graphics/Palette.h>

#include <algorithm>
#include <bit>

namespace vux {

TPaletteHandle MakePalette(std::span<const TColor> colors, BYTE flags) {
  constexpr DWORD kVersion = 0x300;
  // The palette's count field has 16 bits, so colours past this number are dropped.
  constexpr std::size_t kMaxEntries = 0xFFFF;
  if (colors.empty()) return {};
  colors = colors.first(std::min(colors.size(), kMaxEntries));

  // A LOGPALETTE is a version and a count in four bytes, and then four bytes for each entry.
  std::vector<DWORD> data{static_cast<DWORD>(MAKELONG(kVersion, colors.size()))};
  // Two colours give a first element of 0x00020300, the count above the version, followed by two
  // entries.
  for (const TColor color : colors) {
    data.push_back(std::bit_cast<DWORD>(PALETTEENTRY{GetRValue(color), GetGValue(color), GetBValue(color), flags}));
  }
  return TPaletteHandle(GdiCheck(CreatePalette(reinterpret_cast<const LOGPALETTE*>(data.data()))));
}

std::vector<TColor> PaletteColors(HPALETTE palette) {
  // Without a buffer the call returns only the number of entries, which sizes the vector for the
  // second call.
  std::vector<PALETTEENTRY> entries(GetPaletteEntries(palette, 0, 0, nullptr));
  GetPaletteEntries(palette, 0, static_cast<UINT>(entries.size()), entries.data());
  std::vector<TColor> colors;
  for (const PALETTEENTRY& entry : entries) colors.push_back(RgbColor(entry.peRed, entry.peGreen, entry.peBlue));
  return colors;
}

}  // namespace vux
