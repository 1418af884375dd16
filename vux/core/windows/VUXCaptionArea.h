#pragma once

#include <vux/platform/runtime/Enum.h>
#include <vux/platform/runtime/Types.h>

namespace vux {

/// What a caller asks of VUXNCCalcDrawingArea, and what it learns in return.
enum class TVUXCaptionFlag {
  kEndAtText,     ///< In: the bar ends where the text area does, before the buttons.
  kStartAtText,   ///< In: the bar starts after the icon, if there is one.
  kSmallCaption,  ///< Out: the window has the small caption of a tool window.
  kHasIcon,       ///< Out: the caption shows the system-menu icon.
  kMinimized,     ///< Out: the window is minimised.
  kSingleBorder,  ///< In: the window has a single fixed border.
};
using TVUXCaptionFlags = TSet<TVUXCaptionFlag>;

/// Where in a title bar custom painting may draw, measured from the window's top left corner.
struct TVUXCaptionArea {
  TRect CaptionRect;       ///< The bar inside the frame.
  TRect TextRect;          ///< The free part between the icon and the buttons.
  TVUXCaptionFlags Flags;  ///< The caller's flags with the findings added.
};

/// Measures the title bar of `window`. The text area of a window that is not visible spans its whole width.
TVUXCaptionArea VUXNCCalcDrawingArea(HWND window, TVUXCaptionFlags flags);

}  // namespace vux
