#include <vux/platform/windowing/GraphicControl.h>

namespace vux {

void TGraphicControl::Dispatch(TMessage& message) {
  if (message.Msg != WM_PAINT || message.WParam == 0) return Base::Dispatch(message);
  const TCanvasLoan loan(canvas_, message.WParamAs<HDC>());
  Paint();
}

}  // namespace vux
