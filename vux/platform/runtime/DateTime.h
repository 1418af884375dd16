#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vux {

/// Whole days since 30 December 1899, and the time of day as the fraction. Before that day the fraction still counts
/// forwards from midnight: -1.25 is 29 December 1899 at six in the morning.
using TDateTime = double;

inline constexpr int MSecsPerDay = 24 * 60 * 60 * 1000;

struct TDateParts {
  int Year = 1;
  int Month = 1;
  int Day = 1;

  friend bool operator==(const TDateParts&, const TDateParts&) = default;
};

struct TTimeParts {
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
  int MSec = 0;

  friend bool operator==(const TTimeParts&, const TTimeParts&) = default;
};

constexpr bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

/// 0 for a month outside 1..12.
int DaysInMonth(int year, int month);

/// Nothing for a day or a time that does not exist. The years are 1..9999.
std::optional<TDateTime> TryEncodeDate(int year, int month, int day);
std::optional<TDateTime> TryEncodeTime(int hour, int minute, int second, int msec);

/// These throw EConvertError instead.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int msec);

/// The day of `date` at the time of `time`. Unlike a sum, this is also right before 1900.
TDateTime ComposeDateTime(TDateTime date, TDateTime time);

/// These round to the millisecond. A value outside the years 1..9999 counts as the nearest end of that range.
TDateParts DecodeDate(TDateTime value);
TTimeParts DecodeTime(TDateTime value);

/// 1 for Sunday to 7 for Saturday.
int DayOfWeek(TDateTime value);

/// The local date and time, the date alone and the time alone.
TDateTime Now();
TDateTime Date();
TDateTime Time();

/// While it lives, Now() asks the given clock instead of the system's.
class [[nodiscard]] TClockOverride {
 public:
  explicit TClockOverride(std::function<TDateTime()> clock);
  explicit TClockOverride(TDateTime fixed) : TClockOverride([fixed] { return fixed; }) {}
  TClockOverride(const TClockOverride&) = delete;
  TClockOverride& operator=(const TClockOverride&) = delete;
  ~TClockOverride();

 private:
  std::function<TDateTime()> clock_;
  const std::function<TDateTime()>* previous_;
};

/// Writes `value` after a pattern, with the names, separators and formats of FormatSettings(). Case does not matter.
///
///   d dd ddd dddd    day: 7, 07, Sun, Sunday           ddddd dddddd    the short and the long date format
///   m mm mmm mmmm    month: 3, 03, Mar, March          t tt            the short and the long time format
///   yy yyyy          year                              c               date, and time unless it is midnight
///   h hh n nn s ss   hour, minute, second              / :             the date and the time separator
///   z zzz            millisecond                       'xy' "xy"       literal text
///   am/pm a/p ampm   the half of the day as spelt, or the locale's word for it; the hours then run from 1 to 12
///
/// Directly after an hour, m and mm are the minute. Other characters are copied. An empty pattern is "c".
std::string FormatDateTime(std::string_view pattern, TDateTime value);

inline std::string DateToStr(TDateTime value) { return FormatDateTime("ddddd", value); }
inline std::string TimeToStr(TDateTime value) { return FormatDateTime("tt", value); }
inline std::string DateTimeToStr(TDateTime value) { return FormatDateTime("c", value); }

/// A date is two or three numbers in the order of the short date format; without a year it lies in the current one.
/// A time is an hour with optional minutes, seconds and milliseconds, and an optional word for the half of the day.
/// A date and time is either or both.
std::optional<TDateTime> TryStrToDate(std::string_view text);
std::optional<TDateTime> TryStrToTime(std::string_view text);
std::optional<TDateTime> TryStrToDateTime(std::string_view text);

/// These throw EConvertError.
TDateTime StrToDate(std::string_view text);
TDateTime StrToTime(std::string_view text);
TDateTime StrToDateTime(std::string_view text);

}  // namespace vux
