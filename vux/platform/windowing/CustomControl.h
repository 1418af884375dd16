#pragma once

#include <vux/platform/windowing/ControlCanvas.h>
#include <vux/platform/windowing/WinControl.h>

namespace vux {

/// A windowed control that paints itself.
class TCustomControl : public TWinControl {
  VUX_CLASS(TCustomControl, TWinControl);

 public:
  TCanvas& Canvas() { return canvas_; }

 protected:
  void Dispatch(TMessage& message) override;
  void PaintWindow(HDC dc) override;

  /// Draws on `Canvas`, in client coordinates. The graphic children are painted afterwards.
  virtual void Paint() {}

 private:
  TControlCanvas canvas_{*this};
};

}  // namespace vux
