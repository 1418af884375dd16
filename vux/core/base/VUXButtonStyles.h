#pragma once

// The looks and states of buttons.

#include <vux/platform/runtime/Enum.h>

namespace vux {

/// The face of a button that the library draws in full.
VUX_ENUM(TVUXUserButtonStyle, ubsAutoDetect, ubsWin31, ubsWin40, ubsDelphi, ubsDelphiFlat, ubsFlat, ubsFlatUnColored,
         ubsNavigator, ubsExplorer, ubsExplorerColored, ubsIntegrated, ubsWinXP, ubsWinXPCombo, ubsWinXPTool);

/// The face of a plain push button.
VUX_ENUM(TVUXNormalButtonStyle, nbsAutoDetect, nbsWin31, nbsWin40);

inline constexpr TEnumArray<TVUXNormalButtonStyle, std::string_view> TVUXNormalBtnStyleString = {
    "nbsAutoDetect", "nbsWin31", "nbsWin40"};

/// The state for which a face or a glyph is drawn.
VUX_ENUM(TVUXButtonState, bsUp, bsDisabledUp, bsMouseOver, bsOptionSet, bsDown, bsDragOver, bsDropDownOpen,
         bsDisabledDown, bsDefaultEd);

}  // namespace vux
