#include <vux/platform/runtime/FormatSettings.h>

#include <span>

namespace vux {
namespace {

void Load(LCID locale, LCTYPE item, std::string& value) { value = GetLocaleStr(locale, item, value); }

void Load(LCID locale, LCTYPE item, char& value) { value = GetLocaleStr(locale, item, {&value, 1})[0]; }

/// Reads consecutive items, of which the first goes to `names[start]` and the later ones wrap around.
void LoadNames(LCID locale, LCTYPE first_item, std::span<std::string> names, std::size_t start) {
  for (LCTYPE i = 0; i < names.size(); ++i) Load(locale, first_item + i, names[(start + i) % names.size()]);
}

void LoadTimeFormats(LCID locale, TFormatSettings& settings) {
  const std::string hour = GetLocaleStr(locale, LOCALE_ITLZERO) == "1" ? "hh" : "h";
  const bool twelve_hours = GetLocaleStr(locale, LOCALE_ITIME) == "0";
  const bool mark_leads = GetLocaleStr(locale, LOCALE_ITIMEMARKPOSN) == "1";
  const std::string prefix = twelve_hours && mark_leads ? "AMPM " : "";
  const std::string suffix = twelve_hours && !mark_leads ? " AMPM" : "";
  settings.ShortTimeFormat = prefix + hour + ":mm" + suffix;
  settings.LongTimeFormat = prefix + hour + ":mm:ss" + suffix;
}

}  // namespace

TFormatSettings TFormatSettings::OfLocale(LCID locale) {
  constexpr std::size_t kJanuary = 0;
  constexpr std::size_t kMonday = 1;

  TFormatSettings settings;
  Load(locale, LOCALE_SDECIMAL, settings.DecimalSeparator);
  Load(locale, LOCALE_STHOUSAND, settings.ThousandSeparator);
  Load(locale, LOCALE_SDATE, settings.DateSeparator);
  Load(locale, LOCALE_STIME, settings.TimeSeparator);
  Load(locale, LOCALE_SSHORTDATE, settings.ShortDateFormat);
  Load(locale, LOCALE_SLONGDATE, settings.LongDateFormat);
  Load(locale, LOCALE_S1159, settings.TimeAMString);
  Load(locale, LOCALE_S2359, settings.TimePMString);
  LoadTimeFormats(locale, settings);
  LoadNames(locale, LOCALE_SABBREVMONTHNAME1, settings.ShortMonthNames, kJanuary);
  LoadNames(locale, LOCALE_SMONTHNAME1, settings.LongMonthNames, kJanuary);
  LoadNames(locale, LOCALE_SABBREVDAYNAME1, settings.ShortDayNames, kMonday);
  LoadNames(locale, LOCALE_SDAYNAME1, settings.LongDayNames, kMonday);
  return settings;
}

TFormatSettings& FormatSettings() {
  static TFormatSettings settings = TFormatSettings::OfLocale(LOCALE_USER_DEFAULT);
  return settings;
}

std::string GetLocaleStr(LCID locale, LCTYPE item, std::string_view fallback) {
  char text[256];
  if (GetLocaleInfoA(locale, item, text, sizeof text) == 0) return std::string(fallback);
  return text;
}

}  // namespace vux
