#include <vux/system/decorators/VUXBack.h>

#include <vux/platform/graphics/Canvas.h>

namespace vux {

bool TVUXBack::PaintClientArea(HDC dc) {
  if (PaintMode() != TVUXPaintMode::pcControl || IMLEmpty()) return Base::PaintClientArea(dc);
  using enum TVUXDrawFlag;
  TVUXDrawFlags flags{dsfTile};
  flags.Set(dsfPalette, VUXUsesPalette({dsfPalette}));
  TCanvas canvas(dc);
  ImageList()->ClipDraw(canvas, OwnerClientRect(), flags, {}, clBlack, ListIndex(), ImageIndex());
  return true;
}

}  // namespace vux
