#pragma once

#include <vux/platform/runtime/DateTime.h>

#include <cstdint>

namespace vux {

class TVUXDateList;

/// The Julian day number. Dates before 15 October 1582 are those of the Julian calendar, and there is no year 0.
double VUXYMDToJulian(int year, int month, int day);
double VUXDateToJulian(TDateTime date);

/// Raises EConvertError for a day outside the years 1 to 9999.
TDateTime VUXJulianToDate(double julian_day);

/// Moves a moment by the offsets, the smallest unit first, and then cuts its day to the month's last. Each 100 of
/// `fraction` are a second and the rest milliseconds. Raises EConvertError beyond the years 1 to 9999.
TDateTime VUXOffsetDateTime(TDateTime moment, int years, int months, int days, int hours, int minutes, int seconds,
                            int fraction);

/// Has no effect: the library knows no holidays.
inline void CalcCelebrationDays(TVUXDateList& /*dates*/, std::uint16_t /*year*/) {}

}  // namespace vux
