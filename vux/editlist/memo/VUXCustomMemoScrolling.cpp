// The memo: its view, its caret and its scroll bars.

#include <vux/editlist/memo/VUXCustomMemo.h>

#include <algorithm>
#include <utility>

namespace vux {

// The view

void TVUXCustomMemo::ScrollTo(int top_index) {
  // The top is kept as a text position, not as a row number. A row outside the text goes to the
  // nearest end, and the clamp needs a row count of at least 1.
  top_anchor_ = rows_.RowStart(std::clamp(top_index, 0, GetRowCount() - 1));
  const TLifeGuard alive(this);
  UpdateBars();
  if (alive) DrawText(-1);
}

void TVUXCustomMemo::ScrollUp(int count) {
  if (count > 0) ScrollTo(TopIndex() - count);
}

void TVUXCustomMemo::ScrollDown(int count) {
  const int drawn = DrawnRows();
  // Once the last row is drawn, scrolling goes on only from a full view. Where five rows fit and
  // the last five are drawn, ScrollDown(1) still leaves four; the next call finds four instead of
  // five and stops.
  const bool shows_end = TopIndex() + drawn == GetRowCount();
  if (count <= 0 || (shows_end && drawn != TextRect().Height() / RowHeight())) return;
  // The count is capped so that a huge one cannot overflow the sum; ScrollTo cuts the rest.
  ScrollTo(TopIndex() + std::min(count, GetRowCount()));
}

int TVUXCustomMemo::CalcRowNr(int number) {
  // Rows count from 1 here, as in the scroll bar: 0 becomes 1 and shows the first row.
  const int top_row = std::clamp(number, 1, GetRowCount());
  ScrollTo(top_row - 1);
  return top_row;
}

void TVUXCustomMemo::ScrollIntoViewAtBottom(int row) {
  // With rows 0 to 4 in view, row 7 makes row 3 the top and so becomes the last that fits. A row
  // above the view is not looked after here.
  if (row >= TopIndex() + RowsThatFit()) ScrollTo(row - RowsThatFit() + 1);
}

void TVUXCustomMemo::MakeCursorVisible() {
  if (IsDesigning()) return;
  const int row = CursorRow();
  if (row < TopIndex()) return ScrollTo(row);
  if (row < TopIndex() + RowsThatFit()) return;
  // A cursor below the view normally has its row put at the top. For the last two rows the one
  // above stays in sight as well: of 40 rows with ten in view, row 20 becomes the top itself, but
  // row 39 makes 38 the top. A view of one row has no space for that.
  const bool keeps_row_above = row >= GetRowCount() - 2 && RowsThatFit() > 1;
  ScrollTo(keeps_row_above ? row - 1 : row);
}

// The caret

void TVUXCustomMemo::CursorPosChanged() {
  const TLifeGuard alive(this);
  MakeCursorVisible();
  if (alive) Base::CursorPosChanged();
}

void TVUXCustomMemo::SetCaret() {
  constexpr TPoint kOutOfSight(-10000, -10000);
  if (TextRect().right == 0 || !font_row_height_) return;
  // Comes before the caret's place is worked out, because a sideways scroll changes the x that XOf
  // gives.
  if (!Wraps() && !keeps_view_) ScrollToCursorColumn();

  const int index = RowInView(CursorPos());
  const bool is_row_drawn = index >= 0 && index < RowsThatFit();
  // During a hold only the place of the caret waits. The scrolling above and the event below still
  // happen.
  if (IsViewHeld()) {
    is_caret_stale_ = true;
  } else if (Focused()) {
    const int x = XOf(CursorPos());
    const bool is_in_view = is_row_drawn && x >= TextRect().left && x <= TextRect().right;
    // The caret is one pixel wide and stands in the column before the character's cell, which is the space that the
    // previous character leaves, or the margin of the text rectangle: the first column of the cell may be ink.
    const TPoint place = is_in_view ? TPoint(x - 1, RowRect(index).top) : kOutOfSight;
    SetCaretPos(place.x, place.y);
  }
  // Raised last, since the handler may destroy the memo. A row outside the view is not reported
  // until a later call finds it drawn.
  if (is_row_drawn && StoreIfChanged(current_row_index_, CursorRow())) OnCurrentRowChanged(this);
}

void TVUXCustomMemo::ReleaseView() {
  // Holds nest, and only the last release goes on. A release without a hold does nothing.
  if (view_hold_count_ == 0 || --view_hold_count_ > 0) return;
  const TLifeGuard alive(this);
  // The order matters: a bar that comes or goes changes the rows' room, the rows decide the looks,
  // and the caret stands on the result. Each flag is cleared before its call, so a call that sets
  // it again is not lost.
  if (std::exchange(are_bars_stale_, false)) UpdateBars();
  if (alive && std::exchange(are_looks_stale_, false)) DrawText(-1);
  if (alive && std::exchange(is_caret_stale_, false)) SetCaretWithoutScrolling();
}

// For moves that leave the cursor where it is, such as those of the bars and the wheel. Otherwise
// SetCaret would pull the view back to the cursor's column.
void TVUXCustomMemo::SetCaretWithoutScrolling() {
  const TScopedMember keeping(this, keeps_view_, true);
  SetCaret();
}

void TVUXCustomMemo::ScrollToCursorColumn() {
  const TRect& area = TextRect();
  const int x = XOf(CursorPos());
  int offset = scroll_offset_;
  // With the text from 4 to 204, the caret at 210 and its word's end at 240, the offset grows by
  // 40: the word ends at 200 and the caret stands at 170.
  if (x > area.right - 2) {
    // The rest of the word comes into view as well, unless that would push the caret out at the other side.
    offset += std::min<int>(XOf(Scanner().WordEnd(CursorPos())) - area.right + area.left, x - area.left);
  } else if (x < area.left) {
    // With the caret at -20 and the left edge at 4, the offset falls by 24 and the caret lands on
    // the edge. The offset never goes below 0.
    offset -= std::abs(x) + area.left;
  }
  if (!StoreIfChanged(scroll_offset_, std::max(offset, 0))) return;
  if (horizontal_.control) horizontal_.control->SetPosition(scroll_offset_);
  DrawText(-1);
}

// The scroll bars

void TVUXCustomMemo::SetScrollBars(memo::TVUXScrollBarKind value) {
  using Kind = memo::TVUXScrollBarKind;
  if (!StoreIfChanged(scroll_bars_, value)) return;
  // A bar exists for each kind that does not rule it out, so skAuto creates both and leaves it to
  // UpdateBars to show them.
  ProvideBar(horizontal_, !IsOneOf(value, Kind::skNone, Kind::skVertical), TVUXScrollBarKind::skHorizontal,
             {this, &Self::HorizScroll});
  ProvideBar(vertical_, !IsOneOf(value, Kind::skNone, Kind::skHorizontal), TVUXScrollBarKind::skVertical,
             {this, &Self::VertScroll});
  const TLifeGuard alive(this);
  Invalidate();
  UpdateBars();
  if (alive) SetupRects();
}

void TVUXCustomMemo::ProvideBar(TBar& bar, bool wanted, TVUXScrollBarKind kind, TScrollEvent on_scroll) {
  constexpr int kBarWidth = 16;
  if (!wanted) return bar.control.Reset();
  if (bar.control) return;

  bar.control = CreateOwned<TVUXScrollBar>(this);
  TVUXScrollBar& control = *bar.control;
  const int thickness = kind == TVUXScrollBarKind::skVertical ? kBarWidth : control.Height();
  control.SetCanBeFocused(false);
  control.SetKind(kind);
  // Only the thickness counts here, as PlaceBars sets the length.
  control.SetSize(thickness, thickness);
  control.SetMax(0);
  control.SetCtlXP(CtlXP());
  control.SetThumbMode(TVUXThumbMode::tmAuto);
  control.OnScroll = std::move(on_scroll);
  control.SetParent(this);
  bar.settings.AssignToScrollBar(control);
}

void TVUXCustomMemo::UpdateBars() {
  const bool is_auto = scroll_bars_ == memo::TVUXScrollBarKind::skAuto;
  // With skAuto the vertical bar shows only while the view is away from the first row, and the
  // horizontal one only while rows do not wrap. With the other kinds, a bar that exists is shown.
  const bool needs_vertical = TopIndex() != 0 || !is_auto;
  const bool needs_horizontal = !Wraps() || !is_auto;
  // A bar that comes or goes changes the room of the rows, and so what follows, at once.
  const auto keeps_room = [](const TBar& bar, bool visible) {
    return !bar.control || bar.control->Visible() == visible;
  };
  // A hold puts the update off only if no bar would appear or vanish.
  if (IsViewHeld() && keeps_room(vertical_, needs_vertical) && keeps_room(horizontal_, needs_horizontal)) {
    are_bars_stale_ = true;
    return;
  }
  bool has_room_changed = false;
  const auto update = [&](const TBar& bar, int max, int position, bool visible) {
    if (!bar.control) return;
    bar.control->SetMax(max);
    bar.control->SetPosition(position);
    // Has to be compared before SetVisible, which would hide the difference. Without a difference,
    // the rectangles need no new setup.
    has_room_changed |= bar.control->Visible() != visible;
    bar.control->SetVisible(visible);
  };
  update(vertical_, GetRowCount() - 1, TopRow(), needs_vertical);  // the bar counts rows from 1
  update(horizontal_, HorizRange(), scroll_offset_, needs_horizontal);
  if (horizontal_.control) horizontal_.control->SetEnabled(!Wraps());
  if (!has_room_changed) return;
  Invalidate();
  SetupRects();
}

void TVUXCustomMemo::AlignControls(TControl* control, TRect& rect) {
  Base::AlignControls(control, rect);
  PlaceBars();
}

void TVUXCustomMemo::PlaceBars() {
  const TRect area = ClientRect().Inflated(-BevelExt(), -BevelExt());
  // Hidden bars take no room. In an area 100 high with a horizontal bar of 16, the vertical bar
  // ends at 84 and the corner stays free.
  const int right = area.right - (vertical_.IsShown() ? vertical_.control->Width() : 0);
  const int bottom = area.bottom - (horizontal_.IsShown() ? horizontal_.control->Height() : 0);
  if (TVUXScrollBar* bar = vertical_.control.Get()) {
    bar->SetBoundsRect({area.right - bar->Width(), area.top, area.right, bottom});
  }
  if (TVUXScrollBar* bar = horizontal_.control.Get()) {
    bar->SetBoundsRect({area.left, area.bottom - bar->Height(), right, area.bottom});
  }
}

void TVUXCustomMemo::ModifyPaintRect(TRect& rect) {
  PlaceBars();
  if (horizontal_.IsShown()) rect.bottom -= horizontal_.control->Height();
  if (vertical_.IsShown()) rect.right -= vertical_.control->Width();
  // Some of the settings change without notice.
  for (const TBar* bar : {&horizontal_, &vertical_}) {
    if (bar->IsShown()) bar->settings.AssignToScrollBar(*bar->control);
  }
}

void TVUXCustomMemo::DoThemeChanged() {
  for (const TBar* bar : {&horizontal_, &vertical_}) {
    if (bar->control) bar->control->SetCtlXP(CtlXP());
  }
  Base::DoThemeChanged();
}

// The bars use the "up" codes for a move towards Max.
void TVUXCustomMemo::VertScroll(TObject*, TScrollCode code, int& position) {
  const TLifeGuard alive(this);
  switch (code) {
    case TScrollCode::scLineUp:
      ScrollDown(1);
      break;
    case TScrollCode::scLineDown:
      ScrollUp(1);
      break;
    case TScrollCode::scPageUp:
      // Paging towards the end keeps one row of the old page in view; paging back moves by all the
      // rows drawn.
      ScrollDown(std::max(DrawnRows() - 1, 1));
      break;
    case TScrollCode::scPageDown:
      ScrollUp(DrawnRows());
      break;
    case TScrollCode::scPosition:
      CalcRowNr(position);  // from 1, as the bar counts
      break;
    default:
      return;
  }
  if (alive) UpdateBars();  // the bar has moved even if the view has not
  if (alive) SetCaretWithoutScrolling();
}

void TVUXCustomMemo::HorizScroll(TObject*, TScrollCode code, int& position) {
  // The new offset is stored by the last test, so a wrapped memo or a code past scPosition leaves
  // it alone.
  if (Wraps() || code > TScrollCode::scPosition || !StoreIfChanged(scroll_offset_, position)) return;
  DrawText(-1);
  SetCaretWithoutScrolling();
}

bool TVUXCustomMemo::DoMouseWheel(TShiftState shift, int delta, TPoint screen_pos) {
  const TLifeGuard alive(this);
  Base::DoMouseWheel(shift, delta, screen_pos);
  // The sign of delta gives the direction and its size is ignored: each call moves one row.
  if (alive) delta > 0 ? ScrollUp(1) : ScrollDown(1);
  if (alive) SetCaretWithoutScrolling();
  return true;
}

}  // namespace vux
