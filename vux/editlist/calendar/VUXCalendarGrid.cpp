/*
 * Works out where the days of a month lie and which day is at a point. The constructor fixes the
 * lines, cell size and origin; the other methods only calculate from these.
 */
#include <vux/editlist/calendar/VUXCalendarGrid.h>
#include <vux/platform/runtime/DateTime.h>

namespace vux {

TVUXCalendarGrid::TVUXCalendarGrid(const TRect& area, int year, int month, const TOptions& options, int line_width)
    : line_width_(line_width),
      day_count_(DaysInMonth(year, month)),
      is_across_(options.direction == TVUXDayDirections::ddLeftRight) {
  using enum TVUXDayCaptions;
  constexpr int kMostWeeks = 6;
  // Empty cells before day 1. If the month begins on day 1 of the week and weeks start on 2, this
  // is (1 - 2 + 7) % 7 = 6; adding 7 avoids a negative result.
  const int offset = (DayOfWeek(EncodeDate(year, month, 1)) - options.start_day + kDaysPerWeek) % kDaysPerWeek;
  const int lines_before = IsOneOf(options.captions, dpFirst, dpBoth) ? 1 : 0;
  cells_before_first_ = lines_before * kDaysPerWeek + offset;
  // With 31 days and an offset of 6, 36 / 7 + 1 gives 6 weeks; with 28 and 0 it gives 4.
  line_count_ = lines_before + (options.six_weeks ? kMostWeeks : (day_count_ + offset - 1) / kDaysPerWeek + 1);
  if (lines_before != 0) caption_lines_.push_back(0);
  if (IsOneOf(options.captions, dpSecond, dpBoth)) caption_lines_.push_back(line_count_++);

  // Columns and Rows depend on line_count_, so the captions must be counted by now.
  cell_ = {area.Width() / Columns(), area.Height() / Rows()};
  origin_ = area.TopLeft() + TPoint(area.Width() % Columns() / 2, area.Height() % Rows() / 2);
}

TRect TVUXCalendarGrid::CellRect(int line, int place) const {
  TRect rect =
      TRect(is_across_ ? Corner(place, line) : Corner(line, place), cell_).Inflated(-line_width_ / 2, -line_width_ / 2);
  // An odd width leaves one pixel over. For 3, each side moves in by 1, and left and top by 1
  // more.
  rect.left += line_width_ % 2;
  rect.top += line_width_ % 2;
  return rect;
}

TRect TVUXCalendarGrid::DayRect(int day) const {
  const int cell = cells_before_first_ + day - 1;
  return CellRect(cell / kDaysPerWeek, cell % kDaysPerWeek);
}

int TVUXCalendarGrid::DayAt(TPoint point) const {
  const TPoint end = Corner(Columns(), Rows());
  // Without this test, a point just left of the grid would be rounded into column 0.
  if (!TRect(origin_.x, origin_.y, end.x, end.y).Contains(point)) return 0;
  const int column = (point.x - origin_.x) / cell_.cx;
  const int row = (point.y - origin_.y) / cell_.cy;
  // The reverse of DayRect; when weeks run downwards, the column is the line.
  const int day = (is_across_ ? row * kDaysPerWeek + column : column * kDaysPerWeek + row) - cells_before_first_ + 1;
  return day >= 1 && day <= day_count_ ? day : 0;
}

}  // namespace vux
