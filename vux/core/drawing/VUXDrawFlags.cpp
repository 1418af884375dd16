#include <vux/core/drawing/VUXDrawFlags.h>

namespace vux {

bool VUXUsesPalette(TVUXDrawFlags flags) {
  if (!flags.Contains(TVUXDrawFlag::dsfPalette)) return false;
  return true;
}

void VUXRealizePalette(HDC dc, HPALETTE palette) {
  if (palette == nullptr) return;
  SelectPalette(dc, palette, FALSE);
  RealizePalette(dc);
}

}  // namespace vux
