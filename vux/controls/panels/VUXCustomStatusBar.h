#pragma once

#include <vux/controls/panels/VUXCustomBevelPanel.h>

namespace vux {

/// Sent by a status bar to its children when its gap has changed. A label measures itself again.
inline constexpr UINT CM_VUXCONTROLGAPCHANGED = CM_BASE + 215;

/// What the labels know of a status bar.
class TVUXCustomStatusBar : public TVUXCustomBevelPanel {
  VUX_CLASS(TVUXCustomStatusBar, TVUXCustomBevelPanel);

 public:
  /// The room that a label on the bar leaves before its text.
  virtual int GetControlGap() const { return 0; }
};

/// The gap of the status bar that `control` lies on; 0 on any other parent.
int VUXControlGapOf(const TControl& control);

}  // namespace vux
