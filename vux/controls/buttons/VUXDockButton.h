#pragma once

#include <vux/controls/buttons/VUXCustomButton.h>
#include <vux/controls/docking/VUXDockable.h>

namespace vux {

/// A small push button that stays beside another control, even when that gets a new window.
class TVUXDockButton : public TVUXDockable<TVUXCustomButton> {
  VUX_CLASS(TVUXDockButton, TVUXDockable);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXDockButton();

 protected:
  void Dispatch(TMessage& message) override;
  void ControlWindowDestroyed() override;

  /// The button stays where the form has put it.
  void DockAfterLoading() override { InitWndProc(); }
};

}  // namespace vux
