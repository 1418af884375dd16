/*
 * Draws a component's icon in the middle of a cell, looking it up in the palette by class. Without
 * an entry or an icon name it draws two nested squares instead.
 */
#include <designer/ComponentIcon.h>

#include <designer/Theme.h>
#include <vux/platform/graphics/Artwork.h>
#include <vux/platform/graphics/Canvas.h>
#include <vux/platform/ide/ComponentPalette.h>

namespace vux::designer {
namespace {

// A 16 by 16 icon in a 32 by 32 cell starts 8 in from the left and top.
TRect Centered(TSize size, const TRect& cell) {
  return Bounds(cell.left + (cell.Width() - size.cx) / 2, cell.top + (cell.Height() - size.cy) / 2, size.cx, size.cy);
}

}  // namespace

void DrawComponentIcon(TCanvas& canvas, const TRect& cell, const TClassInfo& type) {
  const TPaletteEntry* entry = FindPaletteEntry(type);
  if (entry == nullptr || entry->icon.empty()) {
    const TRect tile = Centered({16, 16}, cell);
    canvas.FillRect(tile, kAccentColor);
    canvas.FillRect(tile.Inflated(-4, -4), kHighlightColor);
    return;
  }
  TBitmap icon = LoadArtwork(entry->icon);
  icon.SetTransparent(true);
  const TRect place = Centered(icon.Size(), cell);
  canvas.Draw(place.left, place.top, icon);
}

}  // namespace vux::designer
