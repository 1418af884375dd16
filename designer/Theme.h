/*
 * Holds one shared palette of colour constants, so that windows painted by different sources, such
 * as the tab strip and the selection marks, match; `inline` lets many sources include it and share
 * one definition.
 */
#pragma once

#include <vux/platform/graphics/Color.h>

// The colours of the designer's own windows.

namespace vux::designer {

inline constexpr TColor kBarColor{0x402D21};
inline constexpr TColor kBarTextColor{0xE0D0C4};
inline constexpr TColor kPanelColor{0xF8F5F2};
inline constexpr TColor kRuleColor{0xE6E0DA};
inline constexpr TColor kWorkspaceColor{0xB4A79A};
inline constexpr TColor kTextColor{0x302820};
inline constexpr TColor kQuietTextColor{0x907E70};
inline constexpr TColor kAccentColor{0xC4782F};
inline constexpr TColor kHighlightColor{0xFAE8D6};

}  // namespace vux::designer
