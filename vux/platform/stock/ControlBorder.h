#pragma once

#include <vux/platform/windowing/WinControl.h>

namespace vux {

/// Gives a window the system's border for bsSingle: sunken with `ctl3d`, otherwise a plain line.
inline void AddBorderStyle(TCreateParams& params, TBorderStyle style, bool ctl3d) {
  if (style == TBorderStyle::bsNone) return;
  if (ctl3d) {
    params.ExStyle |= WS_EX_CLIENTEDGE;
  } else {
    params.Style |= WS_BORDER;
  }
}

}  // namespace vux
