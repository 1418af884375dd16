/*
 * Turns colours into item texts, and item texts back into something to draw. The lists are built
 * from the named colours and from the slots of the dialog's custom colours, whose values are
 * looked up by CustomColorKey. For painting, an item is first split into colour and name; the
 * swatch is then drawn in that colour, and the caller learns where the name goes.
 */
#include <vux/editlist/pickers/VUXColorItems.h>

#include <vux/core/drawing/VUXFrames.h>
#include <vux/platform/graphics/Canvas.h>
#include <vux/platform/runtime/AnsiText.h>
#include <vux/platform/runtime/Text.h>
#include <vux/platform/stock/ColorDialog.h>

namespace vux {
namespace {

using enum TVUXColorCBOption;
using enum TVUXColorCBStyle;

constexpr int kStandardColorCount = 16;
constexpr int kRgbDigits = 6;
constexpr int kItemDigits = 8;

}  // namespace

std::vector<std::string> VUXListColorItems(TVUXColorCBOptions options, const TStrings& custom_colors) {
  std::vector<std::string> items;
  for (int place = 0; const TIdentEntry& entry : GetColorValues()) {
    // The place in the table alone decides the group, so entries that are left out count too.
    const TVUXColorCBOption group = place++ < kStandardColorCount ? coDefaultColors : coSystemColors;
    if (options.Contains(group) && entry.value != clNone) items.emplace_back(entry.name);
  }
  for (int slot = 0; options.Contains(coCustomColors) && slot < kCustomColorCount; ++slot) {
    const std::string value = custom_colors.Values(CustomColorKey(slot));
    // A value of FF00 becomes $0000FF00.
    if (!value.empty() && !SameText(value, kFreeCustomColor)) items.push_back("$" + PadLeft(value, kItemDigits, '0'));
  }
  return items;
}

std::vector<std::string> VUXValidCustomColors(const TStrings& source) {
  std::vector<std::string> lines;
  for (int slot = 0; slot < kCustomColorCount; ++slot) {
    std::string value = source.Values(CustomColorKey(slot));
    // 1A2B3C4D is cut to 1A2B3C, and only what is left has to be hexadecimal. The text of a free
    // slot stays whole, because VUXListColorItems compares all of it.
    if (!SameText(value, kFreeCustomColor)) value = value.substr(0, kRgbDigits);
    const bool is_hex = !value.empty() && value.find_first_not_of("0123456789ABCDEFabcdef") == std::string::npos;
    if (is_hex) lines.push_back(CustomColorKey(slot) + "=" + value);
  }
  return lines;
}

TVUXColorSwatch VUXColorSwatchOf(std::string_view item) {
  const auto color_of = [](std::string_view text) { return TryStringToColor(text).value_or(clBlack); };
  if (const std::size_t equals = item.find('='); equals != std::string_view::npos) {
    return {color_of(item.substr(equals + 1)), std::string(item.substr(0, equals))};
  }
  // The item clRed is shown as Red. The minimum keeps the cut inside an item that is just the
  // letter c.
  const std::size_t prefix = item.starts_with('c') ? std::min(item.size(), std::string_view("cl").size()) : 0;
  return {color_of(item), std::string(item.substr(prefix))};
}

std::optional<TPoint> VUXDrawColorSwatch(TCanvas& canvas, const TRect& rect, TColor color, TVUXColorCBStyle style) {
  constexpr int kInset = 2;
  constexpr int kLoneSwatchInset = 3;
  constexpr int kGap = 6;
  if (color == clNone) return std::nullopt;
  canvas.Pen().SetColor(clBlack);
  canvas.Pen().SetStyle(TPenStyle::psSolid);
  canvas.Brush().SetColor(color);
  canvas.Brush().SetStyle(TBrushStyle::bsSolid);

  // In a rect from (0, 0) to (100, 20) the swatch spans 4 to 28 across and 2 to 18 down, and the
  // name starts at (34, 2).
  TRect swatch(rect.left + 2 * kInset, rect.top + kInset, rect.left + 4 * kInset + rect.Height(), rect.bottom - kInset);
  std::optional<TPoint> name_at = TPoint(swatch.right + kGap, swatch.top);
  switch (style) {
    case csColor:
      canvas.Rectangle(rect.Inflated(-kLoneSwatchInset, -kLoneSwatchInset));
      name_at.reset();
      break;
    case csText:
      name_at = TPoint(rect.left + kInset, rect.top + kInset);
      break;
    case csColorText:
      canvas.Rectangle(swatch);
      break;
    case csColor3DText:
      canvas.FillRect(swatch);
      VUXDrawStdFrame(canvas, swatch, TVUXBorderStyle::lsSingleLowered);
      break;
  }
  canvas.Brush().SetStyle(TBrushStyle::bsClear);
  return name_at;
}

}  // namespace vux
