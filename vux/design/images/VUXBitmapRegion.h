#pragma once

#include <vux/platform/graphics/GdiHandles.h>
#include <vux/platform/graphics/Pixels.h>

#include <functional>
#include <span>

// The window region of a bitmap, made of its pixels that are not of a transparent colour, and the outline that a
// border style paints round such a region.

namespace vux {

/// The styles of an outline, in the order in which the region editor lists them.
VUX_ENUM(TVUXRgnBorderStyle, rbsNone, rbsSingle, rbsRaised, rbsLowered, rbsSingleRaised, rbsSingleLowered);

/// The region of all pixels whose colour is none of `transparent`, made row by row; null when there is no such pixel.
/// `row_done` hears of each row once it has been read.
TRegionHandle VUXRegionFromPixels(const TPixelRows<const TPixel24>& pixels, std::span<const TColor> transparent,
                                  const std::function<void(int row)>& row_done = {});

/// How an outline is painted: the colours of its raised and its sunken side, and where the doubled styles put their
/// pixels. The editor paints into bitmaps with the first; the second is its variant for a device context.
struct TVUXOutlineInk {
  TColor light = clWhite;
  TColor dark = clGray;
  /// The distance of the second pixel of the doubled styles from the edge.
  int second_offset = 1;
  /// Whether the black pixel of a doubled style lies on the edge's outer pixel on the right and the bottom side too.
  bool outline_outside = false;

  /// The colours that a style uses; None and Single need none.
  static TVUXOutlineInk ForStyle(TVUXRgnBorderStyle style);
  static TVUXOutlineInk ForDevice();
};

/// Visits the bounding box of `region` and one column and row beyond it, column by column, and calls `paint` for each
/// pixel of the outline of `style`, in the order in which they are to be painted. `column_done` hears of each column,
/// with the box's right end (at least 1). A null region paints nothing.
void VUXTraceRegionOutline(HRGN region, TVUXRgnBorderStyle style, const TVUXOutlineInk& ink,
                           const std::function<void(int x, int y, TColor color)>& paint,
                           const std::function<void(int x, int right)>& column_done = {});

}  // namespace vux
