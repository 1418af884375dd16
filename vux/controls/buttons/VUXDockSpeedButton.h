#pragma once

#include <vux/controls/buttons/VUXCustomSpeedButton.h>
#include <vux/controls/docking/VUXDockable.h>

namespace vux {

/// A speed button that stays beside another control for as long as that keeps its window, and gives it the focus.
class TVUXDockSpeedButton : public TVUXDockable<TVUXCustomSpeedButton> {
  VUX_CLASS(TVUXDockSpeedButton, TVUXDockable);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXDockSpeedButton();

 protected:
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void Paint() override;
};

}  // namespace vux
