#pragma once

// How areas are filled and pictures are fitted into them.

#include <vux/platform/runtime/Enum.h>

namespace vux {

/// What an area is filled with.
VUX_ENUM(TVUXFillStyle, sfNone, sfBrushBitmap, sfBrush, sfBitmap, sfBitmapList, sfGradient);

/// The way the colours of a gradient run.
VUX_ENUM(TVUXGradientStyle, gstHorizontal, gstVertical, gstSquare, gstElliptic, gstTopLeft, gstTopRight, gstBottomLeft,
         gstBottomRight, gstTopLeftDiagonal, gstTopRightDiagonal);

/// How the bitmap of a fill covers its area.
VUX_ENUM(TVUXTileMode, tmNone, tmCenter, tmStretch, tmTile);

/// How a picture and the control that shows it are fitted to each other.
VUX_ENUM(TVUXBitmapStyle, sbNone, sbAutosize, sbCenter, sbStretch, sbTile, sbKeepAspRatio, sbKeepWidth, sbKeepHeight);

/// What makes a picture transparent: the restored background, a key colour, or both.
VUX_ENUM(TVUXTransparentMode, tpNone, tpRestoreBack, tpTransparentColor, tpRBTranspColor);

}  // namespace vux
