/*
 * Writes a date and time after a pattern. TDateTimeWriter decodes the moment once, then cuts one
 * token after another from the front of the pattern and replaces it with a field, a name, a
 * literal or a locale format. Locale formats are expanded by a second writer for the same moment.
 * Between tokens it remembers whether the last letter was an hour, which decides what m means.
 */
#include <vux/platform/runtime/AnsiText.h>
#include <vux/platform/runtime/Conversions.h>
#include <vux/platform/runtime/DateTime.h>
#include <vux/platform/runtime/FormatSettings.h>
#include <vux/platform/runtime/Text.h>

#include <algorithm>

namespace vux {
namespace {

constexpr std::string_view kLocaleHalfDay = "ampm";
constexpr std::string_view kHalfDayMarks[] = {"am/pm", "a/p", kLocaleHalfDay};

bool IsQuote(char c) { return c == '\'' || c == '"'; }

bool IsHalfDayMark(std::string_view token) {
  return std::ranges::any_of(kHalfDayMarks, [&](std::string_view mark) { return SameText(mark, token); });
}

/// A token is a half-day mark, a quoted text, a run of one letter, or any other character.
std::size_t TokenLength(std::string_view pattern) {
  for (const std::string_view mark : kHalfDayMarks) {
    // The marks are tried before the runs of letters, since "am/pm" would otherwise fall apart
    // into "a", "m", "/", "p" and "m".
    if (StartsText(mark, pattern)) return mark.size();
  }
  const char first = pattern.front();
  // A double-byte character stays whole, so its second byte is not mistaken for a letter or a
  // quote.
  if (IsDBCSLeadByte(first)) return 2;
  if (IsQuote(first)) return std::min(pattern.find(first, 1), pattern.size()) + 1;
  if (!IsLetter(first)) return 1;
  // Both cases continue a run: "yYyY" is a single token.
  const char either_case[] = {LowCase(first), UpCase(first), '\0'};
  return pattern.find_first_not_of(either_case);
}

std::string_view TakeToken(std::string_view& pattern) {
  // TokenLength() may exceed what is left, for a run up to the end, an unclosed quote or a lone
  // lead byte; `substr` cuts it to size.
  const std::string_view token = pattern.substr(0, TokenLength(pattern));
  pattern.remove_prefix(token.size());
  return token;
}

// Goes token by token instead of searching the text, so that a mark within quotes does not count.
bool HasHalfDayMark(std::string_view pattern) {
  while (!pattern.empty()) {
    if (IsHalfDayMark(TakeToken(pattern))) return true;
  }
  return false;
}

std::string_view Unquoted(std::string_view token) {
  const char quote = token.front();
  token.remove_prefix(1);
  // An unclosed quote makes the rest of the pattern literal, and then there is nothing to remove
  // at the end.
  if (token.ends_with(quote)) token.remove_suffix(1);
  return token;
}

std::string Number(int value, std::size_t digits) { return PadLeft(IntToStr(value), static_cast<int>(digits), '0'); }

/// Writes one moment after one pattern.
class TDateTimeWriter {
 public:
  TDateTimeWriter(std::string_view pattern, TDateTime value, bool nested = false)
      : pattern_(pattern), value_(value), nested_(nested) {}

  std::string Text() const {
    std::string text;
    bool after_hour = false;
    for (std::string_view rest = pattern_; !rest.empty();) {
      const std::string_view token = TakeToken(rest);
      text += Expand(token, after_hour);
      // Separators and quoted texts leave the flag alone, so the mm in "hh:mm" is the minute. Any
      // other letter clears it: in "hh:ss mm" it is the month.
      if (IsLetter(token.front())) after_hour = LowCase(token.front()) == 'h';
    }
    return text;
  }

 private:
  std::string Expand(std::string_view token, bool after_hour) const {
    if (IsHalfDayMark(token)) return HalfDay(token);
    if (IsQuote(token.front())) return std::string(Unquoted(token));

    const std::size_t count = token.size();
    const std::size_t digits = std::min<std::size_t>(count, 2);
    switch (LowCase(token.front())) {
      case 'y':
        // Three letters give the full year, as four do.
        return count <= 2 ? Number(date_.Year % 100, 2) : Number(date_.Year, 4);
      case 'm':
        return after_hour && count <= 2 ? Number(time_.Minute, digits) : Month(count);
      case 'd':
        return Day(count);
      case 'h':
        return Number(Hour(), digits);
      case 'n':
        return Number(time_.Minute, digits);
      case 's':
        return Number(time_.Second, digits);
      case 'z':
        // Seven milliseconds are "7" for z, and "007" for any longer run.
        return Number(time_.MSec, count == 1 ? 1 : 3);
      case 't':
        return Nested(count == 1 ? settings_.ShortTimeFormat : settings_.LongTimeFormat);
      case 'c':
        return DateAndTime();
      case '/':
        return Separator(settings_.DateSeparator);
      case ':':
        return Separator(settings_.TimeSeparator);
      default:
        return std::string(token);
    }
  }

  std::string Day(std::size_t count) const {
    if (count <= 2) return Number(date_.Day, count);
    // DayOfWeek() starts at 1, the array of names at 0.
    if (count <= 4) return (count == 3 ? settings_.ShortDayNames : settings_.LongDayNames)[DayOfWeek(value_) - 1];
    return Nested(count == 5 ? settings_.ShortDateFormat : settings_.LongDateFormat);
  }

  std::string Month(std::size_t count) const {
    if (count <= 2) return Number(date_.Month, count);
    return (count == 3 ? settings_.ShortMonthNames : settings_.LongMonthNames)[date_.Month - 1];
  }

  // Hour 0 becomes 12, 12 stays 12 and 13 becomes 1. The mark is sought in this writer's own
  // pattern, so a nested time format chooses its clock independently of the outer pattern.
  int Hour() const { return HasHalfDayMark(pattern_) ? (time_.Hour + 11) % 12 + 1 : time_.Hour; }

  std::string HalfDay(std::string_view mark) const {
    const bool morning = time_.Hour < 12;
    if (SameText(mark, kLocaleHalfDay)) return morning ? settings_.TimeAMString : settings_.TimePMString;
    const std::size_t slash = mark.find('/');
    // Cut from the mark as it stands in the pattern, which keeps its case: "A/P" writes "A" or
    // "P".
    return std::string(morning ? mark.substr(0, slash) : mark.substr(slash + 1));
  }

  std::string DateAndTime() const {
    const std::string date = Nested(settings_.ShortDateFormat);
    // Milliseconds are not looked at, so half a second past midnight still writes the date alone.
    const bool midnight = time_.Hour == 0 && time_.Minute == 0 && time_.Second == 0;
    return midnight ? date : date + " " + Nested(settings_.LongTimeFormat);
  }

  /// One level only, so that a locale format which names itself comes to an end.
  std::string Nested(std::string_view pattern) const {
    // Within a nested pattern, the codes for locale formats expand to nothing.
    return nested_ ? std::string() : TDateTimeWriter(pattern, value_, true).Text();
  }

  // A separator of '\0' means none, and must not put a zero byte into the text.
  static std::string Separator(char c) { return std::string(c == '\0' ? 0 : 1, c); }

  const std::string_view pattern_;
  const TDateTime value_;
  const bool nested_;
  // Members are initialised in the order of declaration, so `value_` has to stay above the two
  // that decode it.
  const TDateParts date_ = DecodeDate(value_);
  const TTimeParts time_ = DecodeTime(value_);
  const TFormatSettings& settings_ = FormatSettings();
};

}  // namespace

std::string FormatDateTime(std::string_view pattern, TDateTime value) {
  return TDateTimeWriter(pattern.empty() ? "c" : pattern, value).Text();
}

}  // namespace vux
