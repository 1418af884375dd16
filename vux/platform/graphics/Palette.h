#pragma once

#include <vux/platform/graphics/Color.h>
#include <vux/platform/graphics/GdiHandles.h>

#include <span>
#include <vector>

namespace vux {

/// A logical palette of RGB colours, each entry with the PC_ flags `flags`. None for no colours.
TPaletteHandle MakePalette(std::span<const TColor> colors, BYTE flags = 0);

/// Empty for a null palette.
std::vector<TColor> PaletteColors(HPALETTE palette);

}  // namespace vux
