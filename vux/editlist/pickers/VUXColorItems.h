#pragma once

// The items of the colour pickers: a colour's name, "$" and eight hexadecimal digits, or a line Name=Value.

#include <vux/platform/graphics/Color.h>
#include <vux/platform/runtime/Enum.h>
#include <vux/platform/runtime/Types.h>

#include <vector>

namespace vux {

class TCanvas;
class TStrings;

/// coDefaultColors lists the 16 standard colours and coSystemColors all other named ones. coAllowAnyColor adds a colour
/// that is selected and missing. coAllowDialog opens the colour dialog on a right click.
VUX_ENUM(TVUXColorCBOption, coDefaultColors, coSystemColors, coCustomColors, coAllowAnyColor, coAllowDialog);
using TVUXColorCBOptions = TSet<TVUXColorCBOption>;

/// Whether an item shows a swatch, a name or both; the last has a sunken swatch.
VUX_ENUM(TVUXColorCBStyle, csColor, csText, csColorText, csColor3DText);

/// The answer for an item that names no colour.
inline constexpr TColor kUnknownColor = ToColor(-1);

/// The items that the options ask for. `custom_colors` are those of the colour dialog.
std::vector<std::string> VUXListColorItems(TVUXColorCBOptions options, const TStrings& custom_colors);

/// Those lines of `source` that are well-formed custom colours of the colour dialog.
std::vector<std::string> VUXValidCustomColors(const TStrings& source);

/// How an item looks.
struct TVUXColorSwatch {
  TColor color;  ///< black where the item is unreadable
  std::string name;
};

TVUXColorSwatch VUXColorSwatchOf(std::string_view item);

/// Draws the swatch that the style asks for, leaves the brush clear, and returns where the name goes, if one does.
std::optional<TPoint> VUXDrawColorSwatch(TCanvas& canvas, const TRect& rect, TColor color, TVUXColorCBStyle style);

}  // namespace vux
