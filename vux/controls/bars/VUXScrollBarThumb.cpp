/*
 * Draws the thumb and passes its input to the bar, which does all the moving. A press opens the
 * drag in the bar, moves are forwarded in the bar's coordinates, and the release closes the drag
 * and reports scPosition. The thumb keeps only the pressed state for painting.
 */
#include <vux/controls/bars/VUXScrollBar.h>
#include <vux/controls/bars/VUXScrollBarThumb.h>
#include <vux/core/themes/VUXTheme.h>

#include <vsstyle.h>

namespace vux {
namespace {

int ThumbPart(bool vertical) { return vertical ? SBP_THUMBBTNVERT : SBP_THUMBBTNHORZ; }

/// A square in the middle, which doubles in each direction that has the room.
TRect GripperRect(TSize thumb) {
  constexpr int kSide = 4;
  const TRect square = Bounds(thumb.cx / 2 - kSide / 2, thumb.cy / 2 - kSide / 2, kSide, kSide);
  // A thumb of 16 by 16 has its square at 6, which is above 4, so it grows to 8 by 8. In a thumb
  // 10 wide it starts at 3 and stays 4 wide.
  return square.Inflated(square.left > kSide ? kSide / 2 : 0, square.top > kSide ? kSide / 2 : 0);
}

}  // namespace

TVUXScrollBarThumb::TVUXScrollBarThumb(TVUXScrollBar& bar) : bar_(bar) {
  ExcludeStyle({csAcceptsControls});
  Bevel().SetMode(TVUXBevelMode::bmStandard);
  Bevel().SetStandardStyle(TVUXBorderStyle::lsRaised);
  FillObject().SetStyle(TVUXFillStyle::sfBitmap);
}

void TVUXScrollBarThumb::CreateGripBmp(bool vertical) {
  constexpr int kLastRidge = 9;
  if (ClientRect().IsEmpty()) return;
  TBitmap grip(Width(), Height());
  TCanvas& canvas = grip.Canvas();
  const TRect whole(0, 0, Width(), Height());
  canvas.FillRect(whole, Color());
  if (bar_.UseXP()) {
    TVUXTheme(*this, L"SCROLLBAR").DrawBackground(canvas.Handle(), ThumbPart(vertical), SCRBS_HOT, whole);
  } else {
    // Five lines of one pixel, at 1, 3, 5, 7 and 9.
    for (int at = 1; at <= kLastRidge; at += 2) {
      canvas.FillRect(vertical ? TRect(1, at, Width() - 1, at + 1) : TRect(at, 1, at + 1, Height() - 1), clGray);
    }
  }
  FillObject().SetBitmap(grip);
  FillObject().SetTileMode(TVUXTileMode::tmCenter);
  FillObject().SetStyle(TVUXFillStyle::sfBitmap);
}

void TVUXScrollBarThumb::Dispatch(TMessage& message) {
  if (message.Msg != WM_SETFOCUS) return Base::Dispatch(message);
  // The thumb never keeps the focus; the bar takes it and gets the keys.
  bar_.TakeFocus();
}

int TVUXScrollBarThumb::ThemeState() const {
  // Disabled comes before pressed, and pressed before hot.
  if (!Enabled() || !bar_.Enabled()) return SCRBS_DISABLED;
  if (is_pressed_) return SCRBS_PRESSED;
  return MouseAbove() ? SCRBS_HOT : SCRBS_NORMAL;
}

void TVUXScrollBarThumb::Paint() {
  if (!bar_.UseXP()) return Base::Paint();
  FillControl();
  const bool vertical = bar_.IsVertical();
  const TVUXTheme theme(Handle(), L"SCROLLBAR");
  const HDC dc = Canvas().Handle();
  theme.DrawBackground(dc, ThumbPart(vertical), ThemeState(), ClientRect());
  theme.DrawBackground(dc, vertical ? SBP_GRIPPERVERT : SBP_GRIPPERHORZ, 0, GripperRect(ClientRect().Size()));
}

void TVUXScrollBarThumb::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  // False means that the bar is gone, and this thumb, which it owns, with it.
  if (!bar_.TakeFocus()) return;
  if (button == mbLeft) {
    is_pressed_ = true;
    // Mouse coordinates are relative to the thumb, which moves during the drag; adding its offset
    // makes them relative to the bar.
    bar_.BeginThumbDrag({Left() + x, Top() + y});
    Repaint();
  }
  Base::MouseDown(button, shift, x, y);
}

void TVUXScrollBarThumb::MouseMove(TShiftState shift, int x, int y) { bar_.MouseMove(shift, Left() + x, Top() + y); }

void TVUXScrollBarThumb::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  Base::MouseUp(button, shift, x, y);
  if (button == mbLeft) {
    is_pressed_ = false;
    bar_.drag_.reset();
    Repaint();
  }
  // Comes last, as the handler may destroy the bar together with the thumb.
  bar_.ExecuteEvent(TScrollCode::scPosition);
}

void TVUXScrollBarThumb::MouseEnter() {
  Base::MouseEnter();
  // ThemeState depends on the mouse, so the thumb must be drawn again.
  Invalidate();
}

void TVUXScrollBarThumb::MouseExit() {
  Base::MouseExit();
  Invalidate();
}

}  // namespace vux
