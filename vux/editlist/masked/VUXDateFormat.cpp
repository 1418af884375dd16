/*
 * Splits a date format into literals and runs of D, M and Y, and uses that one list both to write
 * dates and to read them. Write turns each element into text, padded if the text is for editing.
 * Read walks a text along the same elements and yields one reading per run, with its value and its
 * place. StrToYMD gathers the values into a date, and the segment queries use the places to steer
 * the cursor. The format is split anew on each call, and names and system formats come from
 * FormatSettings() each time, so no list has to be refreshed when they change.
 */
#include <vux/editlist/masked/VUXDateFormat.h>

#include <vux/platform/runtime/AnsiText.h>
#include <vux/platform/runtime/Conversions.h>
#include <vux/platform/runtime/Exception.h>
#include <vux/platform/runtime/FormatSettings.h>
#include <vux/platform/runtime/Text.h>

#include <algorithm>

namespace vux {
namespace {

using enum TVUXDateFormats;
using TNames = std::span<const std::string>;

constexpr int kCentury = 100;
constexpr int kFebruary = 2;
// This is both the run length that asks for two padded digits and the least width of a day or
// month number in the editing text.
constexpr int kNumberWidth = 2;

// The list must not be empty, because std::ranges::max has no result for an empty range.
int LongestOf(TNames names) { return static_cast<int>(std::ranges::max(names, {}, &std::string::size).size()); }

/// What stands at the front of a text.
struct TToken {
  // A length of 0 means that nothing was recognised. A value of 0 with a length is a number such
  // as "00".
  int value = 0;
  std::size_t length = 0;
};

TToken LeadingNumber(std::string_view text) {
  TToken token;
  for (; token.length < text.size() && IsDigit(text[token.length]); ++token.length) {
    // The cap keeps a long row of digits from overflowing, while the length still covers all of
    // them: "99999" gives 65535 with length 5.
    token.value = std::min(token.value * 10 + (text[token.length] - '0'), int{UINT16_MAX});
  }
  return token;
}

/// The value is the name's number, from 1. One name may begin another, so the longest wins.
TToken LeadingName(std::string_view text, TNames names) {
  TToken token;
  for (int index = 0; index < std::ssize(names); ++index) {
    const std::string& name = names[index];
    // A name must be longer than the best match so far, so the order of the list does not matter:
    // with "Ma" and "Mar", the text "mar 5" gives "Mar". An empty name never matches.
    if (name.size() > token.length && AnsiSameText(name, text.substr(0, name.size()))) token = {index + 1, name.size()};
  }
  return token;
}

}  // namespace

/// A literal, or a run of one of the letters D, M and Y.
struct TVUXDateFormat::TElement {
  char symbol = '\0';
  int run_length = 0;

  bool IsLiteral() const { return run_length == 0; }
  int Type() const {
    // This has a meaning for runs only, so callers sort out the literals first.
    return run_length + (symbol == 'D' ? kDayPatterns : symbol == 'M' ? kMonthPatterns : kYearPatterns);
  }

  /// None for a number.
  TNames Names() const {
    const TFormatSettings& settings = FormatSettings();
    // Runs of one or two letters are numbers, and so are those of five or more.
    if (symbol == 'Y' || (run_length != 3 && run_length != 4)) return {};
    if (symbol == 'D') return run_length == 3 ? settings.ShortDayNames : settings.LongDayNames;
    return run_length == 3 ? settings.ShortMonthNames : settings.LongMonthNames;
  }

  std::string TextOf(TDateParts date) const {
    if (const TNames names = Names(); !names.empty()) {
      // The name of a weekday has to be computed from a complete date. For 31 April, DDDD
      // therefore gives an empty text, while MMMM still gives the month's name.
      const std::optional<TDateTime> day = TryEncodeDate(date.Year, date.Month, date.Day);
      const int number = symbol == 'M' ? date.Month : day ? DayOfWeek(*day) : 0;
      return number >= 1 && number <= std::ssize(names) ? names[number - 1] : std::string();
    }
    const int number = symbol == 'D' ? date.Day : symbol == 'M' ? date.Month : date.Year;
    // YY turns 2005 into "05". With any other run length the number is written in full and without
    // zeros in front, so D gives "7" for the seventh.
    return run_length == kNumberWidth ? PadLeft(IntToStr(number % kCentury), kNumberWidth, '0') : IntToStr(number);
  }

  /// The least, in the editing text.
  std::size_t Width() const { return symbol == 'Y' ? 0 : Names().empty() ? kNumberWidth : LongestOf(Names()); }
};

/// What a text holds for one pattern.
struct TVUXDateFormat::TReading {
  TElement pattern;
  TVUXDateSegment segment;
  // The number read, or the position of the name in its list; 0 if the text holds neither.
  int value = 0;
};

void TVUXDateFormat::Describe(TClassBuilder<Self>& type) {
  // These defaults repeat the initial values of the fields in the class, and the two have to be
  // changed together.
  type.Publish("FormatStr", &Self::FormatStr, &Self::SetFormatStr).Default("");
  type.Publish("Format", &Self::Format, &Self::SetFormat).Default(dfShortSystem);
  type.Publish("YearDelta", &Self::YearDelta, &Self::SetYearDelta).Default(-1);
}

void TVUXDateFormat::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const TVUXDateFormat*>(&source);
  if (other == nullptr) return Base::Assign(source);
  // The fields are copied directly because the setters would raise events while the format is only
  // half assigned.
  format_ = other->format_;
  year_delta_ = other->year_delta_;
  format_str_ = other->format_str_;
}

// The format

void TVUXDateFormat::SetFormatStr(std::string_view value) {
  if (value == format_str_) return;
  const TLifeGuard alive(this);
  // The handler still sees the old string here, and it may destroy the object, hence the guard.
  DoFormatChange();
  if (!alive) return;
  format_str_ = value;
  // With a system format the new string is only stored for later. The format in effect stays the
  // same, so no second event follows.
  if (format_ == dfCustom) DoFormatChanged();
}

void TVUXDateFormat::SetFormat(TVUXDateFormats value) {
  if (vux::StoreIfChanged(format_, value)) DoFormatChanged();
}

std::string TVUXDateFormat::GetFormatStr() const {
  const TFormatSettings& settings = FormatSettings();
  // The separator is a single character without a terminator, so it is passed with an explicit
  // length of 1.
  if (format_ == dfCustom) return StringReplace(format_str_, "/", {&settings.DateSeparator, 1});
  return format_ == dfShortSystem ? settings.ShortDateFormat : settings.LongDateFormat;
}

std::vector<TVUXDateFormat::TElement> TVUXDateFormat::Elements() const {
  std::vector<TElement> elements;
  char open_quote = '\0';
  for (const char c : GetFormatStr()) {
    const char symbol = UpCase(c);
    if (open_quote != '\0') {
      if (c == open_quote) {
        open_quote = '\0';
      } else {
        // Quoted characters keep their case and become literals even if they are D, M or Y. Quotes
        // have this role in the system formats only; in a custom format they are ordinary
        // literals.
        elements.push_back({c, 0});
      }
    } else if (format_ != dfCustom && (c == '\'' || c == '"')) {
      open_quote = c;
    } else if (symbol != 'D' && symbol != 'M' && symbol != 'Y') {
      elements.push_back({symbol, 0});
    } else if (!elements.empty() && elements.back().symbol == symbol && !elements.back().IsLiteral()) {
      // Only a run may grow. A quoted D followed by a plain one has the same symbol, but counting
      // it up would turn the literal into a pattern.
      ++elements.back().run_length;
    } else {
      elements.push_back({symbol, 1});
    }
  }
  return elements;
}

int TVUXDateFormat::GetLongMonthExtend() { return LongestOf(FormatSettings().LongMonthNames); }
int TVUXDateFormat::GetShortMonthExtend() { return LongestOf(FormatSettings().ShortMonthNames); }
int TVUXDateFormat::GetLongDayExtend() { return LongestOf(FormatSettings().LongDayNames); }
int TVUXDateFormat::GetShortDayExtend() { return LongestOf(FormatSettings().ShortDayNames); }

// Writing and reading

std::string TVUXDateFormat::Write(TDateParts date, bool for_editing) const {
  std::string text;
  for (const TElement& element : Elements()) {
    if (element.IsLiteral()) {
      text += element.symbol;
      continue;
    }
    std::string part = element.TextOf(date);
    // Padding goes behind the part, and a part that is already longer is not cut. With "September"
    // as the longest name, "May" gets six spaces.
    if (for_editing) part.resize(std::max(part.size(), element.Width()), ' ');
    text += part;
  }
  return text;
}

std::vector<TVUXDateFormat::TReading> TVUXDateFormat::Read(std::string_view text) const {
  std::vector<TReading> readings;
  std::size_t offset = 0;
  for (const TElement& element : Elements()) {
    // This swallows the padding of the editing text, but a space in the format must still find its
    // own space. Clipping to the size keeps the substr calls below from throwing once the text has
    // run out.
    if (element.symbol != ' ') offset = std::min(text.find_first_not_of(' ', offset), text.size());
    if (element.IsLiteral()) {
      // A literal steps over one character, whichever it is, so another separator is accepted too.
      offset = std::min(offset + 1, text.size());
      continue;
    }
    const TNames names = element.Names();
    const TToken token = names.empty() ? LeadingNumber(text.substr(offset)) : LeadingName(text.substr(offset), names);
    const int start = static_cast<int>(offset) + 1;
    // A reading is added even if nothing was found, with value 0 and an empty segment, so pattern
    // numbers do not depend on the text. For D.M.YYYY, "5 .3 .2024" gives the segments 1 to 2, 4
    // to 5 and 7 to 11.
    readings.push_back({element, {element.Type(), start, start + static_cast<int>(token.length)}, token.value});
    offset += token.length;
  }
  return readings;
}

int TVUXDateFormat::GetYearDelta() const {
  return year_delta_ != -1 ? year_delta_ : FormatSettings().TwoDigitYearCenturyWindow;
}

int TVUXDateFormat::CompletedYear(int year) const {
  if (year >= kCentury) return year;
  // In 2024 with a limit of 50, the year 30 becomes 2030 and 75 becomes 1975. Years from 100 on
  // are taken as written.
  return CurrentYear() / kCentury * kCentury + year - (year > GetYearDelta() ? kCentury : 0);
}

TDateParts TVUXDateFormat::StrToYMD(std::string_view text) const {
  TDateParts date{1900, 1, 1};
  bool is_lost = false;  // behind an unknown name there is no telling where the next part begins
  for (const TReading& reading : Read(text)) {
    const bool is_name = !reading.pattern.Names().empty();
    is_lost = is_lost || (is_name && reading.value == 0);
    const int value = is_lost ? 0 : reading.value;
    if (reading.pattern.symbol == 'Y') date.Year = CompletedYear(value);
    if (reading.pattern.symbol == 'M') date.Month = value;
    // The name of a weekday says nothing about the day of the month and is not compared with the
    // date. If a format has the same part twice, the later one counts.
    if (reading.pattern.symbol == 'D' && !is_name) date.Day = value;
  }
  return date;
}

std::optional<TDateTime> TVUXDateFormat::TryStrToDate(std::string_view text) const {
  const auto [year, month, day] = StrToYMD(text);
  // 31 February 2023 becomes the 28th, while 31 April gives no date. A day of 0 stays 0 and is
  // refused in February too.
  return TryEncodeDate(year, month, month == kFebruary ? std::min(day, DaysInMonth(year, month)) : day);
}

TDateTime TVUXDateFormat::StrToDate(std::string_view text) const {
  if (const std::optional<TDateTime> date = TryStrToDate(text)) return *date;
  throw Exception("Invalid date format!");
}

// Segments

TVUXDateSegment TVUXDateFormat::GetPatInfo(int number, std::string_view text) const {
  const std::vector<TReading> readings = Read(text);
  // The -1 that GetPattern gives for "none" also ends up as the empty segment of type 0.
  return number >= 1 && number <= std::ssize(readings) ? readings[number - 1].segment : TVUXDateSegment();
}

int TVUXDateFormat::GetPattern(int pos, std::string_view text) const {
  int number = 1;
  for (const TReading& reading : Read(text)) {
    // The position behind a segment still belongs to it. Where two segments touch, the earlier one
    // wins: in "05032024" read as DDMMYYYY, position 3 is in pattern 1.
    if (pos >= reading.segment.StartPos && pos <= reading.segment.EndPos) return number;
    ++number;
  }
  return -1;
}

TVUXDateSegment TVUXDateFormat::SegmentAt(int pos, std::string_view text) const {
  const int number = GetPattern(pos, text);
  return number > 0 ? GetPatInfo(number, text) : TVUXDateSegment{0, pos, pos};
}

int TVUXDateFormat::NextEditPos(int pos, std::string_view text) const {
  const int current = CurrentStart(pos, text);
  int next = pos;
  for (const TReading& reading : Read(text)) {
    // If no segment starts behind the current one, the loop ends with the last start. In
    // "05.03.2024" position 5 leads to 7, and position 8 also leads to 7. Without any pattern the
    // position stays as it is.
    next = reading.segment.StartPos;
    if (next > current) break;
  }
  return next;
}

int TVUXDateFormat::PrevEditPos(int pos, std::string_view text) const {
  const int current = CurrentStart(pos, text);
  int previous = 1;
  for (const TReading& reading : Read(text)) {
    // Starts ascend, so the last one that passes is the nearest: in "05.03.2024" position 8 leads
    // to 4.
    if (reading.segment.StartPos < current) previous = reading.segment.StartPos;
  }
  return previous;
}

}  // namespace vux
