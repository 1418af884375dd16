#pragma once

// Which fonts the screen and the printer have, and in which sizes. A printer that is missing is passed over.

#include <vux/platform/runtime/Enum.h>

#include <string>
#include <string_view>
#include <vector>

namespace vux {

/// foDisplayFont shows each name in its own font, and foDisplaySelectedFont also that in a closed combo box.
VUX_ENUM(TVUXFontCBOption, foPrinterFonts, foScreenFonts, foTrueTypeOnly, foDisplayFont, foDisplaySymbol,
         foDisplaySelectedFont);
using TVUXFontCBOptions = TSet<TVUXFontCBOption>;

struct TVUXFontFace {
  std::string name;
  unsigned type;  ///< the ..._FONTTYPE bits
};

/// The faces that the options ask for, each once, in the system's order.
std::vector<TVUXFontFace> VUXListFontFaces(TVUXFontCBOptions options);

struct TVUXFontSizes {
  /// Points, in the order in which the system names them: the usual ones for a scalable font, none for an unknown one.
  std::vector<int> sizes;
  bool is_scalable = false;

  /// The size that the font has and is closest to `size`, the first of two; `size` itself if the font is unknown.
  int GetNearestValue(int size) const;
};

TVUXFontSizes VUXListFontSizes(std::string_view face);

}  // namespace vux
