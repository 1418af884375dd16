/*
 * Paints the calendar from back to front: header, day captions, grid lines, then the days one by
 * one. Paint takes one TVUXCalendarGrid from GetPaintParams and hands it on, so captions, lines
 * and days share the same geometry. PaintADay picks the style or handler for a day, and PaintCell
 * draws the number once OnGetCellSettings has adjusted the look.
 */
#include <vux/editlist/calendar/VUXCustomCalendar.h>
#include <vux/platform/graphics/Canvas.h>
#include <vux/platform/runtime/FormatSettings.h>

namespace vux {

void TVUXCustomCalendar::Paint() {
  if (IsLoading()) return;
  Base::Paint();
  if (!header_.Elements().IsEmpty()) PaintHeader();
  const TVUXCalendarGrid grid = GetPaintParams();
  PaintDayCaptions(grid);
  if (show_grid_) PaintGridLines(grid);
  const TLifeGuard alive(this);
  const TDateParts month = date_;
  for (int day = 1; day <= grid.DayCount(); ++day) {
    PaintADay(day, grid.DayRect(day));
    // A handler that has changed the date has also asked for another paint.
    if (!alive || date_ != month) return;
  }
}

void TVUXCustomCalendar::PaintHeader() {
  const TVUXCalendarCell& style = header_.Style();
  const TRect inside = style.Bevel().PaintBevel(Canvas(), header_strip_->Rect(), false);
  // Keeps the fill off the bevel until the end of the method.
  const TSavedClip clip(Canvas().Handle(), inside);
  style.FillObject().FillCanvas(Canvas(), inside, Color());
}

void TVUXCustomCalendar::PaintDayCaptions(const TVUXCalendarGrid& grid) {
  const auto& names = long_day_names_ ? FormatSettings().LongDayNames : FormatSettings().ShortDayNames;
  for (const int line : grid.CaptionLines()) {
    for (int place = 0; place < TVUXCalendarGrid::kDaysPerWeek; ++place) {
      // StartDay counts from 1. With 2 the first caption is names[1], and the last, (2 - 1 + 6) %
      // 7, wraps round to names[0].
      const std::string& name = names[(StartDay() - 1 + place) % names.size()];
      cell_styles_[kDayCaption].Paint(Canvas(), grid.CellRect(line, place), name, Color());
    }
  }
}

void TVUXCustomCalendar::PaintGridLines(const TVUXCalendarGrid& grid) {
  TCanvas& canvas = Canvas();
  const TSavedCanvas saved(canvas);
  canvas.SetPen(grid_pen_);
  // The count is inclusive because n columns have n + 1 edges.
  for (int column = 0; column <= grid.Columns(); ++column)
    canvas.Polyline({grid.Corner(column, 0), grid.Corner(column, grid.Rows())});
  for (int row = 0; row <= grid.Rows(); ++row) canvas.Polyline({grid.Corner(0, row), grid.Corner(grid.Columns(), row)});
}

void TVUXCustomCalendar::PaintADay(int day, const TRect& rect) {
  using enum TVUXVisibleMode;
  if (!RectVisible(Canvas().Handle(), &rect)) return;
  const TLifeGuard alive(this);
  const TDateTime date = DateOf(day);
  // The first match wins: special group, first marked weekday, second marked weekday, OnDrawCell,
  // ordinary style. OnDrawCell is therefore not asked about special or marked days.
  if (const std::optional<TVUXSpecialDatePos> special = DateInList(date, {vmDefault, vmPaintOnly})) {
    const TVUXSpecialDates& group = special_dates_[special->Group];
    group.OnDraw ? group.OnDraw(this, Canvas(), rect, day) : PaintCell(group.Style(), rect, day);
  } else if (DayOfWeek(date) == marked_days_[0]) {
    PaintCell(cell_styles_[kFirstMarkedDay], rect, day);
  } else if (DayOfWeek(date) == marked_days_[1]) {
    PaintCell(cell_styles_[kSecondMarkedDay], rect, day);
  } else if (OnDrawCell) {
    OnDrawCell(this, Canvas(), rect, day);
  } else {
    PaintCell(cell_styles_[kOrdinaryDay], rect, day);
  }
  if (!alive || day != Day()) return;
  // The selected day has already been drawn in its usual look, so the background goes over that
  // before the selected style is painted.
  PaintBackground(Canvas(), rect);
  PaintCell(cell_styles_[kSelectedDay], rect, day);
}

void TVUXCustomCalendar::PaintCell(const TVUXCalendarCell& style, const TRect& rect, int day) {
  if (!OnGetCellSettings) return style.Paint(Canvas(), rect, std::to_string(day), Color());
  TVUXCalendarCell own;
  // The handler gets a copy, so its changes hold for this one cell and leave the shared style
  // alone.
  own.Assign(style);
  std::string mask = own.Mask();
  TVUXAlignment alignment = own.Alignment();
  const TLifeGuard alive(this);
  OnGetCellSettings(this, day, mask, alignment, own.Font(), own.Font3D(), own.Bevel(), own.FillObject());
  own.SetMask(mask);
  own.SetAlignment(alignment);
  if (alive) own.Paint(Canvas(), rect, std::to_string(day), Color());
}

}  // namespace vux
