#include <vux/core/drawing/VUXDrawFlags.h>

#include <vux/core/application/VUXApplication.h>
#include <vux/core/sysinfo/VUXHardwareInfo.h>

namespace vux {

bool VUXUsesPalette(TVUXDrawFlags flags) {
  constexpr int kDeepestPaletteDisplay = 8;
  if (!flags.Contains(TVUXDrawFlag::dsfPalette)) return false;
  const TVUXApplication* application = FindVUXApplication();
  const bool is_automatic =
      application != nullptr && application->Options().Contains(TVUXApplicationOption::aoAutoRealizePalette);
  return !is_automatic || VUXSIColorDepth() > kDeepestPaletteDisplay;
}

void VUXRealizePalette(HDC dc, HPALETTE palette) {
  if (palette == nullptr) return;
  SelectPalette(dc, palette, FALSE);
  RealizePalette(dc);
}

}  // namespace vux
