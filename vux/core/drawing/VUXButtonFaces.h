#pragma once

// The faces of self-drawn buttons: background, border, pressed look and focus rectangle.

#include <vux/core/base/VUXButtonStyles.h>
#include <vux/platform/graphics/Color.h>
#include <vux/platform/runtime/Types.h>

namespace vux {

class TCanvas;
class TWinControl;

/// The options of a face. Each number is the option's bit in the 16-bit form of the set.
enum class TVUXFaceFlag : std::uint8_t {
  bffCutCorners = 0,      ///< $0001 ubsWin31: the four corner pixels are clBtnFace.
  bffFocused = 1,         ///< $0002 A focus rectangle, and on a classic face the default frame as well.
  bffStandardBorder = 2,  ///< $0004 ubsWin40: the border is one of VUXDrawStdFrame.
  bffSunkenEdge = 3,      ///< $0008 With bffStandardBorder, a pressed face gets the system's sunken edge.
  bffFillMiddle = 4,      ///< $0010 The default frame is drawn with BF_MIDDLE.
  bffDefault = 5,         ///< $0020 The default frame, or the theme's defaulted state.
  bffHot = 6,             ///< $0040 The theme's hot state, as under the mouse.
  bffSplit = 7,           ///< $0080 ubsWinXPTool: a split button.
  bffDropDown = 8,        ///< $0100 With bffSplit, its drop-down half.
};

using TVUXFaceFlags = TSet<TVUXFaceFlag>;

/// Whether the style has a border only while it is pressed or under the mouse.
constexpr bool VUXDrawBtnIsFlat(TVUXUserButtonStyle style) {
  using enum TVUXUserButtonStyle;
  return IsOneOf(style, ubsDelphiFlat, ubsFlat, ubsFlatUnColored, ubsNavigator, ubsExplorer, ubsExplorerColored);
}

constexpr bool VUXIsPressedState(TVUXButtonState state) {
  using enum TVUXButtonState;
  return IsOneOf(state, bsOptionSet, bsDown, bsDropDownOpen, bsDisabledDown);
}

constexpr bool VUXIsDisabledState(TVUXButtonState state) {
  return IsOneOf(state, TVUXButtonState::bsDisabledUp, TVUXButtonState::bsDisabledDown);
}

/// What a face shows: `VUXDrawButtonFace(control, canvas, rect, {.style = ubsFlat, .state = bsDown})`.
struct TVUXFaceLook {
  TVUXUserButtonStyle style = TVUXUserButtonStyle::ubsAutoDetect;
  TVUXButtonState state = TVUXButtonState::bsUp;
  TVUXFaceFlags flags{};
  TColor color = clBtnFace;
  bool mouse_over = false;
};

/// Draws a face into `rect` and answers the area inside it that is left for glyph and caption.
///
/// While the application uses visual styles, the three ubsWinXP styles and ubsAutoDetect are drawn by the theme of
/// `control`, which may be null. Otherwise the nearest classic style stands in for them.
TRect VUXDrawButtonFace(const TWinControl* control, TCanvas& canvas, const TRect& rect, const TVUXFaceLook& look);

/// The same for a classic face, whose content moves by a pixel while it is pressed. The two explorer styles leave the
/// background to the caller, and the ubsWinXP styles get no border. The canvas keeps the last pen and brush.
TRect VUXDrawClassicButtonFace(TCanvas& canvas, const TRect& rect, const TVUXFaceLook& look);

/// The two above in the form that callers of the system's own routines know: the area comes back in `rect`, and the
/// answer is always true.
bool VUXDrawBtnFaceExt(const TWinControl* control, TCanvas& canvas, bool mouse_over, TRect& rect,
                       TVUXUserButtonStyle style, TVUXButtonState state, TVUXFaceFlags flags, TColor color);
bool VUXDrawBtnFace(TCanvas& canvas, bool mouse_over, TRect& rect, TVUXUserButtonStyle style, TVUXButtonState state,
                    TVUXFaceFlags flags, TColor color);

}  // namespace vux
