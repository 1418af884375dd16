#pragma once

// Preparing bitmaps: masks, the looks of inactive glyphs, and plain ones.

#include <vux/platform/graphics/Color.h>
#include <vux/platform/runtime/Types.h>

namespace vux {

class TBitmap;
class TCanvas;
class TIcon;

/// Makes the pair that dsfMask draws from `rect` of a canvas: `mask` is monochrome and white for the transparent
/// colour, and `image` is black there. Either may be the bitmap that is read.
void VUXBmpCreateMasksExt(const TCanvas& canvas, const TRect& rect, TBitmap& mask, TBitmap& image,
                          TColor transparent_color);
void VUXBmpCreateMasks(const TBitmap& source, TBitmap& mask, TBitmap& image, TColor transparent_color);

/// Makes `target` a relief of `source` in white, the two button edge colours and black. Pixels of the colour of the
/// top left one are background and stay.
void VUXBmpCreateGrayscale(TBitmap& target, const TBitmap& source);

/// Fills `target` with the transparent colour of `source`, and engraves the pure black pixels of `source` at (x, y).
/// A picture without black ink leaves nothing but the fill.
void VUXBmpDrawDisabledState(TBitmap& target, const TBitmap& source, int x, int y);

/// Gives the bitmap the size of `rect` and fills it. Does nothing for an empty rectangle.
void VUXBmpCreateFromRect(TBitmap& bitmap, const TRect& rect, TColor color);

void VUXCopyBmpSize(const TBitmap& source, TBitmap& target);

/// Makes the bitmap a picture of the icon on `back_color`.
void VUXIcon2Bitmap(TBitmap& bitmap, const TIcon& icon, TColor back_color);

/// Makes the bitmap a copy of `rect` of the screen. Does nothing for an empty rectangle.
void VUXBmpFromDesktop(TBitmap& bitmap, const TRect& rect);

}  // namespace vux
