/*
 * Reads dates and times by moving one TScanner over the text. TakeDate and TakeTime consume the
 * fields they recognise, in the order and with the separators of the format settings, and let the
 * encoding functions refuse impossible values. ParseWhole runs one of them and insists that
 * nothing is left over. The throwing functions call the Try ones and turn a missing value into
 * EConvertError.
 */
#include <vux/platform/runtime/AnsiText.h>
#include <vux/platform/runtime/Conversions.h>
#include <vux/platform/runtime/DateTime.h>
#include <vux/platform/runtime/Exception.h>
#include <vux/platform/runtime/FormatSettings.h>
#include <vux/platform/runtime/Text.h>

#include <algorithm>
#include <vector>

namespace vux {
namespace {

/// Each `Take` skips blanks, and then moves past what it is asked for if that comes next.
class TScanner {
 public:
  explicit TScanner(std::string_view text) : rest_(text) {}

  bool AtEnd() {
    SkipBlanks();
    return rest_.empty();
  }

  bool Take(std::string_view word) {
    SkipBlanks();
    // An empty word counts as absent. Otherwise a locale without half-day words would seem to name
    // the morning in front of any hour.
    return !word.empty() && SkipText(rest_, word);
  }

  bool Take(char c) { return Take({&c, 1}); }

  std::string_view TakeDigits() {
    SkipBlanks();
    const std::string_view digits(rest_.begin(), std::ranges::find_if_not(rest_, IsDigit));
    rest_.remove_prefix(digits.size());
    return digits;
  }

  /// Up to three numbers with the separator between them. A missing number is an empty text.
  std::vector<std::string_view> TakeFields(char separator) {
    // There is at least one field, though it may be empty: "10::5" gives "10", "" and "5".
    std::vector<std::string_view> fields = {TakeDigits()};
    while (fields.size() < 3 && Take(separator)) fields.push_back(TakeDigits());
    return fields;
  }

 private:
  void SkipBlanks() {
    while (rest_.starts_with(' ')) rest_.remove_prefix(1);
  }

  std::string_view rest_;
};

/// No date or time has a negative part, so encoding refuses a field that is missing or too long.
int FieldValue(std::string_view digits) { return StrToIntDef(digits, -1); }

/// The letters d, m and y in the order in which the short date format has them.
std::string DateOrder() {
  std::string order;
  // The appended "dmy" supplies any letter that the format lacks, so the result has all three, and
  // looking one up always succeeds. "M/d/yyyy" gives "mdy".
  for (const char c : LowerCase(FormatSettings().ShortDateFormat + "dmy")) {
    if ((c == 'd' || c == 'm' || c == 'y') && order.find(c) == std::string::npos) order += c;
  }
  return order;
}

int CurrentYear() { return DecodeDate(Now()).Year; }

int FullYear(std::string_view digits) {
  const int year = FieldValue(digits);
  // Years of three or more digits are taken literally, so "0030" is the year 30. A bad field
  // passes on as -1.
  if (year < 0 || digits.size() > 2) return year;
  const int window = FormatSettings().TwoDigitYearCenturyWindow;
  const int earliest = CurrentYear() - window;
  // Picks the century that puts the year at or after `earliest`. If the current year is 2000 and
  // the window 50, `earliest` is 1950: "80" is 1980, while "30" starts as 1930 and moves to 2030.
  // A window of 0 keeps the current century.
  const int in_its_century = earliest / 100 * 100 + year;
  return window > 0 && in_its_century < earliest ? in_its_century + 100 : in_its_century;
}

std::optional<TDateTime> TakeDate(TScanner& scanner) {
  const char separator = FormatSettings().DateSeparator;
  const auto fields = scanner.TakeFields(separator);
  // A single number is no date, which leaves a text like "10" to be read as an hour.
  if (fields.size() < 2) return std::nullopt;
  // Some locales also close a date with the separator.
  if (FormatSettings().ShortDateFormat.ends_with(separator)) scanner.Take(separator);

  const bool has_year = fields.size() == 3;
  std::string order = DateOrder();
  // Removing the letter keeps the places in step with the two fields: "ymd" becomes "md", so the
  // month is field 0.
  if (!has_year) std::erase(order, 'y');
  const auto field = [&](char letter) { return fields[order.find(letter)]; };
  return TryEncodeDate(has_year ? FullYear(field('y')) : CurrentYear(), FieldValue(field('m')), FieldValue(field('d')));
}

/// The hour at which the named half of the day begins.
std::optional<int> TakeHalfDay(TScanner& scanner) {
  if (scanner.Take(FormatSettings().TimeAMString) || scanner.Take("AM")) return 0;
  if (scanner.Take(FormatSettings().TimePMString) || scanner.Take("PM")) return 12;
  return std::nullopt;
}

std::optional<TDateTime> TakeTime(TScanner& scanner) {
  // The half of the day may stand before the hour or, as tried further down, after the numbers.
  std::optional<int> half_day = TakeHalfDay(scanner);
  auto fields = scanner.TakeFields(FormatSettings().TimeSeparator);
  const bool has_msec = fields.size() == 3 && scanner.Take(FormatSettings().DecimalSeparator);
  // Read as a count and not as a decimal fraction: "1:02:03.5" has 5 milliseconds.
  const int msec = has_msec ? FieldValue(scanner.TakeDigits()) : 0;
  if (!half_day) half_day = TakeHalfDay(scanner);

  // Fields that were not given become zero, so "5" is five o'clock. In "5:" the minute was begun
  // but is empty, and that is refused.
  fields.resize(3, "0");
  int hour = FieldValue(fields[0]);
  if (half_day) {
    if (hour < 0 || hour > 12) return std::nullopt;
    // 12 AM becomes 0, 12 PM stays 12 and 1 PM becomes 13.
    hour = hour % 12 + *half_day;
  }
  return TryEncodeTime(hour, FieldValue(fields[1]), FieldValue(fields[2]), msec);
}

std::optional<TDateTime> TakeDateAndTime(TScanner& scanner) {
  const auto date = TakeDate(scanner);
  // Also returns here when there is no date; TryStrToDateTime() then tries the text as a time.
  if (!date || scanner.AtEnd()) return date;
  const auto time = TakeTime(scanner);
  if (!time) return std::nullopt;
  return ComposeDateTime(*date, *time);
}

std::optional<TDateTime> ParseWhole(std::string_view text, std::optional<TDateTime> (*take)(TScanner&)) {
  TScanner scanner(text);
  const auto value = take(scanner);
  // AtEnd() skips trailing blanks, so these are allowed, but any other remainder voids the value.
  return scanner.AtEnd() ? value : std::nullopt;
}

TDateTime Require(std::optional<TDateTime> value, std::string_view text, const char* kind) {
  if (!value) throw EConvertError("'" + PrintableText(text) + "' is not a valid " + kind);
  return *value;
}

}  // namespace

std::optional<TDateTime> TryStrToDate(std::string_view text) { return ParseWhole(text, TakeDate); }

std::optional<TDateTime> TryStrToTime(std::string_view text) { return ParseWhole(text, TakeTime); }

std::optional<TDateTime> TryStrToDateTime(std::string_view text) {
  const auto value = ParseWhole(text, TakeDateAndTime);
  // Starts again with a new scanner, because the attempt at a date has already consumed digits: in
  // "10:30" it takes the "10".
  return value ? value : TryStrToTime(text);
}

TDateTime StrToDate(std::string_view text) { return Require(TryStrToDate(text), text, "date"); }

TDateTime StrToTime(std::string_view text) { return Require(TryStrToTime(text), text, "time"); }

TDateTime StrToDateTime(std::string_view text) { return Require(TryStrToDateTime(text), text, "date and time"); }

}  // namespace vux
