/*
 * Compares the picker's value with what its window shows, in both directions. Values set in code
 * must reach the window without a change event, while a key press must raise one event and alter
 * only the part on display.
 */
#include <tests/support/FormTest.h>
#include <vux/platform/stock/DateTimePicker.h>

#include <commctrl.h>

namespace vux {
namespace {

using DateTimePickerTest = test::TFormTest;

// One millisecond as a fraction of a day. Times are compared within it because adding a date to a
// time rounds the fraction.
constexpr double kMSec = 1.0 / MSecsPerDay;

// Asks the window itself, so that a value merely stored in the picker can't pass for a shown one.
SYSTEMTIME Shown(TDateTimePicker& picker) {
  SYSTEMTIME time{};
  SendMessageA(picker.Handle(), DTM_GETSYSTEMTIME, 0, ToLParam(&time));
  return time;
}

TEST_F(DateTimePickerTest, ShowsTheValueThatItIsGivenWithoutReportingIt) {
  auto& picker = Add<TDateTimePicker>(Bounds(8, 8, 160, 24));
  int changes = 0;
  picker.OnChange = [&](TObject*) { ++changes; };
  picker.SetDateTime(EncodeDate(2024, 2, 29) + EncodeTime(13, 45, 10, 0));
  SYSTEMTIME shown = Shown(picker);
  EXPECT_EQ(shown.wYear, 2024);
  EXPECT_EQ(shown.wMonth, 2);
  EXPECT_EQ(shown.wDay, 29);
  EXPECT_EQ(shown.wHour, 13);
  EXPECT_EQ(shown.wMinute, 45);

  // A new window, after a change of style, shows the same value.
  picker.SetKind(TDateTimeKind::dtkTime);
  shown = Shown(picker);
  EXPECT_EQ(shown.wDay, 29);
  EXPECT_EQ(shown.wSecond, 10);

  // Replaces the day alone; the time of day set earlier must survive, even this far in the past.
  picker.SetDate(EncodeDate(1850, 6, 1));
  EXPECT_NEAR(picker.Time(), EncodeTime(13, 45, 10, 0), kMSec);
  EXPECT_EQ(DecodeDate(picker.Date()), (TDateParts{1850, 6, 1}));
  EXPECT_EQ(changes, 0);
}

TEST_F(DateTimePickerTest, TheUserChangesOnlyThePartThatTheKindShows) {
  struct Case {
    const char* name;
    TDateTimeKind kind;
  };
  for (const Case& row : {Case{"date", TDateTimeKind::dtkDate}, Case{"time", TDateTimeKind::dtkTime}}) {
    auto& picker = Add<TDateTimePicker>(Bounds(8, 40, 160, 24));
    picker.SetKind(row.kind);
    const TDateTime date = EncodeDate(2023, 5, 10);
    const TDateTime time = EncodeTime(9, 30, 0, 0);
    picker.SetDateTime(date + time);
    int changes = 0;
    picker.OnChange = [&](TObject*) { ++changes; };
    // The click selects the field that Up then raises by one step.
    test::Click(picker, TPoint{6, 12});  // the first field
    test::PressKey(VK_UP);
    EXPECT_EQ(changes, 1) << row.name;
    // The part that isn't shown must stay as it was.
    if (row.kind == TDateTimeKind::dtkDate) {
      EXPECT_NE(picker.Date(), date) << row.name;
      EXPECT_NEAR(picker.Time(), time, kMSec) << row.name;
    } else {
      EXPECT_EQ(picker.Date(), date) << row.name;
      EXPECT_NE(picker.Time(), time) << row.name;
    }
    picker.Free();
  }
}

}  // namespace
}  // namespace vux
