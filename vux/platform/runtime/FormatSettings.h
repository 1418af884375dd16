#pragma once

#include <vux/platform/runtime/Win32.h>

#include <array>
#include <string>
#include <string_view>

namespace vux {

/// How numbers, dates and times are written and read. The formats are those of FormatDateTime. The initial values
/// are the American ones, whatever the user's locale.
struct TFormatSettings {
  /// The settings of a system locale.
  static TFormatSettings OfLocale(LCID locale);

  char DecimalSeparator = '.';
  char ThousandSeparator = ',';  ///< The zero character when digits are not grouped.
  char DateSeparator = '/';
  char TimeSeparator = ':';
  std::string ShortDateFormat = "M/d/yyyy";
  std::string LongDateFormat = "dddd, MMMM d, yyyy";
  std::string ShortTimeFormat = "h:mm AMPM";
  std::string LongTimeFormat = "h:mm:ss AMPM";
  std::string TimeAMString = "AM";
  std::string TimePMString = "PM";

  /// Element 0 is January.
  std::array<std::string, 12> ShortMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::array<std::string, 12> LongMonthNames = {"January", "February", "March",     "April",   "May",      "June",
                                                "July",    "August",   "September", "October", "November", "December"};
  /// Element 0 is Sunday.
  std::array<std::string, 7> ShortDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  std::array<std::string, 7> LongDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                             "Thursday", "Friday", "Saturday"};

  /// A two-digit year is read as one of the hundred that begin this many years ago; with 0, as one of this century.
  int TwoDigitYearCenturyWindow = 50;
};

/// The settings that all conversions use, at first those of the user's locale. A program may change them, as long as
/// no other thread is converting.
TFormatSettings& FormatSettings();

/// One item of a system locale, or `fallback` when it cannot be read.
std::string GetLocaleStr(LCID locale, LCTYPE item, std::string_view fallback = {});

}  // namespace vux
