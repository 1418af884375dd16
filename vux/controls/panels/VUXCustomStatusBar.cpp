/*
 * Asks a control's direct parent for its gap; no parent gives 0.
 */
#include <vux/controls/panels/VUXCustomStatusBar.h>

namespace vux {

int VUXControlGapOf(const TControl& control) {
  const auto* bar = dynamic_cast<const TVUXCustomStatusBar*>(control.Parent());
  return bar != nullptr ? bar->GetControlGap() : 0;
}

}  // namespace vux
