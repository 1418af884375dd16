#pragma once

#include <vux/controls/docking/VUXDockable.h>
#include <vux/controls/labels/VUXCustomSimpleLabel.h>

namespace vux {

inline constexpr TVUXDockSettings kDockLabelSettings{
    .adjust_docked_size = false, .reflect_own_changes = false, .position = TVUXDockPosition::dpLeft};

/// A simple label that stays beside its FocusControl, and focuses it when clicked.
class TVUXCustomDockLabel : public TVUXDockable<TVUXCustomSimpleLabel, kDockLabelSettings> {
  VUX_CLASS(TVUXCustomDockLabel, TVUXDockable);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXCustomDockLabel();

  void SetFocusControl(TWinControl* value) override { SetControl(value); }
  void CorrectBounds() override;

 protected:
  void ControlChanged() override { Base::SetFocusControl(Control()); }

  /// Raises no OnBoundsChange.
  void BoundsChange(TVUXBoundsChangeState /*state*/) override { AdjustToButton(); }
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
};

}  // namespace vux
