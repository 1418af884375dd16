#pragma once

#include <vux/controls/base/VUXBeveled.h>
#include <vux/controls/panels/VUXCustomPanel.h>

namespace vux {

/// A panel with a bevel, inside which its children are aligned. It declares "Bevel".
class TVUXCustomBevelPanel : public TVUXBeveled<TVUXCustomPanel> {
  VUX_CLASS(TVUXCustomBevelPanel, TVUXBeveled);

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

  /// Whether the mode bmWindows means the window's own border, and not one that the bevel paints.
  virtual bool UsesWindowBorder() const { return true; }

  bool GetEmpty() const override;
  void Paint() override;
  void RestoreBorderFront() override;
  void RestoreBorderBack() override;

 private:
  bool IsWindowsMode() const { return Bevel().Mode() == TVUXBevelMode::bmWindows; }
  void ApplyBevel();
};

}  // namespace vux
