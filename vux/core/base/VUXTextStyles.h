#pragma once

// How captions are drawn.

#include <vux/platform/runtime/Enum.h>

namespace vux {

/// The depth effect of a caption.
VUX_ENUM(TVUXThreeDStyle, tdNone, tdSunken, tdRaised, tdSunkenShadow, tdRaisedShadow, tdPColorSunken, tdPColorRaised,
         tdShadow, tdOutline, tdExtrude, tdExtrudeEnh);

/// The corner from which a depth effect is seen.
VUX_ENUM(TVUXThreeDOrientation, toBottomLeft, toBottomRight, toTopLeft, toTopRight);

/// How a caption looks while its control is disabled.
VUX_ENUM(TVUXDisabledStyle, dsAuto, dsStandard, ds3d, dsNone);

/// An option of the text-drawing routines.
VUX_ENUM(TVUXDrawTextStyle, dtDisabled, dtEnabled, dt3DDisabled, dtClip, dtAccelChar, dtAutoSize, dtRectText,
         dtRectGlyph, dtRectGlyphText, dtCalculate, dtRectClip);
using TVUXDrawTextStyles = TSet<TVUXDrawTextStyle>;

/// What the focus frame of a control with glyph and text surrounds.
VUX_ENUM(TVUXGlyphTextFocusStyle, fcControl, fcText, fcGlyph, fcGlyphText, fcNone);

/// The drawing option that asks for such a focus frame; none when the frame is left to the control.
constexpr TVUXDrawTextStyles VUXConvertFocusStyle(TVUXGlyphTextFocusStyle focus_style) {
  using enum TVUXDrawTextStyle;
  using enum TVUXGlyphTextFocusStyle;
  switch (focus_style) {
    case fcText:
      return {dtRectText};
    case fcGlyph:
      return {dtRectGlyph};
    case fcGlyphText:
      return {dtRectGlyphText};
    default:
      return {};
  }
}

}  // namespace vux
