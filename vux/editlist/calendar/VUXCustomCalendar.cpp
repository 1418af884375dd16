/*
 * Keeps the selected date of a month calendar and everything that must follow from a change to it.
 * The public setters adjust or refuse a value, then pass it to Select, which stores it and
 * refreshes the header and the cells, and raise their events last. The header strip is created
 * only after construction, and its height decides where the grid of days begins. Layout waits
 * until loading is over, and a flag keeps it from entering itself.
 */
#include <vux/editlist/calendar/VUXCustomCalendar.h>
#include <vux/platform/windowing/HintWindow.h>

#include <algorithm>
#include <cmath>

namespace vux {

namespace {

// In milliseconds, so one minute.
constexpr int kAlarmInterval = 60'000;
constexpr int kDaysPerWeek = TVUXCalendarGrid::kDaysPerWeek;
constexpr int kDecember = 12;

/// Whether a value falls on a day of the years 1 to 9999, the only ones that a calendar can show.
bool IsShowableDay(TDateTime value) { return value > EncodeDate(1, 1, 1) - 1 && value < EncodeDate(9999, 12, 31) + 1; }

// The mode is set along with the style so that the bevel uses the standard style.
void UseStandardBevel(TVUXBevel& bevel, TVUXBorderStyle style) {
  bevel.SetMode(TVUXBevelMode::bmStandard);
  bevel.SetStandardStyle(style);
}

}  // namespace

void TVUXCustomCalendar::Describe(TClassBuilder<Self>& type) {
  type.Declare("MinDate", &Self::MinDate, &Self::SetMinDate).Default(0).As(kDateTimeType);
  type.Declare("MaxDate", &Self::MaxDate, &Self::SetMaxDate).Default(0).As(kDateTimeType);
  type.Declare("Date", &Self::Date, &Self::SetDate).Default(0).As(kDateTimeType);
  type.Declare("DayCaptions", &Self::DayCaptions, &Self::SetDayCaptions).Default(TVUXDayCaptions::dpFirst);
  type.Declare("DayDirection", &Self::DayDirection, &Self::SetDayDirection).Default(TVUXDayDirections::ddLeftRight);
  type.Declare("StartDay", &Self::StartDay, &Self::SetStartDay).Default(1);
  type.Declare("SixWeeks", &Self::SixWeeks, &Self::SetSixWeeks).Default(true);
  type.Declare("ShowGrid", &Self::ShowGrid, &Self::SetShowGrid).Default(true);
  type.Declare("LongDayNames", &Self::LongDayNames, &Self::SetLongDayNames).Default(false);
  type.Declare("ShowSpecialDateHints", &Self::ShowSpecialDateHints, &Self::SetShowSpecialDateHints).Default(true);
  type.Declare("ShowDateHints", &Self::ShowDateHints, &Self::SetShowDateHints).Default(false);
  type.Declare("DisableMouseSelect", &Self::DisableMouseSelect, &Self::SetDisableMouseSelect).Default(false);
  type.Declare("UseCurrentDate", &Self::UseCurrentDate, &Self::SetUseCurrentDate).Default(false);
  type.Declare("SpecialDates", &Self::SpecialDates);
  type.Declare("Header", &Self::Header);
  type.Declare("GridPen", &Self::GridPen);
  type.Declare("OnYearChange", &Self::OnYearChange);
  type.Declare("OnMonthChange", &Self::OnMonthChange);
  type.Declare("OnDayChange", &Self::OnDayChange);
  type.Declare("OnDateSelect", &Self::OnDateSelect);
  type.Declare("OnLeftClick", &Self::OnLeftClick);
  type.Declare("OnDrawCell", &Self::OnDrawCell);
  type.Declare("OnGetCellSettings", &Self::OnGetCellSettings);
}

TVUXCustomCalendar::TVUXCustomCalendar() {
  ExcludeStyle({csAcceptsControls, csSetCaption});
  SetDoubleBuffered(true);
  UseStandardBevel(Bevel(), TVUXBorderStyle::lsLoweredspb);
  TVUXCalendarCell& caption = cell_styles_[kDayCaption];
  UseStandardBevel(caption.Bevel(), TVUXBorderStyle::lsRaisedspb);
  caption.FillObject().SetStyle(TVUXFillStyle::sfBrush);
  caption.FillObject().Brush().SetColor(clBtnFace);
  cell_styles_[kSelectedDay].Font().SetColor(clNavy);
  // Wired only after the initial colours and bevels are set, so that these raise no notifications
  // from the cells.
  for (TVUXCalendarCell& style : cell_styles_) ForwardChangesOf(style);
  ForwardChangesOf(header_, grid_pen_);
}

void TVUXCustomCalendar::AfterConstruction() {
  Base::AfterConstruction();
  hint_window_ = Create<THintWindow>(this);
  {
    // The strip adds child controls to the calendar while it is being built. The flag makes
    // LayOutHeader return at once, should that realign the calendar.
    const TScopedValue incomplete(is_laying_out_, true);
    header_strip_.emplace(*this);
  }
  alarm_timer_.Start(kAlarmInterval);
  CalcAlarmList();
}

void TVUXCustomCalendar::Loaded() {
  Base::Loaded();
  // Comes after the base has loaded, so today replaces whatever date was read.
  if (use_current_date_) Select(DecodeDate(vux::Date()));
  CalcAlarmList();
  // Needed even if the date has not changed: GetChange and LayOutHeader ignore everything during
  // loading, so this is the first layout with the loaded settings.
  LayOutHeader();
}

// No alarm is ever due, so the timer has nothing to wait for.
void TVUXCustomCalendar::CalcAlarmList(TObject*) {
  // The timer's item may not exist, hence the test.
  if (TVUXTimerItem* timer = alarm_timer_.Item()) timer->SetEnabled(false);
}

void TVUXCustomCalendar::GetChange(TObject* sender) {
  if (IsLoading()) return;
  if (sender != &header_) return Base::GetChange(sender);
  // A header setting can change the strip's height and with it the top of the grid, so the layout
  // comes before the repaint.
  LayOutHeader();
  Invalidate();
}

void TVUXCustomCalendar::AlignControls(TControl* control, TRect& rect) {
  Base::AlignControls(control, rect);
  // Runs after the base so that the strip uses the resulting client area.
  LayOutHeader();
}

void TVUXCustomCalendar::LayOutHeader() {
  // Placing the strip's controls can realign the calendar and lead back here through
  // AlignControls; is_laying_out_ ends that recursion.
  if (!header_strip_ || is_laying_out_ || IsLoading() || IsDestroying()) return;
  const TScopedValue busy(is_laying_out_, true);
  header_strip_->LayoutHeaderElements(ClientRect().Inflated(-BevelExt(), -BevelExt()));
}

TVUXCalendarGrid TVUXCustomCalendar::GetPaintParams() const {
  TRect area = ClientRect().Inflated(-BevelExt(), -BevelExt());
  // The days take what the strip leaves free. This needs header_strip_, so it must not be called
  // before AfterConstruction has run.
  area.top += header_strip_->Rect().Height();
  // Without a grid the line width is 0, so the cells leave no room for lines.
  return {area, date_.Year, date_.Month, grid_options_, show_grid_ ? grid_pen_.Width() : 0};
}

void TVUXCustomCalendar::SetStartDay(std::uint8_t value) {
  // Both 0 and 8 become 1, Sunday.
  StoreAndNotify(grid_options_.start_day, value >= 1 && value <= kDaysPerWeek ? value : std::uint8_t{1});
}

void TVUXCustomCalendar::SetMarkedDays(int index, std::uint8_t weekday) {
  // A weekday above 7 is stored as 0, which marks nothing.
  StoreAndNotify(marked_days_[CheckedIndex(index, marked_days_.size())],
                 weekday <= kDaysPerWeek ? weekday : std::uint8_t{0});
}

// The date

/// The selected day in another month.
TDateParts TVUXCustomCalendar::InMonth(int year, int month) const {
  // From 31 January this gives 29 February in 2024 and 28 February in 2023. The original day is
  // not remembered: another step back leads to 29 January, not 31.
  return {year, month, std::min(date_.Day, DaysInMonth(year, month))};
}

bool TVUXCustomCalendar::IsAllowed(const TDateParts& date) const {
  // Encoding fails for a year outside the calendar, such as 0 or 10000, so the year needs no range
  // check in SetYear or StepMonth.
  const std::optional<TDateTime> encoded = TryEncodeDate(date.Year, date.Month, date.Day);
  return encoded && checkDate(*encoded);
}

void TVUXCustomCalendar::Select(const TDateParts& date) {
  // Checks no limits and raises no events; both are up to the caller. The old date is kept to find
  // out how much must be refreshed.
  const TDateParts previous = std::exchange(date_, date);
  if (previous.Year != date.Year || previous.Month != date.Month) {
    LayOutHeader();
    Invalidate();
  } else if (HandleAllocated()) {
    // Within one month the grid is the same before and after, so it yields the cells of both the
    // old and the new day, and only these two are repainted. Without a window there is nothing to
    // invalidate.
    const TVUXCalendarGrid grid = GetPaintParams();
    for (const TRect& cell : {grid.DayRect(previous.Day), grid.DayRect(date.Day)})
      InvalidateRect(WindowHandle(), &cell, TRUE);
  }
}

void TVUXCustomCalendar::SetDate(TDateTime value) {
  // The range test comes first because DecodeDate needs a real day; a value that is not a number
  // fails its comparisons. The lower bound is one less than the first day since times before day 0
  // count away from zero: -693593.75 is 18:00 on day -693593.
  if (!IsShowableDay(value) || !checkDate(value)) return;
  Select(DecodeDate(value));
  // Any handler may destroy the calendar, so the guard is tested before each further event. The
  // arguments are read anew each time, so if a handler sets another date, the later events report
  // that one.
  const TLifeGuard alive(this);
  OnYearChange(this, Year());
  if (alive) OnMonthChange(this, Month());
  if (alive) OnDayChange(this, Day());
}

void TVUXCustomCalendar::SetDay(int value) {
  // Day 40 in April becomes 30, and 0 becomes 1. If the result is the selected day already, no
  // event follows.
  const TDateParts date{Year(), Month(), std::clamp(value, 1, DaysInMonth(Year(), Month()))};
  if (date == date_ || !IsAllowed(date)) return;
  Select(date);
  OnDayChange(this, date.Day);
}

void TVUXCustomCalendar::SetMonth(int value) {
  // Clamped, not carried over: 13 means December of the same year. Crossing into another year is
  // left to StepMonth.
  const TDateParts date = InMonth(Year(), std::clamp(value, 1, kDecember));
  if (date == date_) return;
  Select(date);
  OnMonthChange(this, date.Month);
}

void TVUXCustomCalendar::SetYear(int value) {
  // From 29 February 2024, the year 2025 gives 28 February. Limits are tested on that shortened
  // date.
  const TDateParts date = InMonth(value, Month());
  if (date == date_ || !IsAllowed(date)) return;
  Select(date);
  OnYearChange(this, date.Year);
}

void TVUXCustomCalendar::StepMonth(int direction) {
  const int month = Month() + direction;
  // Inside the year SetMonth does the work and raises its one event. Only a step across the year's
  // end goes on: from 31 January 2024, -1 gives month 0 and so 31 December 2023.
  if (month >= 1 && month <= kDecember) return SetMonth(month);
  const TDateParts date = InMonth(Year() + direction, direction < 0 ? kDecember : 1);
  if (!IsAllowed(date)) return;
  Select(date);
  const TLifeGuard alive(this);
  // Date and header are already up to date when the handlers run. The guard is needed because the
  // first of them may destroy the calendar.
  OnYearChange(this, date.Year);
  if (alive) OnMonthChange(this, date.Month);
}

// A limit that is no number would refuse every date.

void TVUXCustomCalendar::SetMinDate(TDateTime value) {
  // Equal limits are accepted and leave a single day. Setting a limit does not move the selected
  // date, even if that now lies outside.
  if (!std::isnan(value) && (max_date_ == 0 || value <= max_date_)) min_date_ = value;
}

void TVUXCustomCalendar::SetMaxDate(TDateTime value) {
  // 0 is accepted whatever MinDate is, since it removes the upper limit.
  if (!std::isnan(value) && (value == 0 || min_date_ == 0 || value >= min_date_)) max_date_ = value;
}

void TVUXCustomCalendar::SetUseCurrentDate(bool value) {
  // Goes through Select directly, as no events are wanted. Switching it off leaves the date as it
  // is.
  if (vux::StoreIfChanged(use_current_date_, value) && value) Select(DecodeDate(vux::Date()));
}

// Special dates

void TVUXCustomCalendar::AddSpecialDate(int group, TDateTime date, std::string_view description) {
  // Groups count from 0, so an index equal to Count is already beyond the last.
  if (group >= special_dates_.Count()) return;
  TVUXDateListRecord record{.Date = date, .Flags = {1, 0}};
  record.Description = description;
  special_dates_[group].Dates().AddDate(record);
  Invalidate();
}

void TVUXCustomCalendar::RemoveSpecialDate(int group, int index) {
  special_dates_[group].Dates().DeleteDate(index);
  Invalidate();
}

void TVUXCustomCalendar::ChangeSpecialDate(int group, int index, TFunctionRef<void(TVUXDateListRecord&)> change) {
  // The change is made to a local copy and handed back through PutDate, so the callback never
  // edits the list's own record.
  TVUXDateListRecord record = special_dates_[group].DateAt(index);
  change(record);
  special_dates_[group].Dates().PutDate(index, record);
  Invalidate();
}

void TVUXCustomCalendar::SetSpecialDateDescription(int group, int index, std::string_view description) {
  // The lambda only borrows the description, which is enough because ChangeSpecialDate calls it
  // before returning.
  ChangeSpecialDate(group, index, [description](TVUXDateListRecord& record) { record.Description = description; });
}

void TVUXCustomCalendar::SetSpecialDateDT(int group, int index, TDateTime date) {
  ChangeSpecialDate(group, index, [date](TVUXDateListRecord& record) { record.Date = date; });
}

}  // namespace vux
