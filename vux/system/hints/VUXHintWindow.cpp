/*
 * Measures and paints the application's hints with the settings of HintControl. ActivateHint sizes
 * the window before the base shows it, and Paint looks the component up again, since it may have
 * changed or gone in between; without one, both leave the work to the base.
 */
#include <vux/system/hints/VUXHintWindow.h>

#include <vux/core/drawing/VUXDrawText.h>
#include <vux/core/drawing/VUXMeasureText.h>
#include <vux/core/sysinfo/VUXSystemVersion.h>
#include <vux/system/hints/VUXHint.h>

namespace vux {
namespace {

constexpr TSize kPadding(6, 2);
constexpr int kTextInset = 2;

}  // namespace

void TVUXHintWindow::CreateParams(TCreateParams& params) {
  Base::CreateParams(params);
  // Replaces the base's style altogether, so no border from there remains beside the bevel.
  params.Style = WS_POPUP | WS_DISABLED;
  if (VUXSIWindowsXP) params.WindowClass.style |= CS_DROPSHADOW;
}

void TVUXHintWindow::ActivateHint(TRect rect, std::string_view hint) {
  if (TVUXHint* settings = HintControl) {
    SetColor(settings->Color());
    // Wrapping on and accelerators off must match the flags in Paint, or the text would not fit
    // the measured size.
    const TRect text = VUXDrawTextCalc(hint, &settings->Font3D(), {0, 0, settings->WrapWidth(), 0}, settings->Font(),
                                       true, false, settings->Bevel().BevelExtend(), DrawTextBiDiModeFlags(0));
    // Keeps only the corner of the given rectangle. A text of 100 by 13 makes a window of 106 by
    // 15.
    rect = Bounds(rect.left, rect.top, text.Width() + kPadding.cx, text.Height() + kPadding.cy);
  }
  Base::ActivateHint(rect, hint);
}

void TVUXHintWindow::Paint() {
  const TVUXHint* settings = HintControl;
  if (settings == nullptr) return Base::Paint();
  TRect inner = settings->Bevel().PaintBevel(Canvas(), ClientRect(), false);
  inner.left += kTextInset;
  inner.top += kTextInset;
  Canvas().Brush().SetColor(settings->Color());
  Canvas().SetFont(settings->Font());
  VUXDrawText(Canvas(), Text(), &settings->Font3D(), inner, DT_WORDBREAK | DT_NOPREFIX);
}

}  // namespace vux
