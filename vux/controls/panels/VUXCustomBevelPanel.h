#pragma once

#include <vux/controls/base/VUXBeveled.h>
#include <vux/controls/panels/VUXCustomPanel.h>

namespace vux {

/// A panel with a bevel, inside which its children are aligned. In the mode bmWindows the border is the window's own,
/// unless a descendant turns the bevel's WindowBorder off. It declares "Bevel".
class TVUXCustomBevelPanel : public TVUXBeveled<TVUXCustomPanel> {
  VUX_CLASS(TVUXCustomBevelPanel, TVUXBeveled);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXCustomBevelPanel();

  /// Nothing while loading. A change of the bevel may recreate the window, and lays out the children again.
  void GetChange(TObject* sender) override;

  void Loaded() override;

 protected:
  void CreateParams(TCreateParams& params) override;
  void Dispatch(TMessage& message) override;
  void AlignControls(TControl* control, TRect& rect) override;
  void DoEnter() override;
  void MouseEnter() override;

  bool GetEmpty() const override;
  void Paint() override;
  void RestoreBorderFront() override;
  void RestoreBorderBack() override;

  /// Brings the window and the children's layout into line with the bevel.
  void ApplyBevel();

 private:
  bool IsWindowsMode() const { return Bevel().Mode() == TVUXBevelMode::bmWindows; }
  bool WantsWindowBorder() const { return IsWindowsMode() && Bevel().WindowBorder(); }
};

}  // namespace vux
