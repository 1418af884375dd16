/*
 * Scrolls an area of child controls with two bars, whose ranges can follow the children. A change
 * passes through TakeRangesFromChildren, which stores the ranges, then UpdateScrollBars, which
 * works out the pages, and then the alignment of the children. Applying a bar can run other code
 * that frees the control, hence the life guards between steps.
 */
#include <vux/platform/runtime/Handle.h>
#include <vux/platform/windowing/ScrollingWinControl.h>

#include <algorithm>

namespace vux {

void TScrollingWinControl::Describe(TClassBuilder<Self>& type) {
  type.Declare("AutoScroll", &Self::AutoScroll, &Self::SetAutoScroll).Default(true);
  type.Publish("HorzScrollBar", &Self::HorzScrollBar);
  type.Publish("VertScrollBar", &Self::VertScrollBar);
}

void TScrollingWinControl::SetAutoScroll(bool value) {
  if (!StoreIfChanged(auto_scroll_, value)) return;
  // Turned off, the ranges stay at 0, because TakeRangesFromChildren then leaves them alone.
  // Turned on, they are measured anew.
  horz_scroll_bar_.range_ = 0;
  vert_scroll_bar_.range_ = 0;
  TakeRangesFromChildren();
  RangeChanged();
}

void TScrollingWinControl::ScrollInView(TControl* control) {
  if (control == this || !HandleAllocated() || !ContainsControl(control)) return;
  // The control's bounds are relative to its own parent and are brought into this control's client
  // area. A control at left 10 in a panel whose client area starts at 100 here gets left 110.
  const TRect bounds = control->BoundsRect().Moved(ScreenToClient(control->Parent()->ClientOrigin()));
  const TLifeGuard alive(this);
  horz_scroll_bar_.Reveal(bounds.left, bounds.right);
  if (alive) vert_scroll_bar_.Reveal(bounds.top, bounds.bottom);
}

void TScrollingWinControl::AutoScrollInView(TControl& control) {
  if (!IsLoading() && !control.IsLoading()) ScrollInView(&control);
}

void TScrollingWinControl::ChangeScale(int multiplier, int divisor) {
  for (TControlScrollBar* bar : {&horz_scroll_bar_, &vert_scroll_bar_}) {
    // MulDiv returns -1 for a zero divisor or an overflow, which becomes 0 here. The fields are
    // written directly, so the bars are not updated halfway through the scaling.
    bar->range_ = std::max(MulDiv(bar->range_, multiplier, divisor), 0);
    bar->position_ = std::max(MulDiv(bar->position_, multiplier, divisor), 0);
  }
  Base::ChangeScale(multiplier, divisor);
}

void TScrollingWinControl::CreateParams(TCreateParams& params) {
  Base::CreateParams(params);
  // With these styles Windows would redraw the whole client area at each change of size.
  params.WindowClass.style &= ~(CS_HREDRAW | CS_VREDRAW);
}

void TScrollingWinControl::CreateWnd() {
  // The window has to exist first, since UpdateScrollBars returns at once without a handle.
  Base::CreateWnd();
  TakeRangesFromChildren();
  UpdateScrollBars();
}

void TScrollingWinControl::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_HSCROLL:
      return WMScroll(message, horz_scroll_bar_);
    case WM_VSCROLL:
      return WMScroll(message, vert_scroll_bar_);
    default:
      return Base::Dispatch(message);
  }
}

void TScrollingWinControl::WMScroll(TMessage& message, TControlScrollBar& bar) {
  // Windows passes a scroll bar control's handle in LParam, and 0 for a bar that is part of the
  // window itself.
  const bool is_from_child = message.LParam != 0;
  if (is_from_child || !bar.Visible()) return Base::Dispatch(message);
  bar.HandleScroll(message);
}

// Gives the children the whole scrolled area to align in, not just the visible part. With a client
// width of 200, a needed horizontal bar of range 500 and a scroll position of 120, the rectangle
// starts at -120 and is 500 wide.
void TScrollingWinControl::AdjustClientRect(TRect& rect) {
  const auto length = [](const TControlScrollBar& bar, int page) { return bar.IsNeededFor(page) ? bar.Range() : page; };
  rect = Bounds(rect.left - horz_scroll_bar_.ScrollPos(), rect.top - vert_scroll_bar_.ScrollPos(),
                length(horz_scroll_bar_, rect.Width()), length(vert_scroll_bar_, rect.Height()));
  Base::AdjustClientRect(rect);
}

void TScrollingWinControl::AlignControls(TControl* control, TRect& rect) {
  const TLifeGuard alive(this);
  const TSize old_size = ClientRect().Size();
  TakeRangesFromChildren();
  UpdateScrollBars();
  if (!alive) return;
  // A bar may have come or gone.
  rect.right += ClientWidth() - old_size.cx;
  // The caller measured the rectangle before the bars were updated. If a horizontal bar 17 high
  // has appeared, the bottom moves up by 17.
  rect.bottom += ClientHeight() - old_size.cy;
  Base::AlignControls(control, rect);
}

void TScrollingWinControl::UpdateAutoRange() {
  if (TakeRangesFromChildren()) RangeChanged();
}

/// True when a range has changed.
bool TScrollingWinControl::TakeRangesFromChildren() {
  if (!auto_scroll_ || IsReading()) return false;
  bool changed = false;
  for (TControlScrollBar* bar : {&horz_scroll_bar_, &vert_scroll_bar_}) {
    // A control that sizes itself to its children gets 0, as AutoScrollEnabled is then false. The
    // |= operator evaluates its right side every time, so the second bar is updated even when the
    // first has changed.
    changed |= StoreIfChanged(bar->range_, AutoScrollEnabled() ? bar->RangeOfChildren() : 0);
  }
  return changed;
}

void TScrollingWinControl::RangeChanged() {
  const TLifeGuard alive(this);
  UpdateScrollBars();
  if (alive) Realign();
}

// The client size as it would be with both bars hidden, so that UpdateScrollBars can decide
// independently of which are showing now.
TSize TScrollingWinControl::SizeWithoutScrollBars() const {
  TSize size = ClientRect().Size();
  if (vert_scroll_bar_.IsScrollBarVisible()) size.cx += vert_scroll_bar_.Thickness();
  if (horz_scroll_bar_.IsScrollBarVisible()) size.cy += horz_scroll_bar_.Thickness();
  return size;
}

void TScrollingWinControl::UpdateScrollBars() {
  // The flag stops a nested call, since showing or hiding a bar changes the client size and can
  // lead back here through AlignControls.
  if (is_updating_scroll_bars_ || !HandleAllocated() || IsReading() || IsIconic(WindowHandle())) return;
  const TScopedMember updating(this, is_updating_scroll_bars_, true);
  TControlScrollBar& horz = horz_scroll_bar_;
  TControlScrollBar& vert = vert_scroll_bar_;

  // Either bar may take so much room that the other is needed too.
  const TSize room = SizeWithoutScrollBars();
  // Say the room is 200 by 100, bars are 17 thick, and a bar is needed once its range exceeds its
  // page. A vertical range of 90 fits at first, but a horizontal range of 210 does not and cuts
  // the height to 83. The second look at the vertical bar then finds 90 too much and cuts the
  // width to 183.
  TSize page = room;
  if (vert.IsNeededFor(page.cy)) page.cx = room.cx - vert.Thickness();
  if (horz.IsNeededFor(page.cx)) page.cy = room.cy - horz.Thickness();
  if (vert.IsNeededFor(page.cy)) page.cx = room.cx - vert.Thickness();

  const TLifeGuard alive(this);
  horz.ApplyPage(page.cx);
  if (alive) vert.ApplyPage(page.cy);
  // Passes each position through SetPosition again, now that both pages have been applied.
  if (alive) horz.SetPosition(horz.Position());
  if (alive) vert.SetPosition(vert.Position());
}

}  // namespace vux
