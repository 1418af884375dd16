#pragma once

// Who uses the machine, and with which settings. A name that cannot be read is "Unknown".

#include <string>

namespace vux {

class TStrings;

std::string VUXSIComputerName();
std::string VUXSIUserName();

// The names that were given when Windows was installed.
std::string VUXSIRegisteredOwner();
std::string VUXSIRegisteredCompany();

/// Replaces the lines of `list` by the NAME=value strings of the process environment.
void VUXSIEnvironment(TStrings& list);

int VUXSISystemDefaultLanguageID();

/// The name of the time zone's standard time.
std::string VUXSIGetTimeZone();

/// The minutes by which universal time is ahead of the zone's standard time.
int VUXSIGetTimeZoneBias();

/// The items that VUXGetLocalInfo knows, named after their LOCALE_ constants.
enum TVUXLocaleItem : int {
  liCalendarType,
  liCurrDigits,
  liCurrencyMode,
  liDigits,
  liFirstDayOfWeek,
  liFirstWeekOfYear,
  liLZero,
  liMeasure,
  liNegCurr,
  liNegNumber,
  liTimeMode,
  li1159,
  li2359,
  liCurrencySymbol,
  liDateSep,
  liDecimal,
  liGrouping,
  liList,
  liLongDate,
  liMonDecimalSep,
  liMonGrouping,
  liMonThousandSep,
  liNegativeSign,
  liPositiveSign,
  liShortDate,
  liThousand,
  liTimeSep,
  liTimeFormat,
};

/// An item of the calling thread's locale, by its TVUXLocaleItem. "Hallo" stands for an empty or unknown one.
std::string VUXGetLocalInfo(int index);

/// Changes an item in the user's settings. False if the system refuses the value.
bool VUXSetLocalInfo(TVUXLocaleItem item, std::string_view value);

}  // namespace vux
