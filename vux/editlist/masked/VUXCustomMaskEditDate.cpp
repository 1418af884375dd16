// The masked edit: entering a date segment by segment.

#include <vux/editlist/masked/VUXCustomMaskEdit.h>
#include <vux/platform/runtime/Text.h>

#include <algorithm>

namespace vux {
namespace {

using enum TVUXMaskType;

constexpr int kMonthsPerYear = 12;
constexpr int kLongestMonth = 31;
constexpr int kYearDigits = 4;
constexpr int kFirstRenderedYear = 1899;
constexpr int kShortMonthName = kMonthPatterns + 3;

enum class TSegmentKind { kDay, kDayName, kMonth, kMonthName, kYear, kOther };
using enum TSegmentKind;

TSegmentKind KindOf(TVUXDateSegment segment) {
  const auto is = [&](int family, int fewest_letters, int most_letters) {
    return segment.PatType >= family + fewest_letters && segment.PatType <= family + most_letters;
  };
  if (is(kDayPatterns, 1, 2)) return kDay;
  if (is(kDayPatterns, 3, 4)) return kDayName;
  if (is(kMonthPatterns, 1, 2)) return kMonth;
  if (is(kMonthPatterns, 3, 4)) return kMonthName;
  return is(kYearPatterns, 1, 4) ? kYear : kOther;
}

/// A day or a month after one more digit: the latest two digits if they can be one, otherwise the new digit alone.
std::string NumberAfterDigit(std::string_view typed, char digit, bool is_month) {
  if (typed.empty()) return {digit};
  const int pair = (typed.back() - '0') * 10 + (digit - '0');
  // A month of two digits goes on only if the first is the zero that the format has added.
  const bool is_complete = is_month && typed.size() > 1 && (typed.front() != '0' || digit > '2');
  if (is_complete || pair > (is_month ? kMonthsPerYear : kLongestMonth)) return {digit};
  return {typed.back(), digit};
}

/// Nothing where that is no date.
std::optional<TDateTime> Stepped(TDateParts date, TSegmentKind kind, int delta) {
  if (date.Month < 1 || date.Month > kMonthsPerYear) return std::nullopt;
  if (kind == kYear) date.Year += delta;
  if (kind == kMonth || kind == kMonthName) {
    date.Month = (date.Month - 1 + delta % kMonthsPerYear + kMonthsPerYear) % kMonthsPerYear + 1;
  }
  const int day = std::clamp(date.Day, 1, DaysInMonth(date.Year, date.Month));
  const std::optional<TDateTime> result = TryEncodeDate(date.Year, date.Month, day);
  if (!result || kind != kDay) return result;
  const TDateTime next = *result + delta;
  return next >= EncodeDate(1, 1, 1) && next <= EncodeDate(9999, 12, 31) ? std::optional(next) : std::nullopt;
}

}  // namespace

// The selection is always the segment at the cursor.

void TVUXCustomMaskEdit::SelectSegment() {
  const TVUXDateSegment segment = CurrentSegment();
  Select({segment.StartPos, segment.Length()});
}

void TVUXCustomMaskEdit::CursorPosChanged() {
  const TLifeGuard alive(this);
  Base::CursorPosChanged();
  if (alive && mask_type_ == meDate) SelectSegment();
}

int TVUXCustomMaskEdit::CalcMousePos(TPoint point) {
  const int pos = Base::CalcMousePos(point);
  if (mask_type_ != meDate) return pos;
  date_keystrokes_ = 0;
  const TVUXDateSegment segment = date_settings_.SegmentAt(pos, Text());
  return segment.PatType != 0 ? segment.StartPos : date_settings_.PrevEditPos(pos, Text());
}

// Typing

void TVUXCustomMaskEdit::TypeInDate(TMessage& message) {
  const auto c = static_cast<char>(message.CharCode());
  if (ReadOnly() || (!IsDigit(c) && c != FormatSettings().DateSeparator)) return;
  const TLifeGuard alive(this);
  // An empty text has no segments to type into.
  if (GetLength() == 0 && IsDigit(c)) SetValue(Date());
  if (!alive) return;

  const TVUXDateSegment segment = CurrentSegment();
  const TSegmentKind kind = KindOf(segment);
  if (kind == kOther) return Base::WMChar(message);
  if (!IsDigit(c)) {
    if (kind != kYear) SetCursorPos(NextEditChar());
    return;
  }
  ++date_keystrokes_;
  const std::optional<std::string> text = SegmentAfterDigit(segment, c);
  if (text && ChangeText({segment.StartPos, segment.Length()}, *text, {}) && alive) SetCursorPos(segment.StartPos);
}

std::optional<std::string> TVUXCustomMaskEdit::SegmentAfterDigit(TVUXDateSegment segment, char digit) {
  const TSegmentKind kind = KindOf(segment);
  const std::string shown = Copy(segment.StartPos, segment.Length());
  if (kind == kDayName) return std::nullopt;  // it follows from the date
  if (kind == kMonthName) return MonthNameAfterDigit(segment, digit);
  if (kind == kYear) {
    if (segment.Length() < kYearDigits) return shown + digit;
    date_keystrokes_ = 1;
    return std::string{digit};
  }
  std::string number = NumberAfterDigit(date_keystrokes_ == 1 ? std::string() : shown, digit, kind == kMonth);
  if (number.size() < shown.size()) number += ' ';
  return number;
}

std::optional<std::string> TVUXCustomMaskEdit::MonthNameAfterDigit(TVUXDateSegment segment, char digit) {
  if (date_keystrokes_ > 2) date_keystrokes_ = 1;
  typed_month_ = (date_keystrokes_ == 2 && typed_month_ == 1 ? 10 : 0) + (digit - '0');
  if (typed_month_ < 1 || typed_month_ > kMonthsPerYear) return std::nullopt;

  const TFormatSettings& settings = FormatSettings();
  std::string name =
      (segment.PatType == kShortMonthName ? settings.ShortMonthNames : settings.LongMonthNames)[typed_month_ - 1];
  name.resize(std::max<std::size_t>(name.size(), segment.Length()), ' ');
  return name;
}

void TVUXCustomMaskEdit::RenderDate() {
  // A year is typed in full first.
  if (!Focused() || (date_keystrokes_ < kYearDigits && KindOf(CurrentSegment()) == kYear)) return;
  const std::string text = Text();
  const TDateParts typed = date_settings_.StrToYMD(text);
  const std::optional<TDateTime> date = date_settings_.TryStrToDate(text);
  if (text.empty() || !date || typed.Day > kLongestMonth || typed.Year < kFirstRenderedYear) return;
  Rewrite(date_settings_.GetDTEditString(*date));
  SelectSegment();
}

// Keys and wheel

bool TVUXCustomMaskEdit::DateKey(WORD key) {
  switch (key) {
    case VK_LEFT:
    case VK_RIGHT:
      SetCursorPos(key == VK_LEFT ? PrevEditChar() : NextEditChar());
      return true;
    case VK_UP:
    case VK_DOWN:
      if (!ReadOnly()) ToDate(key == VK_UP ? 1 : -1);
      return true;
    default:
      return IsOneOf(int{key}, VK_BACK, VK_DELETE, VK_HOME, VK_END);
  }
}

bool TVUXCustomMaskEdit::DoMouseWheel(TShiftState shift, int delta, TPoint screen_pos) {
  const TLifeGuard alive(this);
  const bool handled = Base::DoMouseWheel(shift, delta, screen_pos);
  if (!alive || mask_type_ != meDate || ReadOnly()) return handled;
  ToDate(delta > 0 ? 1 : -1);
  return true;
}

void TVUXCustomMaskEdit::ToDate(int delta) {
  const TSegmentKind kind = KindOf(CurrentSegment());
  if (mask_type_ != meDate || kind == kDayName || kind == kOther) return;
  const TDateParts shown = GetLength() == 0 ? DecodeDate(0) : date_settings_.StrToYMD(Text());
  const std::optional<TDateTime> date = Stepped(shown, kind, delta);
  if (!date) return;

  const TLifeGuard alive(this);
  const int pattern = date_settings_.GetPattern(CursorPos(), Text());
  SetValue(*date);
  if (alive) SetCursorPos(date_settings_.GetPatInfo(pattern, Text()).StartPos);
}

// The focus

void TVUXCustomMaskEdit::EnterDate() {
  const TLifeGuard alive(this);
  date_keystrokes_ = 0;
  if (const std::optional<TDateTime> date = date_settings_.TryStrToDate(Text()); date && GetLength() > 0)
    SetValue(*date);
  if (alive) SelectSegment();
}

void TVUXCustomMaskEdit::LeaveDate() {
  if (GetLength() == 0) return;
  const std::optional<TDateTime> date = date_settings_.TryStrToDate(Text());
  date ? SetText(date_settings_.DateToStr(*date)) : KeepFocus();
}

}  // namespace vux
