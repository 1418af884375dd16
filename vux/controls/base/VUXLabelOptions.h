#pragma once

#include <vux/platform/runtime/Enum.h>
#include <vux/platform/runtime/Win32.h>

namespace vux {

/// How a label or a static text treats a caption that does not fit.
VUX_ENUM(TVUXLabelOption, loPathEllipsis, loEndEllipsis, loEditControl);
using TVUXLabelOptions = TSet<TVUXLabelOption>;

/// The DrawText flags for the options.
constexpr UINT VUXLabelOptionFlags(TVUXLabelOptions options) {
  using enum TVUXLabelOption;
  return (options.Contains(loPathEllipsis) ? DT_PATH_ELLIPSIS : 0) |
         (options.Contains(loEndEllipsis) ? DT_END_ELLIPSIS : 0) |
         (options.Contains(loEditControl) ? DT_EDITCONTROL : 0);
}

/// The flags for measuring a whole caption: with an ellipsis the text would be measured only as wide as it may be now,
/// and a control that takes the size of its text could shrink but never grow again.
constexpr UINT VUXMeasuringFlags(UINT flags) { return flags & ~(DT_PATH_ELLIPSIS | DT_END_ELLIPSIS); }

}  // namespace vux
