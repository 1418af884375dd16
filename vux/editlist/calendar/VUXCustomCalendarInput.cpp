/*
 * Turns mouse and keyboard messages into a choice of date and shows a hint for the day under the
 * pointer. Keys go through KeyDown to MoveByKey, clicks through WMLButtonDown to MouseClick, and
 * both paths report with OnDateSelect. Event handlers may destroy the calendar, so both paths
 * check a TLifeGuard before they go on.
 */
#include <vux/editlist/calendar/VUXCustomCalendar.h>
#include <vux/platform/graphics/Canvas.h>
#include <vux/platform/runtime/Format.h>
#include <vux/platform/runtime/FormatSettings.h>
#include <vux/platform/windowing/HintWindow.h>

namespace vux {

void TVUXCustomCalendar::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_GETDLGCODE:
      // Without this answer a dialog would keep the arrow keys for moving the focus between its
      // controls.
      message.Result = DLGC_WANTARROWS;
      return;
    case WM_LBUTTONDOWN:
      return WMLButtonDown(message);
    default:
      return Base::Dispatch(message);
  }
}

void TVUXCustomCalendar::KeyDown(WORD& key, TShiftState shift) {
  const TLifeGuard alive(this);
  Base::KeyDown(key, shift);
  if (!alive) return;
  const TDateParts before = date_;
  MoveByKey(key, shift.Contains(ssShift));
  // A key that leaves the date as it was, such as Right on the last day of a month, raises no
  // event.
  if (alive && date_ != before) OnDateSelect(this, Date());
}

void TVUXCustomCalendar::MoveByKey(WORD key, bool by_year) {
  constexpr int kWeek = TVUXCalendarGrid::kDaysPerWeek;
  const bool is_across = DayDirection() == TVUXDayDirections::ddLeftRight;
  const int step_right = is_across ? 1 : kWeek;
  const int step_down = is_across ? kWeek : 1;
  const auto move_days = [this](int days) {
    // A step past the month's end is dropped, not carried over: in a month of 30 days, 7 days on
    // from the 28th would be 35, so the day stays.
    if (Day() + days <= DaysInMonth(Year(), Month())) SetDay(Day() + days);
  };
  const auto turn_page = [this, by_year](int direction) {
    by_year ? SetYear(Year() + direction) : StepMonth(direction);
  };
  switch (key) {
    case VK_LEFT:
      return move_days(-step_right);
    case VK_RIGHT:
      return move_days(step_right);
    case VK_UP:
      return move_days(-step_down);
    case VK_DOWN:
      return move_days(step_down);
    case VK_PRIOR:
      return turn_page(-1);
    case VK_NEXT:
      return turn_page(1);
  }
}

void TVUXCustomCalendar::WMLButtonDown(TMessage& message) {
  const TLifeGuard alive(this);
  const TPoint point = message.Pos();
  if (!Focused() && CanFocus()) SetFocus();
  if (alive) Base::Dispatch(message);
  if (alive) MouseClick(point.x, point.y);
  // Raised even when MouseClick has refused the day.
  if (alive) OnLeftClick(this, mbLeft, {}, point.x, point.y);
}

void TVUXCustomCalendar::MouseClick(int x, int y) {
  const TDateParts date{Year(), Month(), MouseAboveDay(x, y)};
  if (disable_mouse_select_ || !IsAllowed(date)) return;
  Select(date);
  const TLifeGuard alive(this);
  DoDateChange();
  if (!alive) return;
  day_clicked_ = true;
  OnDateSelect(this, Date());
}

void TVUXCustomCalendar::MouseMove(TShiftState shift, int x, int y) {
  ShowDayHint(MouseAboveDay(x, y));
  Base::MouseMove(shift, x, y);
}

void TVUXCustomCalendar::MouseExit() {
  ShowDayHint(0);
  Base::MouseExit();
}

void TVUXCustomCalendar::ShowDayHint(int day) {
  constexpr TPoint kDistanceFromCursor(20, 20);
  constexpr int kMaxWidth = 1000;
  constexpr int kExtraHeight = 4;
  constexpr TSize kDateHintMargin(5, 15);
  // Moves of the mouse within one day end here, so the hint is neither rebuilt nor moved.
  if (!vux::StoreIfChanged(hinted_day_, day)) return;
  hint_window_->ReleaseHandle();
  if (day == 0) return;

  std::string hint = show_special_date_hints_ ? GetDayStrings(Year(), Month(), day) : "";
  TSize size;
  if (!hint.empty()) {
    size = hint_window_->CalcHintRect(kMaxWidth, hint, nullptr).Size();
    size.cy += kExtraHeight;
  } else if (show_date_hints_) {
    // DayOfWeek counts from 1 for Sunday, the table of names from 0. A Monday, 5 March, gives
    // "Mon, 5.3.".
    hint = Format("%s, %d.%d.", FormatSettings().ShortDayNames[DayOfWeek(DateOf(day)) - 1], day, Month());
    size = {TScreenCanvas(hint_window_->Font()).TextWidth(hint) + kDateHintMargin.cx, kDateHintMargin.cy};
  } else {
    return;
  }
  TPoint cursor;
  GetCursorPos(&cursor);
  hint_window_->ActivateHint({cursor + kDistanceFromCursor, size}, hint);
}

}  // namespace vux
