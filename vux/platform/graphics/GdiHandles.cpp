/*
 * The constructors change the palette or clipping of a DC and keep what the destructors need to
 * undo it.
 */
#include <vux/platform/graphics/GdiHandles.h>

#include <vux/platform/graphics/Region.h>
#include <vux/platform/runtime/Exception.h>

namespace vux {

void RaiseOutOfGdiResources() { throw EOutOfResources("Out of system resources"); }

TPaletteSelection::TPaletteSelection(HDC dc, HPALETTE palette, bool background) : TDCScope(dc) {
  if (palette == nullptr) return;
  previous_ = SelectPalette(dc, palette, background);
  RealizePalette(dc);
}

TPaletteSelection::~TPaletteSelection() {
  if (previous_ != nullptr) SelectPalette(Get(), previous_, TRUE);
}

TSavedClip::TSavedClip(HDC dc) : TDCScope(dc), region_(EmptyRegion()) {
  const bool is_clipped = GetClipRgn(dc, region_.Get()) == 1;
  // An unclipped DC keeps a null region here, and with that SelectClipRgn in the destructor
  // removes all clipping again.
  if (!is_clipped) region_.Reset();
}

TSavedClip::TSavedClip(HDC dc, const TRect& rect) : TSavedClip(dc) {
  IntersectClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
}

TReplacedClip::TReplacedClip(HDC dc, const std::optional<TRect>& device_rect) : TDCScope(dc) {
  if (!device_rect) return;
  // SelectClipRgn works with a copy of the region, so this one can be deleted when the constructor
  // ends.
  const TRegionHandle region(CreateRectRgnIndirect(&*device_rect));
  replaced_ = region && SelectClipRgn(dc, region.Get()) != ERROR;
}

TReplacedClip::~TReplacedClip() {
  if (replaced_) SelectClipRgn(Get(), nullptr);
}

}  // namespace vux
