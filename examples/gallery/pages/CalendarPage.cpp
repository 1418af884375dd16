/*
 * Sets up two calendars in code once the page is loaded: one that is stepped with buttons and
 * carries special dates, and one that is worked through combo boxes. SetUp applies what both share
 * and returns the calendar, so that Loaded adds only the differences. Selecting a date in either
 * writes it to the same Status label.
 */
#include <examples/gallery/Page.h>
#include <vux/editlist/calendar/VUXCustomCalendar.h>
#include <vux/platform/stock/Label.h>

namespace vux::gallery {

class TCalendarPage : public TPage {
  VUX_CLASS(TCalendarPage, TPage);

 public:
  TCalendarPage() { RegisterClasses<TLabel, TVUXCustomCalendar>(); }

  // The calendar base publishes none of its properties, so they are set here.
  void Loaded() override {
    using enum TVUXHeaderElement;
    Base::Loaded();
    TVUXCustomCalendar& stepping = SetUp("Stepping", {heMonthName, heYear, heMonthBtns, heYearBtns});
    stepping.Header().SetButtonWidth(24);
    TVUXSpecialDates& meetings = stepping.SpecialDates().Add();
    meetings.SetCaption("Meetings");
    meetings.Style().Font().SetColor(clRed);
    // SetUp has already switched to the current date, so Year and Month give the present month,
    // and the days 10 and 21 exist in every month. The 0 stands for the Meetings group, the first
    // one added.
    stepping.AddSpecialDate(0, EncodeDate(stepping.Year(), stepping.Month(), 10), "Design review");
    stepping.AddSpecialDate(0, EncodeDate(stepping.Year(), stepping.Month(), 21), "Release party");

    TVUXCustomCalendar& menus = SetUp("Menus", {heMonthCombo, heYearCombo, heTodayBtn});
    menus.Header().Today().SetAlignment(TAlignment::taRightJustify);
    menus.Header().SetMinHeight(20);
    menus.SetDayDirection(TVUXDayDirections::ddTopBottom);
    menus.SetStartDay(2);
    menus.SetShowGrid(false);
    menus.SetShowDateHints(true);
    menus.SetMarkedDays(0, 1);
    menus.CellStyle(TVUXCustomCalendar::kFirstMarkedDay).Font().SetColor(clMaroon);
  }

 private:
  TVUXCustomCalendar& SetUp(std::string_view name, TVUXHeaderElements elements) {
    auto& calendar = Get<TVUXCustomCalendar>(name);
    calendar.SetUseCurrentDate(true);
    calendar.SetTabStop(true);
    calendar.Header().SetElements(elements);
    calendar.GridPen().SetColor(clBtnShadow);
    TVUXCalendarCell& selected = calendar.CellStyle(TVUXCustomCalendar::kSelectedDay);
    selected.FillObject().SetStyle(TVUXFillStyle::sfBrush);
    selected.FillObject().Brush().SetColor(clHighlight);
    selected.Font().SetColor(clHighlightText);
    // The handler keeps a pointer to the page, so the calendar must not outlive it.
    calendar.OnDateSelect = [this](TObject*, TDateTime date) {
      Get<TLabel>("Status").SetCaption(FormatDateTime("dddddd", date));
    };
    return calendar;
  }
};

template TClass PageClass<TCalendarPage>();

}  // namespace vux::gallery
