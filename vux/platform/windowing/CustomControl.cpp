#include <vux/platform/windowing/CustomControl.h>

namespace vux {

void TCustomControl::Dispatch(TMessage& message) {
  if (message.Msg != WM_PAINT) return Base::Dispatch(message);
  const TControlStateScope painting(*this, csCustomPaint);
  Base::Dispatch(message);
}

void TCustomControl::PaintWindow(HDC dc) {
  const TCanvasLoan loan(canvas_, dc);
  Paint();
}

}  // namespace vux
