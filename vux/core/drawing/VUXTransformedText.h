#pragma once

// Text that is set letter by letter, each with a size, a height and a tilt of its own.
//
// Both routines leave the canvas with the last letter's font, and its DC with TA_BASELINE and the caption's tracing.

#include <vux/platform/runtime/Enum.h>
#include <vux/platform/runtime/TypeInfo.h>
#include <vux/platform/runtime/Types.h>

#include <string_view>

namespace vux {

class TCanvas;
class TFont;
class TVUXFxCaption;

/// The figure that the letters form.
VUX_ENUM(TVUXTransLabelTypes, tmWave, tmNone, tmHalfcircle, tmArrow, tmSpeaker, tmInvSpeaker, tmFly, tmChair, tmStairs,
         tmInvStairs, tmBuckled, tmEnterprise, tmLNoseUp, tmLNoseDown, tmRNoseUp, tmRNoseDown, tmCube, tmHalfmoon);

/// taPerspective stacks black copies behind each letter; taToggled tilts the letters by Toggle, and taAutoToggled
/// along the figure; taEqualLetters gives those of tmWave and tmNone one width.
VUX_ENUM(TVUXTransLabelAttributes, taPerspective, taToggled, taAutoToggled, taEqualLetters);
using TVUXTransLabelAttr = TSet<TVUXTransLabelAttributes>;

/// Whether the stacked copies lie above the letters or below them.
VUX_ENUM(TVUXPerspective, tpFrog, tpBird);

/// A tilt in degrees.
using TVUXToggle = int;
inline constexpr TTypeInfo kToggleType{.name = "TVUXToggle", .kind = TTypeKind::tkInteger, .min = -180, .max = 180};

struct TVUXTextTransform {
  TVUXTransLabelTypes Transform = TVUXTransLabelTypes::tmNone;
  TVUXToggle Toggle = 0;
  int Factor = 0;              ///< How high a wave or an arc is, in tenths of a pixel; an arrow's step, in pixels.
  bool InvertCaption = false;  ///< Draws the last letter first.
  TVUXPerspective Perspective = TVUXPerspective::tpFrog;
  int PerspectiveDepth = 0;
  TVUXTransLabelAttr Attributes = {};
};

/// The rectangle, at (0, 0), that the transformed text needs.
[[nodiscard]] TRect CalcSize(TCanvas& canvas, const TFont& font, const TVUXFxCaption& caption, std::string_view text,
                             const TVUXTextTransform& transform);

/// Draws the text at the bottom left of `rect`, with the angle and the light and shadow copies of `caption`. Leaves
/// the brush clear.
void SpecialTextOut(TCanvas& canvas, const TRect& rect, const TFont& font, const TVUXFxCaption& caption,
                    std::string_view text, const TVUXTextTransform& transform);

}  // namespace vux
