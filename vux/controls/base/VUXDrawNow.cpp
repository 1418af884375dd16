#include <vux/controls/base/VUXDrawNow.h>

#include <vux/platform/windowing/ControlCanvas.h>
#include <vux/platform/windowing/WinControl.h>

namespace vux {

void VUXDrawNow(const TControl& control, TFunctionRef<void()> draw) {
  if (control.IsLoading() || control.IsDestroying() || !control.IsShownInParent()) return;
  if (control.Parent() == nullptr || !control.Parent()->HandleAllocated()) return;
  const TControlCanvas::TBorrowingScope borrowing;
  draw();
}

}  // namespace vux
