#pragma once

// Pixel effects. Each reads `rect` of `source` and writes an area of that size at `at` in `target`, which may be the
// same bitmap. Pixels outside either bitmap are skipped. The target is converted to 24 bits a pixel, and its OnChange
// does not fire.

#include <vux/platform/graphics/Color.h>
#include <vux/platform/runtime/Exception.h>
#include <vux/platform/runtime/Types.h>

namespace vux {

class TBitmap;

struct EVUXWrongPixelFormat : Exception {
  using Exception::Exception;
};

void VUXBMPGrayScale(const TBitmap& source, const TRect& rect, TBitmap& target, TPoint at);

/// Turns the area upside down: about the horizontal axis.
void VUXBMPFlipHorizonzal(const TBitmap& source, const TRect& rect, TBitmap& target, TPoint at);

/// Mirrors left and right: about the vertical axis.
void VUXBMPFlipVertical(const TBitmap& source, const TRect& rect, TBitmap& target, TPoint at);

void VUXBMPInvert(const TBitmap& source, const TRect& rect, TBitmap& target, TPoint at);

/// Adds `value` to each channel, within 0 and 255.
void VUXBMPBrightness(const TBitmap& source, const TRect& rect, TBitmap& target, TPoint at, int value);

/// The same, but where the source has `except_color` the target is not written.
void VUXBmpBrightnessEC(const TBitmap& source, const TRect& rect, TBitmap& target, TPoint at, int value,
                        TColor except_color);

/// Mixes `rect` of `source1` with the area at `at2` in `source2`: an `alpha` of 1 gives the first, 0 the second. Unlike
/// the other effects it converts nothing, and raises EVUXWrongPixelFormat unless all three bitmaps have 24 bits.
void VUXBMPAlphaBlend(const TBitmap& source1, const TBitmap& source2, const TRect& rect, TPoint at2, TBitmap& target,
                      float alpha, TPoint target_at);

}  // namespace vux
