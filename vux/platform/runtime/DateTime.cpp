/*
 * Converts between day counts and calendar fields, and tells the current time. Encoding checks the
 * fields and counts days from day zero; decoding goes through Split, which brings a value into the
 * supported years and rounds it to the millisecond. Now() asks the innermost clock override if
 * there is one, and Date() and Time() are derived from it.
 */
#include <vux/platform/runtime/DateTime.h>
#include <vux/platform/runtime/Exception.h>
#include <vux/platform/runtime/Types.h>
#include <vux/platform/runtime/Win32.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

namespace vux {
namespace {

namespace chrono = std::chrono;

constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;
constexpr chrono::sys_days kDayZero = chrono::year(1899) / 12 / 30;

constexpr int DayNumber(int year, int month, int day) {
  return static_cast<int>((chrono::sys_days(chrono::year(year) / month / day) - kDayZero).count());
}

constexpr int kFirstDay = DayNumber(kFirstYear, 1, 1);
constexpr int kLastDay = DayNumber(kLastYear, 12, 31);

// Points at the function inside the innermost live TClockOverride; null stands for the system
// clock.
const std::function<TDateTime()>* current_clock = nullptr;

struct TTimeStamp {
  int day = 0;
  int msec = 0;

  chrono::sys_days Day() const { return kDayZero + chrono::days(day); }
};

TTimeStamp Split(TDateTime value) {
  // NaN counts as midnight of day zero. This and the two range checks come before the cast to
  // `int`, which is undefined for values that do not fit.
  if (std::isnan(value)) return {};
  // Before day zero a time is subtracted from its day, so values down to just above `kFirstDay -
  // 1` still belong to the first day.
  if (value <= kFirstDay - 1) return {kFirstDay, 0};
  if (value >= kLastDay + 1) return {kLastDay, MSecsPerDay - 1};
  // The cast cuts towards zero: -1.25 gives day -1 and a fraction of 0.25, which is 21,600,000
  // milliseconds or six o'clock.
  const int day = static_cast<int>(value);
  const int msec = Round(std::abs(value - day) * MSecsPerDay);
  if (msec < MSecsPerDay) return {day, msec};
  // Sums of times fall a hair short of the whole day that they mean, on either side of day zero.
  const int whole = value < 0 ? day - 1 : day + 1;
  return {std::clamp(whole, kFirstDay, kLastDay), 0};
}

constexpr bool Below(int value, int limit) { return value >= 0 && value < limit; }

}  // namespace

int DaysInMonth(int year, int month) {
  constexpr int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > std::ssize(kLengths)) return 0;
  return kLengths[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

std::optional<TDateTime> TryEncodeDate(int year, int month, int day) {
  // DaysInMonth() is 0 for a month that does not exist, so the check of the day refuses it too.
  if (year < kFirstYear || year > kLastYear || day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
  return DayNumber(year, month, day);
}

std::optional<TDateTime> TryEncodeTime(int hour, int minute, int second, int msec) {
  if (!Below(hour, 24) || !Below(minute, 60) || !Below(second, 60) || !Below(msec, 1000)) return std::nullopt;
  return static_cast<double>(((hour * 60 + minute) * 60 + second) * 1000 + msec) / MSecsPerDay;
}

TDateTime EncodeDate(int year, int month, int day) {
  if (const auto date = TryEncodeDate(year, month, day)) return *date;
  throw EConvertError("Invalid argument to date encode");
}

TDateTime EncodeTime(int hour, int minute, int second, int msec) {
  if (const auto time = TryEncodeTime(hour, minute, second, msec)) return *time;
  throw EConvertError("Invalid argument to time encode");
}

TDateTime ComposeDateTime(TDateTime date, TDateTime time) {
  const double day = std::trunc(date);
  const double fraction = std::abs(time - std::trunc(time));
  // Day -1 at 0.25 gives -1.25; a plain sum would give -0.75, which is another day.
  return day < 0 ? day - fraction : day + fraction;
}

TDateParts DecodeDate(TDateTime value) {
  const chrono::year_month_day date(Split(value).Day());
  return {int{date.year()}, static_cast<int>(unsigned{date.month()}), static_cast<int>(unsigned{date.day()})};
}

TTimeParts DecodeTime(TDateTime value) {
  const int msec = Split(value).msec;
  const int seconds = msec / 1000;
  return {seconds / (60 * 60), seconds / 60 % 60, seconds % 60, msec % 1000};
}

// `c_encoding` counts from 0 for Sunday.
int DayOfWeek(TDateTime value) { return static_cast<int>(chrono::weekday(Split(value).Day()).c_encoding()) + 1; }

TDateTime Now() {
  if (current_clock != nullptr) return (*current_clock)();
  SYSTEMTIME now;
  GetLocalTime(&now);
  // A plain sum is right from day zero on, where the time is added to the day.
  return EncodeDate(now.wYear, now.wMonth, now.wDay) +
         EncodeTime(now.wHour, now.wMinute, now.wSecond, now.wMilliseconds);
}

// Date() and Time() ask the clock separately. To get both for one moment, call Now() once and
// split the result.
TDateTime Date() { return std::trunc(Now()); }

TDateTime Time() { return ComposeDateTime(0, Now()); }

// `previous_` keeps the clock that was in force, so overrides nest. They must end in the reverse
// order, or `current_clock` is left pointing at a destroyed one.
TClockOverride::TClockOverride(std::function<TDateTime()> clock)
    : clock_(std::move(clock)), previous_(std::exchange(current_clock, &clock_)) {}

TClockOverride::~TClockOverride() { current_clock = previous_; }

}  // namespace vux
