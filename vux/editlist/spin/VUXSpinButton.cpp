/*
 * Runs the two-part button as a small state machine. A press fixes which half is held, the mouse's
 * position decides whether that half still shows as pressed, and the shown state decides which
 * event a click or a timer tick fires. Release ends the press, whether through the mouse, a change
 * of Enabled or a lost capture. Painting copies one cell of a cached strip that has the visible
 * part drawn in all four states.
 */
#include <vux/editlist/spin/VUXSpinButton.h>
#include <vux/platform/graphics/GdiHandles.h>

#include <vux/core/drawing/VUXGlyphAndText.h>
#include <vux/platform/graphics/Canvas.h>

namespace vux::spinedit {
namespace {

constexpr int kDefaultSize = 20;
// Added to the first wait only, so that a short press steps once: at the default interval of 100
// the first repeat comes after 300 ms.
constexpr int kFirstRepeatExtraDelay = 200;
constexpr int kArrowSize = 3;

void DrawLine(TCanvas& canvas, TColor color, std::initializer_list<TPoint> points) {
  canvas.Pen().SetColor(color);
  canvas.Polyline(points);
}

}  // namespace

TVUXSpinButton::TVUXSpinButton() {
  SetControlStyle({csCaptureMouse, csOpaque});
  SetSize(kDefaultSize, kDefaultSize);
}

void TVUXSpinButton::Dispatch(TMessage& message) {
  if (message.Msg == CM_ENABLEDCHANGED) Release();
  if (message.Msg == CM_SYSCOLORCHANGE) strip_.Clear();
  Base::Dispatch(message);
}

// The mouse

TVUXSpinButton::TState TVUXSpinButton::StateAt(TPoint point) const {
  // A point outside belongs to neither half. In a 20 by 20 button the dividing line at x = 5 lies
  // at y = 15, so (5, 15) steps up and (5, 16) steps down.
  if (!ClientRect().Contains(point)) return TState::kNormal;
  const double diagonal = Height() - static_cast<double>(Width()) / Height() * point.x;
  return point.y <= diagonal ? TState::kUpPressed : TState::kDownPressed;
}

void TVUXSpinButton::ShowState(TState state) {
  if (StoreIfChanged(state_, state)) Invalidate();
}

void TVUXSpinButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  Base::MouseDown(button, shift, x, y);
  if (button != TMouseButton::mbLeft || !Enabled()) return;
  const TLifeGuard alive(this);
  pressed_part_ = StateAt({x, y});
  ShowState(*pressed_part_);
  ClickPressedPart();
  // The click's handler may destroy the button, or end the press by disabling it. In neither case
  // may a timer start.
  if (!alive || !pressed_part_) return;

  repeat_timer_.emplace(interval_ + kFirstRepeatExtraDelay, interval_, TNotifyEvent{this, &Self::Repeat});
  repeat_timer_->Reserve();
  repeat_timer_->Start();
}

void TVUXSpinButton::MouseMove(TShiftState shift, int x, int y) {
  Base::MouseMove(shift, x, y);
  // Off the held half the state is normal, so the timer runs on but its ticks click nothing.
  // Moving back resumes the steps.
  if (pressed_part_) ShowState(StateAt({x, y}) == *pressed_part_ ? *pressed_part_ : TState::kNormal);
}

void TVUXSpinButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  Base::MouseUp(button, shift, x, y);
  if (pressed_part_) Release();
}

void TVUXSpinButton::Release() {
  pressed_part_.reset();
  repeat_timer_.reset();
  ShowState(Enabled() ? TState::kNormal : TState::kDisabled);
}

// Goes by the shown state, not by the held half, which is what pauses the repeats while the mouse
// is elsewhere.
void TVUXSpinButton::ClickPressedPart() {
  if (state_ == TState::kUpPressed) return OnUpClick(this);
  if (state_ == TState::kDownPressed) return OnDownClick(this);
}

// Without the capture, as after a message box, the mouse goes up somewhere else.
void TVUXSpinButton::Repeat(TObject*) { MouseCapture() ? ClickPressedPart() : Release(); }

// Painting

TRect TVUXSpinButton::CellOf(TState state) const {
  return Bounds(static_cast<int>(state) * strip_part_.Width(), 0, strip_part_.Width(), strip_part_.Height());
}

void TVUXSpinButton::Paint() {
  // The strip holds only the part that shows: the button of a tall spin edit may be larger than any bitmap.
  const TRect shown = ClientRect().Intersection(Canvas().ClipRect());
  if (shown.IsEmpty()) return;
  if (strip_size_ != ClientRect().Size() || !strip_part_.Contains(shown)) {
    // Both fields must be set before the cells are drawn, since DrawCell and CellOf measure by
    // them.
    strip_size_ = ClientRect().Size();
    strip_part_ = shown;
    strip_.SetSize(kStateCount * shown.Width(), shown.Height());
    for (int state = 0; state < kStateCount; ++state) DrawCell(static_cast<TState>(state));
  }
  Canvas().CopyRect(strip_part_, strip_.Canvas(), CellOf(state_));
}

void TVUXSpinButton::DrawCell(TState state) {
  TBitmap cell(strip_part_.Size());
  TCanvas& canvas = cell.Canvas();
  // Lets the code below draw in the button's coordinates: if the part starts at y = 500, that row
  // lands on row 0 of the cell.
  const TOriginShift to_button(canvas.Handle(), -strip_part_.TopLeft());
  const int right = Width() - 1;
  const int bottom = Height() - 1;
  const bool is_up = state == TState::kUpPressed;
  const bool is_down = state == TState::kDownPressed;

  canvas.FillRect(ClientRect(), clBtnFace);
  DrawLine(canvas, is_up ? clBtnShadow : clBtnHighlight, {{1, bottom - 2}, {1, 1}, {right - 1, 1}});
  DrawLine(canvas, is_up ? clBtnHighlight : clBtnShadow, {{right - 2, 1}, {1, bottom - 2}});
  DrawLine(canvas, is_down ? clBtnShadow : clBtnHighlight, {{2, bottom - 1}, {right, 1}});
  DrawLine(canvas, is_down ? clBtnHighlight : clBtnShadow, {{right - 1, 3}, {right - 1, bottom - 1}, {2, bottom - 1}});
  DrawLine(canvas, clWindowFrame, {{0, bottom}, {0, 0}, {right, 0}, {right, bottom}, {0, bottom}, {right, 0}});

  const auto draw_arrow = [&](double place, int shift, bool down) {
    VUXDrawTriangle(canvas, Round(Width() * place - 2) + shift, Round(Height() * place - 2) + shift, kArrowSize,
                    clBlack, down, state != TState::kDisabled);
  };
  // A pressed arrow moves by one pixel. At a width of 20 the upper one starts at x = 4, or 5 when
  // pressed, and the lower one at 12, or 13.
  draw_arrow(0.25, is_up ? 2 : 1, false);
  draw_arrow(0.75, is_down ? 0 : -1, true);
  strip_.Canvas().CopyRect(CellOf(state), canvas, strip_part_);  // from the cell's shifted origin
}

}  // namespace vux::spinedit
