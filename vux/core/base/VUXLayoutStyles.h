#pragma once

// Where things stand and which way they point.

#include <vux/platform/runtime/Enum.h>
#include <vux/platform/runtime/Win32.h>

namespace vux {

/// One of the nine places in a rectangle.
VUX_ENUM(TVUXAlignment, agTopLeft, agTopCenter, agTopRight, agCenterLeft, agCenter, agCenterRight, agBottomLeft,
         agBottomCenter, agBottomRight);

/// The DrawText flags that put a text at each place.
inline constexpr TEnumArray<TVUXAlignment, std::uint16_t> TVUXALIGNFLAGS = {
    DT_TOP | DT_LEFT,     DT_TOP | DT_CENTER,     DT_TOP | DT_RIGHT,      //
    DT_VCENTER | DT_LEFT, DT_VCENTER | DT_CENTER, DT_VCENTER | DT_RIGHT,  //
    DT_BOTTOM | DT_LEFT,  DT_BOTTOM | DT_CENTER,  DT_BOTTOM | DT_RIGHT,
};

/// Where a text stands beside its glyph.
VUX_ENUM(TVUXTextArrange, taLeft, taLeftTop, taRight, taRightTop, taTop, taTopLeft, taBottom, taBottomLeft);

/// Where a drop-down arrow stands beside the text or the glyph.
VUX_ENUM(TVUXArrowPosition, apRightText, apLeftText, apRightGlyph, apLeftGlyph);

/// The axis along which something extends.
VUX_ENUM(TVUXOrientation, toHorizontal, toVertical);

/// The way something points or moves.
VUX_ENUM(TVUXDirection, tdRight, tdDown, tdLeft, tdUp);

/// The way a meter fills.
VUX_ENUM(TVUXMeterDirection, mdHorizontal, mdVertical, mdHorizontalReverse, mdVerticalReverse);

/// What a meter writes on itself.
VUX_ENUM(TVUXMeterTextOptions, toNoText, toCaption, toPercent);

}  // namespace vux
