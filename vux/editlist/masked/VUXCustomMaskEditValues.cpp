// The masked edit: its text as a value.

#include <vux/editlist/masked/VUXCustomMaskEdit.h>
#include <vux/platform/runtime/Conversions.h>
#include <vux/platform/runtime/Format.h>
#include <vux/platform/runtime/Reader.h>
#include <vux/platform/runtime/Writer.h>

#include <algorithm>
#include <cmath>

namespace vux {
namespace {

using enum TVUXMaskType;

constexpr char kNoInteger[] = "No integer entered";

// This runs before the text is looked at, so asking for the wrong kind of value raises even while
// the field is empty.
void RequireType(bool holds_type, const char* message) {
  if (!holds_type) throw EVUXWrongDataType(message);
}

}  // namespace

// Reading

int TVUXCustomMaskEdit::AsInteger() const {
  RequireType(mask_type_ == meInteger, kNoInteger);
  // In base 10 the value has passed the range check and fits. In another base it has not been
  // checked, and the cast keeps the low 32 bits: 4294967295 comes out as -1.
  return static_cast<int>(WholeNumber(INT32_MIN, INT32_MAX));
}

std::int64_t TVUXCustomMaskEdit::AsInt64() const {
  RequireType(mask_type_ == meInteger, kNoInteger);
  // These limits are the whole range of the type, so a parsed value cannot fail the check.
  return WholeNumber(INT64_MIN, INT64_MAX);
}

std::uint32_t TVUXCustomMaskEdit::AsCardinal() const {
  RequireType(mask_type_ == meWord, "No word entered");
  return static_cast<std::uint32_t>(WholeNumber(0, UINT32_MAX));
}

// The limits are for decimal texts: in the other bases a text is a bit pattern.
std::int64_t TVUXCustomMaskEdit::WholeNumber(std::int64_t lowest, std::int64_t highest) const {
  const std::string text = GetPureText();
  // An empty field counts as 0, which lies within the limits that AsInteger, AsInt64 and
  // AsCardinal pass.
  const std::int64_t value = text.empty() ? 0 : VUXGetDecimalValue(number_base_, text);
  if (number_base_ == kDecimalBase && (value < lowest || value > highest)) {
    throw EConvertError(Format("'%s' is not a valid integer value", text));
  }
  return value;
}

double TVUXCustomMaskEdit::AsFloat() const {
  RequireType(HoldsFloat(), "No float entered");
  return VUXGetDecimalFloatValue(number_base_, VUXClearTS(GetPureText()));
}

TDateTime TVUXCustomMaskEdit::AsDate() const {
  RequireType(mask_type_ == meDate, "No date entered");
  // An empty date reads as 0, while an unreadable one raises. AsTime makes no such exception for
  // an empty text.
  return GetLength() == 0 ? 0 : date_settings_.StrToDate(Text());
}

TDateTime TVUXCustomMaskEdit::AsTime() const {
  RequireType(mask_type_ == meTime, "No time entered");
  return StrToTime(Text());
}

std::optional<double> TVUXCustomMaskEdit::ShownNumber() const {
  // The comparison relies on the number types standing first in TVUXMaskType, up to meFloatNumber.
  // A text that cannot be read gives no value here, where AsDate or WholeNumber would raise, so
  // CheckNumberRange can run on whatever was left in the field.
  if (mask_type_ <= meFloatNumber) return VUXTryDecimalFloatValue(number_base_, VUXClearTS(GetPureText()));
  const std::optional<Currency> amount = mask_type_ == meCurrency ? currency_settings_.TryToCur(Text()) : std::nullopt;
  return amount ? std::optional(amount->ToDouble()) : std::nullopt;
}

int TVUXCustomMaskEdit::DecimalSeparatorPos() const {
  if (mask_type_ == meCurrency) return currency_settings_.DecimalSeparatorPos(Text());
  // The search counts from 0 and gives npos for no match. Adding 1 makes the position count from 1
  // and wraps npos to 0, which callers take for "none".
  return static_cast<int>(GetPureText().find(decimal_separator_) + 1);
}

// Writing

std::string TVUXCustomMaskEdit::TextOfValue(double value) const {
  switch (mask_type_) {
    case meInteger:
      return VUXGetWholeString(number_base_, value);
    case meWord:
      // A word field accepts no minus sign, so the sign is dropped: -5 is written as 5.
      return VUXGetWholeString(number_base_, std::abs(value));
    case meFloat:
      return VUXGetFloatString(number_base_, value);
    case meFloatFixed:
    case meFloatNumber:
      return VUXGetFixedString(value, decimals_, mask_type_ == meFloatNumber);
    case meCurrency:
      return currency_settings_.toStr(Currency(value));
    case meDate:
      // This is the padded editing text, whereas TakeStreamedValue writes the plain one.
      return date_settings_.GetDTEditString(value);
    case meTime:
      return TimeToStr(value);
    default:
      return Text();
  }
}

void TVUXCustomMaskEdit::SetValue(double value) { SetTextWithSuffix(TextOfValue(value)); }

// The range

void TVUXCustomMaskEdit::SetMinValue(double value) {
  // The bound that is set last wins and drags the other along, so neither setter leaves the
  // minimum above the maximum. With 0 to 10, a new minimum of 20 gives 20 to 20.
  min_value_ = value;
  max_value_ = std::max(max_value_, value);
}

void TVUXCustomMaskEdit::SetMaxValue(double value) {
  max_value_ = value;
  min_value_ = std::min(min_value_, value);
}

// Setting the text and raising OnRangeError can both run handlers that destroy the edit, so the
// guard is asked before members are used again.
void TVUXCustomMaskEdit::CheckNumberRange() {
  const TLifeGuard alive(this);
  // A minus without digits is no number, so it is cleared even when the range is not checked.
  if (GetPureText() == "-") SetTextWithSuffix({});
  if (!alive || !check_range_) return;

  // Above, and then below: a handler may move the value past the other bound, and is asked again there.
  double value = ShownNumber().value_or(min_value_);
  // A text without a readable number stands in as the minimum, so neither bound is reported. With
  // 10 to 100 and the text 150, a handler that does nothing leads to 100. One that sets 5 has 5
  // stored, is asked again about the lower bound, and the result is at least 10.
  if (value > max_value_) {
    OnRangeError(this, min_value_, max_value_, value);
    if (!alive) return;
    SetValue(std::min(value, max_value_));
  }
  if (alive && value < min_value_) {
    OnRangeError(this, min_value_, max_value_, value);
    if (alive) SetValue(std::max(value, min_value_));
  }
}

// In a form the value is a number, and so outlasts a change of the locale.

void TVUXCustomMaskEdit::DefineProperties(TFiler& filer) {
  Base::DefineProperties(filer);
  // The value is taken first because its presence decides whether anything is written. The writing
  // callback refers to this local, so it may run only during the call below.
  const std::optional<double> value = StreamedValue();
  filer.DefineProperty(
      "DateTime", [this](TReader& reader) { TakeStreamedValue(reader.ReadFloat()); },
      [&value](TWriter& writer) { writer.WriteFloat(*value); }, value.has_value());
}

std::optional<double> TVUXCustomMaskEdit::StreamedValue() const {
  const std::string text = GetPureText();
  if (HoldsFloat()) return text.empty() ? 0 : TryStrToFloat(VUXClearTS(text));
  if (mask_type_ == meCurrency) return AsCurrency().ToDouble();
  // An empty date is not written at all, since a stored 0 would come back as a real date.
  if (mask_type_ == meDate) return text.empty() ? std::nullopt : date_settings_.TryStrToDate(text);
  if (mask_type_ == meTime) return TryStrToTime(text);
  // The remaining types write a 0 that TakeStreamedValue passes over.
  return 0;
}

void TVUXCustomMaskEdit::TakeStreamedValue(double value) {
  if (mask_type_ == meDate) return SetText(date_settings_.DateToStr(value));
  // The digits of another base do not survive being taken for decimal ones, so there the stored text holds.
  if (IsOneOf(mask_type_, meCurrency, meTime) || (HoldsFloat() && number_base_ == kDecimalBase)) SetValue(value);
}

}  // namespace vux
