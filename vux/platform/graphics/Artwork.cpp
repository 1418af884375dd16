/*
 * Turns XPM text into pixels in three steps: the four numbers of the header, the colour lines as a
 * table from symbol to pixel, and one line of symbols for each row. The checks go through Require,
 * so malformed text raises an exception before a bitmap is returned.
 */
#include <vux/platform/graphics/Artwork.h>

#include <vux/platform/runtime/Exception.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <string_view>

namespace vux {
namespace {

using TColorTable = std::map<char, TPixel24>;

void Require(bool condition) {
  if (!condition) throw EInvalidGraphic("Invalid artwork");
}

// Also cuts the number off the front of the text, so repeated calls walk along the header: "16 8 2
// 1" yields 16 and leaves " 8 2 1". Text with nothing but spaces is refused.
std::size_t TakeNumber(std::string_view& text, int base = 10) {
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  std::size_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
  Require(error == std::errc());
  text.remove_prefix(end - text.data());
  return number;
}

TColorTable ReadColors(std::span<const char* const> lines) {
  constexpr std::string_view kColorKey = "c #";
  constexpr std::size_t kHexDigits = 6;
  TColorTable colors;
  for (const std::string_view line : lines) {
    // The search skips the first character, the symbol, which may itself be a c. An empty line
    // finds nothing and is refused.
    const std::size_t key = line.find(kColorKey, 1);
    Require(key != std::string_view::npos && line.size() == key + kColorKey.size() + kHexDigits);
    std::string_view digits = line.substr(key + kColorKey.size());
    const std::size_t rgb = TakeNumber(digits, 16);
    // Each cast keeps the low byte: FF8000 gives blue 0, green 128 and red 255.
    colors[line.front()] = {.blue = static_cast<std::uint8_t>(rgb),
                            .green = static_cast<std::uint8_t>(rgb >> 8),
                            .red = static_cast<std::uint8_t>(rgb >> 16)};
  }
  return colors;
}

void ReadRow(std::string_view line, const TColorTable& colors, std::span<TPixel24> row) {
  // The transform writes one pixel for each character, so a longer line would run past the row.
  Require(line.size() == row.size());
  std::ranges::transform(line, row.begin(), [&](char symbol) {
    const auto color = colors.find(symbol);
    Require(color != colors.end());
    return color->second;
  });
}

}  // namespace

TBitmap LoadArtwork(std::span<const char* const> xpm) {
  Require(!xpm.empty());
  std::string_view header = xpm.front();
  const std::size_t width = TakeNumber(header);
  const std::size_t height = TakeNumber(header);
  const std::size_t color_count = TakeNumber(header);
  const std::size_t characters_per_pixel = TakeNumber(header);
  // This count keeps the slices below within the array: 2 colours and 8 rows need exactly 11
  // lines.
  Require(characters_per_pixel == 1 && xpm.size() == 1 + color_count + height);

  const TColorTable colors = ReadColors(xpm.subspan(1, color_count));
  const auto lines = xpm.last(height);
  TBitmap bitmap(static_cast<int>(width), static_cast<int>(height), TPixelFormat::pf24bit);
  const auto rows = bitmap.Rows<TPixel24>();
  for (int y = 0; y < rows.Height(); ++y) ReadRow(lines[y], colors, rows[y]);
  return bitmap;
}

}  // namespace vux
