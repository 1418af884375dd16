#pragma once

// Drawing bitmaps: in their own size, centred, stretched or tiled, and opaque, transparent or through a mask.

#include <vux/core/drawing/VUXDrawFlags.h>
#include <vux/platform/graphics/Color.h>

#include <variant>

namespace vux {

class TBitmap;
class TCanvas;

/// What two of the flags need besides the source: the bitmap for dsfBrushCopy, the mask's canvas for dsfMask. Without
/// it the flag is ignored.
using TVUXBmpExtra = std::variant<std::monostate, const TBitmap*, const TCanvas*>;

/// Where VUXBmpDrawExt puts a picture of `size`; for tiles, the first of them. Empty if nothing would be drawn.
TRect VUXBmpPlacement(const TRect& rect, TSize size, TVUXDrawFlags flags);

/// Draws `source_rect` of `source` into `rect` as the flags say, without clipping; an opaque picture is copied with
/// the canvas's CopyMode. Returns the area covered: `rect` for tiles and for a picture without size, and nothing for
/// an empty `rect`. `palette` is that of the source.
TRect VUXBmpDrawExt(TCanvas& canvas, const TRect& rect, const TCanvas& source, const TRect& source_rect,
                    TVUXDrawFlags flags, TColor transparent_color = clBlack, HPALETTE palette = nullptr,
                    TVUXBmpExtra extra = {});

/// The same for a whole bitmap; also follows dsfPalette.
TRect VUXBmpDraw(TCanvas& canvas, const TRect& rect, const TBitmap& bitmap, TVUXDrawFlags flags,
                 TColor transparent_color = clBlack);

void VUXBmpStretchDraw(TCanvas& canvas, const TRect& rect, const TBitmap& bitmap);

/// These two also follow dsfClip (see VUXClipRectFor), after which the canvas has no clipping region.
void VUXBmpClipDrawExt(TCanvas& canvas, const TRect& rect, const TCanvas& source, const TRect& source_rect,
                       TVUXDrawFlags flags, TPoint clip_offset, TColor transparent_color = clBlack,
                       TVUXBmpExtra extra = {});
void VUXBmpClipDraw(TCanvas& canvas, const TRect& rect, const TBitmap& bitmap, TVUXDrawFlags flags, TPoint clip_offset,
                    TColor transparent_color = clBlack);

/// Lays `source` over `target`, and draws the result into `rect`, each without its transparent colour. Afterwards
/// `source` holds its own mask.
void VUXMaskBmpDraw(TCanvas& canvas, const TRect& rect, TBitmap& source, TBitmap& target, TColor source_transparent,
                    TColor target_transparent);

/// Combines `rect` by AND with the repeated pattern. A monochrome one takes the DC's text and background colours.
void VUXFillPattern(HDC dc, const TRect& rect, const TBitmap& pattern);

/// Tiles exactly `rect`, with the bitmap's pixel `offset` at its top left. A negative offset draws nothing.
void VUXFillTexture(HDC dc, const TRect& rect, const TBitmap& bitmap, TPoint offset);

}  // namespace vux
