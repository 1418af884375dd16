/*
 * Tests the calendar from the inside out: date arithmetic, the grid that maps days to rectangles
 * and back, the text of a cell, and last the whole control on a form. The control tests share a
 * fixture that starts at 31 January 2004 and writes events into one log string, in which a bar
 * stands for OnDateSelect. Clicks on days are aimed through the paint parameters, so they follow
 * the month that is shown.
 */
#include <tests/support/FormTest.h>
#include <vux/editlist/calendar/VUXCustomCalendar.h>
#include <vux/editlist/calendar/VUXDateArithmetic.h>
#include <vux/platform/graphics/Canvas.h>
#include <vux/platform/runtime/FormStreams.h>
#include <vux/platform/windowing/HintWindow.h>
#include <vux/platform/windowing/MenuItem.h>
#include <vux/platform/windowing/PopupMenu.h>

#include <limits>

namespace vux {
namespace {

using enum TVUXHeaderElement;

// Fields that the text leaves out stay 0, so "2004-1-31" means midnight of that day.
TDateTime At(const char* text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  std::sscanf(text, "%d-%d-%d %d:%d:%d", &year, &month, &day, &hour, &minute, &second);
  return ComposeDateTime(EncodeDate(year, month, day), EncodeTime(hour, minute, second, 0));
}

TEST(DateArithmetic, JulianDaysSkipTheReformAndComeBack) {
  EXPECT_EQ(VUXYMDToJulian(2000, 1, 1), 2'451'545);
  EXPECT_EQ(VUXYMDToJulian(1582, 10, 4), 2'299'160);
  EXPECT_EQ(VUXYMDToJulian(1582, 10, 15), 2'299'161);
  for (TDateTime date = At("1896-1-1"); date < At("1905-1-1"); ++date)
    ASSERT_EQ(VUXJulianToDate(VUXDateToJulian(date)), date);
}

TEST(DateArithmetic, OffsetsCarryAndBorrowThroughAllFields) {
  EXPECT_DOUBLE_EQ(VUXOffsetDateTime(At("2003-12-31 23:59:50"), 0, 0, 0, 0, 0, 20, 0), At("2004-1-1 0:0:10"));
  // Two months on from 31 December would be 31 February, which is cut to the 29th in the leap year
  // 2004.
  EXPECT_DOUBLE_EQ(VUXOffsetDateTime(At("2003-12-31"), 0, 2, 0, 0, 0, 0, 0), At("2004-2-29"));
  // One year and one month back gives 1 December 1898, 1:00; two hours less crosses into 30
  // November, 23:00.
  EXPECT_DOUBLE_EQ(VUXOffsetDateTime(At("1900-1-1 1:0:0"), -1, -1, 0, -2, 0, 0, 0), At("1898-11-30 23:0:0"));
  EXPECT_THROW(VUXOffsetDateTime(At("2000-1-1"), 0, 0, 4'000'000, 0, 0, 0, 0), EConvertError);
}

TEST(CalendarGrid, PlacesEveryDayWhereItIsFoundAgain) {
  using enum TVUXDayCaptions;
  using enum TVUXDayDirections;
  // The member lines holds columns and rows with captions included, and first is the cell of day
  // 1. March 2003 begins on a Saturday: with Sunday in column 0, day 1 stands in column 6, its 31
  // days need six rows, and the caption row makes seven. February 2015 begins on a Sunday and
  // fills exactly four rows; with weeks from Monday it needs five, plus a caption row. In the last
  // entry, eight columns are six weeks and two captions.
  const struct {
    int year, month;
    TVUXCalendarGrid::TOptions options;
    TSize lines;
    TPoint first;
  } rows[] = {
      {2003, 3, {dpFirst, ddLeftRight, 1, false}, {7, 7}, {6, 1}},
      {2015, 2, {dpNone, ddLeftRight, 1, false}, {7, 4}, {0, 0}},
      {2015, 2, {dpSecond, ddLeftRight, 2, false}, {7, 6}, {6, 0}},
      {2015, 2, {dpBoth, ddTopBottom, 1, true}, {8, 7}, {1, 0}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << row.year << "-" << row.month << " " << EnumName(row.options.captions));
    const TVUXCalendarGrid grid({5, 5, 300, 200}, row.year, row.month, row.options, 1);
    EXPECT_EQ(TSize(grid.Columns(), grid.Rows()), row.lines);
    EXPECT_EQ(grid.DayRect(1).TopLeft(), grid.Corner(row.first.x, row.first.y) + TPoint(1, 1));
    for (int day = 1; day <= grid.DayCount(); ++day) EXPECT_EQ(grid.DayAt(grid.DayRect(day).TopLeft()), day);
    // Day 0 means that the point lies on no day.
    for (const int line : grid.CaptionLines()) EXPECT_EQ(grid.DayAt(grid.CellRect(line, 3).TopLeft()), 0);
  }
  EXPECT_EQ(TVUXCalendarGrid({}, 2003, 3, {}, 1).DayAt({}), 0);
}

TEST(CalendarCell, PutsItsTextIntoTheMask) {
  TVUXCalendarCell cell;
  // The d gives way to the text unless a slash stands before it. Without a d, as in "no.", the
  // text takes the place of the last character.
  for (const auto& [mask, expected] : {std::pair{"", "5"}, {"[d]", "[5]"}, {"/d d.", "/d 5."}, {"no.", "no5"}}) {
    SCOPED_TRACE(mask);
    cell.SetMask(mask);
    EXPECT_EQ(cell.MakeOutStr("5"), expected);
  }
}

class TPublishedCalendar : public TVUXCustomCalendar {
  VUX_CLASS(TPublishedCalendar, TVUXCustomCalendar);
  static void Describe(TClassBuilder<Self>& type);
};

// Publishing the property puts the special dates into the component's text, which the round trip
// in the last test depends on.
void TPublishedCalendar::Describe(TClassBuilder<Self>& type) { type.Publish("SpecialDates"); }

class CalendarTest : public test::TFormTest {
 protected:
  CalendarTest() {
    calendar.SetDate(At("2004-1-31"));
    calendar.OnYearChange = [this](TObject*, int year) { log += "y" + std::to_string(year) + " "; };
    calendar.OnMonthChange = [this](TObject*, int month) { log += "m" + std::to_string(month) + " "; };
    calendar.OnDayChange = [this](TObject*, int day) { log += "d" + std::to_string(day) + " "; };
    calendar.OnDateSelect = [this](TObject*, TDateTime) { log += "| "; };
  }

  TPoint InDay(int day) const { return calendar.GetPaintParams().DayRect(day).TopLeft() + TPoint(3, 3); }

  /// A control of the header that shows.
  TControl& Button(std::string_view caption) const {
    const auto controls = calendar.Controls();
    const auto found = std::ranges::find_if(
        controls, [&](TControl* control) { return control->Visible() && control->Caption() == caption; });
    EXPECT_NE(found, controls.end()) << caption;
    return **found;
  }

  TPublishedCalendar& calendar = Add<TPublishedCalendar>(Bounds(8, 8, 300, 240));
  std::string log;
};

TEST_F(CalendarTest, KeysAndClicksMoveWithinTheLimits) {
  calendar.SetMinDate(At("2004-1-3"));
  test::Click(calendar, InDay(31));
  for (const WORD key : {VK_RIGHT, VK_PRIOR, VK_NEXT}) test::PressKey(key);
  test::PressKey(VK_NEXT, {TShiftKey::ssShift});
  test::PressKey(VK_UP);
  // The click logs only the bar. Right on the 31st and Page Up past the lower limit log nothing.
  // Page Down goes to 29 February, with Shift to 28 February 2005, and neither shortening logs a
  // day. Up goes back a week: 28 - 7 = 21.
  EXPECT_EQ(calendar.Date(), At("2005-2-21"));
  EXPECT_EQ(std::exchange(log, ""), "| m2 | y2005 | d21 | ");

  // Neither a day that cannot be shown nor a limit that is no number is taken.
  calendar.SetYear(10'000);
  calendar.SetDate(EncodeDate(9999, 12, 31) + 1);
  calendar.SetMinDate(std::numeric_limits<double>::quiet_NaN());
  calendar.SetDate(At("2004-1-5"));
  test::Click(calendar, InDay(2));
  test::Click(calendar, InDay(3));
  EXPECT_EQ(calendar.Day(), 3);
  // SetDate logs the changes but no bar. The click on the 2nd is refused, because 3 January is
  // still the limit, and the click on the 3rd adds the bar alone.
  EXPECT_EQ(log, "y2004 m1 d5 | ");
}

TEST_F(CalendarTest, TheHeaderShowsItsElementsInOrderAndSteps) {
  calendar.Header().SetElements({heMonthName, heYear, heMonthBtns, heYearBtns});
  int left = -1;
  for (const char* caption : {"<<", "<", "January", "2004", ">", ">>"}) {
    EXPECT_GT(Button(caption).Left(), left) << caption;
    left = Button(caption).Left();
  }

  test::Click(Button("<"));
  EXPECT_EQ(log, "y2003 m12 ");
  EXPECT_TRUE(Button("December").Visible());

  calendar.Header().SetElements({});
  for (const TControl* control : calendar.Controls()) EXPECT_FALSE(control->Visible());
}

TEST_F(CalendarTest, TheYearMenuListsTheYearsAroundTheCurrentOne) {
  calendar.Header().SetElements({heYearCombo});
  TPopupMenu* found = nullptr;
  for (const TWeakRef<TComponent>& component : calendar.Components()) {
    if (auto* menu = dynamic_cast<TPopupMenu*>(component.Get())) found = menu;
  }
  ASSERT_NE(found, nullptr);
  TPopupMenu& menu = *found;
  std::string listed;
  menu.OnPopup = [&](TObject*) {
    listed = menu.Items().Items(0)->Caption() + ".." + menu.Items().Items(menu.Items().Count() - 1)->Caption();
    // An open menu runs its own message loop, and the click would not return until it closes, so
    // Escape is pressed and released from here.
    for (const DWORD flags : {0ul, static_cast<DWORD>(KEYEVENTF_KEYUP)}) keybd_event(VK_ESCAPE, 0, flags, 0);
  };
  // Usually five years on each side are listed. Near the lower end the list starts at 1899 and
  // still has eleven years; near the upper end it stops at 9999 and has eight.
  for (const auto& [date, years] :
       {std::pair{"1902-6-1", "1899..1909"}, {"2003-6-1", "1998..2008"}, {"9997-6-1", "9992..9999"}}) {
    SCOPED_TRACE(date);
    calendar.SetDate(At(date));
    test::Click(Button(std::to_string(calendar.Year())));
    EXPECT_EQ(listed, years);
  }
}

TEST_F(CalendarTest, HintsTheDayUnderTheMouse) {
  THintWindow* hint = nullptr;
  for (const TWeakRef<TComponent>& component : calendar.Components()) {
    if (auto* window = dynamic_cast<THintWindow*>(component.Get())) hint = window;
  }
  ASSERT_NE(hint, nullptr);
  calendar.SpecialDates().Add().SetCaption("Work");
  calendar.AddSpecialDate(0, At("2004-1-10"), "Review");
  const auto hint_at = [&](int day) {
    test::MoveMouse(calendar, InDay(day));
    return hint->IsHintShown() ? hint->Caption() : "";
  };
  EXPECT_EQ(hint_at(10), "Work:\r\n\r\nReview");
  EXPECT_EQ(hint_at(11), "");
  calendar.SetShowDateHints(true);
  EXPECT_EQ(hint_at(12), "Mon, 12.1.");
  calendar.SetShowSpecialDateHints(false);
  EXPECT_EQ(hint_at(10), "Sat, 10.1.");
  test::MoveMouseAway();
  EXPECT_TRUE(test::PumpUntil([&] { return !hint->IsHintShown(); }));
}

TEST_F(CalendarTest, SpecialDatesArePaintedHintedAndKept) {
  TVUXSpecialDates& first = calendar.SpecialDates().Add();
  first.SetCaption("Work");
  calendar.SpecialDates().Add().SetVisibleMode(TVUXVisibleMode::vmHintOnly);
  calendar.AddSpecialDate(0, At("2004-1-10 9:0:0"), "Review");
  calendar.AddSpecialDate(1, At("2004-1-10"), std::string(50, 'x'));
  // Lets the calendar paint before the style changes, so the red must come from a repaint after
  // the change.
  test::Pump();

  first.Style().FillObject().SetStyle(TVUXFillStyle::sfBrush);
  first.Style().FillObject().Brush().SetColor(clRed);
  test::Pump();
  EXPECT_EQ(test::CaptureScreen(calendar).Canvas().Pixel(InDay(10).x, InDay(10).y), clRed);

  const auto loaded = CreateOwned<TPublishedCalendar>();
  ReadComponentText(ComponentToText(calendar), *loaded);
  calendar.SetSpecialDates(loaded->SpecialDates());
  // The first list has a caption and so a heading line; the second has none. The time 9:00 does
  // not matter, and the 50 letters come back as 40.
  EXPECT_EQ(calendar.GetDayStrings(2004, 1, 10), "Work:\r\n\r\nReview\r\n\r\n" + std::string(40, 'x'));
  // Only lists of the given mode count, so the result is the first entry of the second list.
  EXPECT_EQ(calendar.DateInList(At("2004-1-10"), {TVUXVisibleMode::vmHintOnly}), TVUXSpecialDatePos(1, 0));
}

}  // namespace
}  // namespace vux
