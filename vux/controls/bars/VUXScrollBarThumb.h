#pragma once

#include <vux/controls/panels/VUXCustomPanelFill.h>

namespace vux {

class TVUXScrollBar;

/// The thumb of a TVUXScrollBar, to which it hands the mouse and the focus.
class TVUXScrollBarThumb : public TVUXCustomPanelFill {
  VUX_CLASS(TVUXScrollBarThumb, TVUXCustomPanelFill);

 public:
  explicit TVUXScrollBarThumb(TVUXScrollBar& bar);

  /// Makes a picture of a grip the thumb's fill.
  void CreateGripBmp(bool vertical);

  using Base::SetFocusFlag;

 protected:
  void Dispatch(TMessage& message) override;
  bool ControlSupportsXP() const override { return true; }
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseEnter() override;
  void MouseExit() override;

 private:
  int ThemeState() const;

  TVUXScrollBar& bar_;
  bool is_pressed_ = false;
};

}  // namespace vux
