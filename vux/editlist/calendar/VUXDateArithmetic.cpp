/*
 * Converts between dates and Julian day numbers and shifts a moment by mixed offsets.
 * VUXOffsetDateTime sums the clock units in milliseconds, carries whole days into AddDays and then
 * applies years and months through AddMonths. Results outside the years 1 to 9999 end in an
 * exception, not in a wrapped date.
 */
#include <vux/editlist/calendar/VUXDateArithmetic.h>
#include <vux/platform/runtime/Exception.h>
#include <vux/platform/runtime/Types.h>

#include <algorithm>
#include <cmath>

namespace vux {

namespace {

constexpr double kFirstGregorianDay = 2'299'161;
constexpr std::int64_t kMaxYear = 9999;

/// Division that rounds down, with the remainder that goes with it.
std::pair<std::int64_t, int> FloorDivide(std::int64_t value, int divisor) {
  // The operator % keeps the sign of the value, so the remainder is lifted to 0 or more: -1 by 12
  // gives -1 and 11, not 0 and -1.
  const auto remainder = static_cast<int>((value % divisor + divisor) % divisor);
  return {(value - remainder) / divisor, remainder};
}

std::int64_t Milliseconds(std::int64_t hours, std::int64_t minutes, std::int64_t seconds, std::int64_t msec) {
  return ((hours * 60 + minutes) * 60 + seconds) * 1000 + msec;
}

TDateParts AddDays(TDateParts date, std::int64_t days) {
  const TDateTime moved = EncodeDate(date.Year, date.Month, date.Day) + static_cast<double>(days);
  if (moved < EncodeDate(1, 1, 1) || moved > EncodeDate(kMaxYear, 12, 31))
    throw EConvertError("Invalid argument to date encode");
  return DecodeDate(moved);
}

TDateTime AddMonths(TDateParts date, std::int64_t months) {
  const auto [years, month_index] = FloorDivide(date.Month - 1 + months, 12);
  // The clamp makes the year fit an int, while 0 and 10000 stay out of range, so that EncodeDate
  // still refuses them.
  const auto year = static_cast<int>(std::clamp<std::int64_t>(date.Year + years, 0, kMaxYear + 1));
  return EncodeDate(year, month_index + 1, std::min(date.Day, DaysInMonth(year, month_index + 1)));
}

}  // namespace

// Both conversions count years from March, so that the leap day comes last.
double VUXYMDToJulian(int year, int month, int day) {
  // January and February count as months 14 and 15 of the year before. A negative year moves up by
  // one because there is no year 0.
  const double y = year + (year < 0) - (month < 3);
  const double m = month < 3 ? month + 13 : month + 1;
  const double julian = std::trunc(1461 * y / 4) + std::trunc(153 * m / 5) + day + 1'720'995;
  const auto ordinal = [](double of_year, double of_month, double of_day) {
    return of_day + 31 * (of_month + 12 * of_year);
  };
  // For 15 October 1582 `julian` is 2299171, and the correction below, 2 - 15 + 3, makes it
  // 2299161, the value of kFirstGregorianDay.
  if (ordinal(year, month, day) < ordinal(1582, 10, 15)) return julian;
  const double century = std::trunc(y / 100);
  return julian + 2 - century + std::trunc(century / 4);
}

double VUXDateToJulian(TDateTime date) {
  const auto [year, month, day] = DecodeDate(date);
  return VUXYMDToJulian(year, month, day);
}

TDateTime VUXJulianToDate(double julian_day) {
  // For 2299161 `days` becomes 2300695, `years` 6298, `day_of_year` 351 and `months` 11, which
  // gives day 15, month 10 and year 1582.
  double days = julian_day + 1524;
  if (julian_day >= kFirstGregorianDay) {
    const double centuries = std::trunc((julian_day - 1'867'216.25) / 36'524.25);
    days += 1 + centuries - std::trunc(centuries / 4);
  }
  const double years = std::trunc((days - 122.1) / 365.25);
  const double day_of_year = days - std::trunc(1461 * years / 4);
  const double months = std::trunc(day_of_year / 30.6001);
  const int day = Round(std::trunc(day_of_year - std::trunc(30.6001 * months)));
  const int month = Round(months < 13.5 ? months - 1 : months - 13);
  return EncodeDate(Round(years - (month > 2 ? 4716 : 4715)), month, day);
}

TDateTime VUXOffsetDateTime(TDateTime moment, int years, int months, int days, int hours, int minutes, int seconds,
                            int fraction) {
  const TTimeParts time = DecodeTime(moment);
  const std::int64_t offset = Milliseconds(hours, minutes, std::int64_t{seconds} + fraction / 100, fraction % 100);
  // 01:00 less 2 hours is -3600000 ms, which becomes one day back and 82800000 ms, or 23:00.
  const auto [carried_days, msec] =
      FloorDivide(Milliseconds(time.Hour, time.Minute, time.Second, time.MSec) + offset, MSecsPerDay);
  const TDateTime date = AddMonths(AddDays(DecodeDate(moment), carried_days + days), std::int64_t{years} * 12 + months);
  return ComposeDateTime(date, static_cast<double>(msec) / MSecsPerDay);
}

}  // namespace vux
