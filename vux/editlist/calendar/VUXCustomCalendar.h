#pragma once

#include <vux/controls/panels/VUXCustomPanelFill.h>
#include <vux/core/timers/VUXPoolTimer.h>
#include <vux/editlist/calendar/VUXCalendarGrid.h>
#include <vux/editlist/calendar/VUXCalendarHeader.h>
#include <vux/editlist/calendar/VUXCalendarHeaderStrip.h>
#include <vux/editlist/calendar/VUXSpecialDates.h>

#include <array>
#include <optional>

namespace vux {

class THintWindow;

using TVUXOnYearChange = TEvent<void(TObject* sender, int year)>;
using TVUXOnMonthChange = TEvent<void(TObject* sender, int month)>;
using TVUXOnDayChange = TEvent<void(TObject* sender, int day)>;
using TVUXOnDateSelEvent = TEvent<void(TObject* sender, TDateTime date)>;
using TVUXOnGetCellSettings =
    TEvent<void(TObject* sender, int day, std::string& mask, TVUXAlignment& alignment, TFont& font,
                TVUX3DCaption& font_3d, TVUXBevel& bevel, TVUXFillObject& fill_object)>;

/// The base of month calendars: a header, the day names and the days of one month, of which one is selected. It
/// declares its properties, for a descendant to publish.
class TVUXCustomCalendar : public TVUXCustomPanelFill {
  VUX_CLASS(TVUXCustomCalendar, TVUXCustomPanelFill);
  static void Describe(TClassBuilder<Self>& type);

 public:
  /// The indexes of CellStyle.
  enum TCellKind { kOrdinaryDay, kSelectedDay, kFirstMarkedDay, kDayCaption, kSecondMarkedDay, kCellKindCount };

  TVUXCustomCalendar();

  // The date. One that the limits do not allow is ignored, and a day is cut to its month's last.

  TDateTime Date() const { return EncodeDate(date_.Year, date_.Month, date_.Day); }
  /// Raises all three change events. A value outside the years 1 to 9999 is ignored.
  void SetDate(TDateTime value);

  int Day() const { return date_.Day; }
  void SetDay(int value);
  int Year() const { return date_.Year; }
  void SetYear(int value);

  /// The month knows no limits: it is the way into one that is only partly allowed.
  int Month() const { return date_.Month; }
  void SetMonth(int value);

  /// To the month before (-1) or after (1). Only a step into another year must obey the limits.
  void StepMonth(int direction);

  /// A MaxDate of 0 is no limit. A limit that would pass the other is ignored.
  TDateTime MinDate() const { return min_date_; }
  void SetMinDate(TDateTime value);
  TDateTime MaxDate() const { return max_date_; }
  void SetMaxDate(TDateTime value);
  bool checkDate(TDateTime date) const { return date >= min_date_ && (max_date_ == 0 || date <= max_date_); }

  /// Goes to today, without events, when it is switched on and after loading.
  bool UseCurrentDate() const { return use_current_date_; }
  void SetUseCurrentDate(bool value);

  // Special dates. Descriptions are cut to 40 characters.

  TVUXSpecialDateGroups& SpecialDates() { return special_dates_; }
  const TVUXSpecialDateGroups& SpecialDates() const { return special_dates_; }
  void SetSpecialDates(const TVUXSpecialDateGroups& value) { special_dates_.Assign(value); }

  /// Ignores a group beyond the last.
  void AddSpecialDate(int group, TDateTime date, std::string_view description);

  /// These ignore an index beyond the last.
  void RemoveSpecialDate(int group, int index);
  void SetSpecialDateDescription(int group, int index, std::string_view description);
  void SetSpecialDateDT(int group, int index, TDateTime date);

  std::optional<TVUXSpecialDatePos> DateInList(TDateTime date, TVUXVisibleModes modes) const {
    return special_dates_.Find(date, modes);
  }
  std::string GetDayStrings(int year, int month, int day) const {
    return special_dates_.HintFor(EncodeDate(year, month, day));
  }

  // The look

  TVUXCalendarHeader& Header() { return header_; }
  const TVUXCalendarHeader& Header() const { return header_; }
  void SetHeader(const TVUXCalendarHeader& value) { header_.Assign(value); }
  TVUXDayCaptions DayCaptions() const { return grid_options_.captions; }
  void SetDayCaptions(TVUXDayCaptions value) { StoreAndNotify(grid_options_.captions, value); }
  TVUXDayDirections DayDirection() const { return grid_options_.direction; }
  void SetDayDirection(TVUXDayDirections value) { StoreAndNotify(grid_options_.direction, value); }
  /// As DayOfWeek counts; any other value means Sunday.
  std::uint8_t StartDay() const { return grid_options_.start_day; }
  void SetStartDay(std::uint8_t value);
  /// Without it there are only as many weeks as the month touches.
  bool SixWeeks() const { return grid_options_.six_weeks; }
  void SetSixWeeks(bool value) { StoreAndNotify(grid_options_.six_weeks, value); }
  bool LongDayNames() const { return long_day_names_; }
  void SetLongDayNames(bool value) { StoreAndNotify(long_day_names_, value); }
  bool ShowGrid() const { return show_grid_; }
  void SetShowGrid(bool value) { StoreAndNotify(show_grid_, value); }
  TPen& GridPen() { return grid_pen_; }
  const TPen& GridPen() const { return grid_pen_; }
  void SetGridPen(const TPen& value) { grid_pen_.Assign(value); }

  TVUXCalendarCell& CellStyle(int kind) { return cell_styles_[CheckedIndex(kind, cell_styles_.size())]; }
  void SetCellStyle(int kind, const TVUXCalendarCell& value) { CellStyle(kind).Assign(value); }

  /// The two weekdays that have styles of their own, as DayOfWeek counts; 0 for none.
  std::uint8_t MarkedDays(int index) const { return marked_days_[CheckedIndex(index, marked_days_.size())]; }
  void SetMarkedDays(int index, std::uint8_t weekday);

  /// The geometry of the month that shows now.
  TVUXCalendarGrid GetPaintParams() const;

  // The mouse

  bool ShowSpecialDateHints() const { return show_special_date_hints_; }
  void SetShowSpecialDateHints(bool value) { show_special_date_hints_ = value; }
  /// Days without a special hint show their date.
  bool ShowDateHints() const { return show_date_hints_; }
  void SetShowDateHints(bool value) { show_date_hints_ = value; }
  bool DisableMouseSelect() const { return disable_mouse_select_; }
  void SetDisableMouseSelect(bool value) { disable_mouse_select_ = value; }
  /// Every day that is chosen with the mouse switches it on.
  bool DayClicked() const { return day_clicked_; }
  void SetDayClicked(bool value) { day_clicked_ = value; }

  /// The day at a point; 0 for none.
  int MouseAboveDay(int x, int y) const { return GetPaintParams().DayAt({x, y}); }

  TVUXOnYearChange OnYearChange;
  TVUXOnMonthChange OnMonthChange;
  /// Not for a click.
  TVUXOnDayChange OnDayChange;
  /// The user has chosen a date, by key or mouse.
  TVUXOnDateSelEvent OnDateSelect;
  TMouseEvent OnLeftClick;
  /// Draws the ordinary days.
  TVUXDrawCellEvent OnDrawCell;
  /// May change a copy of the style in which a day is about to be painted.
  TVUXOnGetCellSettings OnGetCellSettings;

  void GetChange(TObject* sender) override;
  void Loaded() override;
  void GetChildren(const TGetChildProc&, TComponent*) override {}

 protected:
  /// A day has been chosen with the mouse.
  virtual void DoDateChange() {}
  virtual void MouseClick(int x, int y);

  void AfterConstruction() override;
  void AlignControls(TControl* control, TRect& rect) override;
  void Dispatch(TMessage& message) override;
  void Paint() override;
  void KeyDown(WORD& key, TShiftState shift) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseExit() override;

 private:
  TDateTime DateOf(int day) const { return EncodeDate(date_.Year, date_.Month, day); }
  TDateParts InMonth(int year, int month) const;
  bool IsAllowed(const TDateParts& date) const;
  void Select(const TDateParts& date);
  void ChangeSpecialDate(int group, int index, TFunctionRef<void(TVUXDateListRecord&)> change);
  void CalcAlarmList(TObject* sender = nullptr);
  void LayOutHeader();

  void PaintHeader();
  void PaintDayCaptions(const TVUXCalendarGrid& grid);
  void PaintGridLines(const TVUXCalendarGrid& grid);
  void PaintADay(int day, const TRect& rect);
  void PaintCell(const TVUXCalendarCell& style, const TRect& rect, int day);

  void MoveByKey(WORD key, bool by_year);
  void WMLButtonDown(TMessage& message);
  void ShowDayHint(int day);

  TDateParts date_{1899, 12, 30};
  TDateTime min_date_ = 0;
  TDateTime max_date_ = 0;
  TVUXSpecialDateGroups special_dates_{*this};
  TVUXCalendarHeader header_;
  std::optional<TVUXCalendarHeaderStrip> header_strip_;  ///< once the calendar is whole
  std::array<TVUXCalendarCell, kCellKindCount> cell_styles_;
  std::array<std::uint8_t, 2> marked_days_{};
  TVUXCalendarGrid::TOptions grid_options_;
  TPen grid_pen_;
  TVUXPoolTimer alarm_timer_{{this, &Self::CalcAlarmList}};
  THintWindow* hint_window_ = nullptr;
  int hinted_day_ = 0;
  bool use_current_date_ = false;
  bool long_day_names_ = false;
  bool show_grid_ = true;
  bool show_special_date_hints_ = true;
  bool show_date_hints_ = false;
  bool disable_mouse_select_ = false;
  bool day_clicked_ = false;
  bool is_laying_out_ = false;
};

}  // namespace vux
