#pragma once

#include <vux/platform/windowing/Control.h>
#include <vux/platform/windowing/ControlCanvas.h>

namespace vux {

/// A control without a window: it paints on its parent, which also passes it the mouse.
class TGraphicControl : public TControl {
  VUX_CLASS(TGraphicControl, TControl);

 public:
  TCanvas& Canvas() { return canvas_; }

 protected:
  void Dispatch(TMessage& message) override;

  /// Draws on `Canvas`, in client coordinates.
  virtual void Paint() {}

 private:
  TControlCanvas canvas_{*this};
};

}  // namespace vux
