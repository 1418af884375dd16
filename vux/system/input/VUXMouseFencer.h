#pragma once

#include <vux/system/input/VUXMouseBaseCtrl.h>

namespace vux {

/// Confines the mouse cursor to its target, until `Stop`, WM_CANCELMODE or its own end.
class TVUXMouseFencer : public TVUXMouseBaseCtrl {
  VUX_CLASS(TVUXMouseFencer, TVUXMouseBaseCtrl);

 public:
  ~TVUXMouseFencer() override { Stop(); }

  bool Execute() override { return ExecuteEnh({}); }

  /// To a rectangle of the screen; one that is empty or has a `left` of -1 means the target.
  bool ExecuteEnh(const TRect& rect);

  void Stop() { ClipCursor(nullptr); }

 protected:
  void WndProc(TMessage& message) override;
};

}  // namespace vux
