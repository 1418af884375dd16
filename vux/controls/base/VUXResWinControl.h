#pragma once

#include <vux/platform/windowing/WinControl.h>

namespace vux {

/// A windowed control that can give its window back.
class TVUXResWinControl : public TWinControl {
  VUX_CLASS(TVUXResWinControl, TWinControl);

 public:
  /// The window is made again when it is next needed.
  void FreeResources() { DestroyHandle(); }
};

}  // namespace vux
