/*
 * Converts numbers to text and back, with one path for base 10 and another for the other bases.
 * Writing a floating-point value splits the digits of its magnitude at the separator, through the
 * platform's exponent format in base 10 and by repeated division and multiplication elsewhere, and
 * then adds separator and sign. Reading strips the sign, cuts the text at the separator and
 * evaluates the two parts. The separators come from FormatSettings at the time of the call, so a
 * text has to be read under the settings it was written with.
 */
#include <vux/editlist/masked/VUXNumberTexts.h>

#include <vux/platform/runtime/AnsiText.h>
#include <vux/platform/runtime/Conversions.h>
#include <vux/platform/runtime/Exception.h>
#include <vux/platform/runtime/Format.h>
#include <vux/platform/runtime/FormatSettings.h>
#include <vux/platform/runtime/Text.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>

namespace vux {
namespace {

// The index of a character is its value as a digit, so the order must stay as it is. Lower-case
// letters are not found.
constexpr std::string_view kDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int kMostDecimals = 18;
constexpr int kThousandsGroup = 3;

void RequireBase(TVUXNumberBase base) {
  if (base < kLowestNumberBase || base > kHighestNumberBase) {
    throw EConvertError(Format("%d is not a valid number base", base));
  }
}

[[noreturn]] void RaiseBadFloat(std::string_view text) {
  throw EConvertError(Format("'%s' is not a valid floating point value", text));
}

int DigitValue(char c) {
  const std::size_t value = kDigits.find(c);
  return value == std::string_view::npos ? 0 : static_cast<int>(value);
}

/// The digits of a number before and after its separator.
struct TDigits {
  // Has at least one digit, "0" for a number below 1. The fraction may still end in zeros, or be
  // empty.
  std::string whole;
  std::string fraction;
};

TDigits DecimalDigitsOf(double magnitude) {
  // One digit, the separator, the other digits and the exponent.
  const std::string scientific = FloatToStrF(magnitude, TFloatFormat::ffExponent, kFloatPrecision, 0);
  const std::size_t mark = scientific.find('E');
  std::string digits = scientific.substr(0, mark).erase(1, 1);
  // The exponent counts the digits after the first one that stand before the separator. 1234.5 has
  // the exponent 3, so 4 digits are whole: "1234" and "50000000000".
  const int whole_count = StrToInt(scientific.substr(mark + 1)) + 1;
  // 0.05 has the exponent -2 and a count of -1, so one zero goes in front of the digits: "0" and
  // "0500...".
  if (whole_count <= 0) return {"0", std::string(-whole_count, '0') + digits};
  if (whole_count > std::ssize(digits)) digits.resize(whole_count, '0');
  return {digits.substr(0, whole_count), digits.substr(whole_count)};
}

TDigits DigitsOf(TVUXNumberBase base, double magnitude) {
  TDigits digits;
  long double whole = 0;
  long double fraction = std::modf(static_cast<long double>(magnitude), &whole);
  // The lowest digit comes out first, hence the reversal below. 255 in base 16 gives F, then F,
  // and ends when the quotient drops under 1.
  for (; whole >= 1; whole = std::floor(whole / base)) {
    digits.whole += kDigits[static_cast<int>(std::fmod(whole, base))];
  }
  std::ranges::reverse(digits.whole);
  if (digits.whole.empty()) digits.whole.push_back('0');

  // `weight` is the value of a unit in the last digit written. Once it is down to a quarter of the
  // relative precision of a `double`, further digits would say nothing about the number. Without
  // this limit 0.1 in base 2 would run on into digits that mean nothing.
  const long double precision = magnitude * std::numeric_limits<double>::epsilon() / 4;
  for (long double weight = 1; fraction > 0 && weight > precision; weight /= base) {
    long double digit = 0;
    fraction = std::modf(fraction * base, &digit);
    digits.fraction += kDigits[static_cast<int>(digit)];
  }
  return digits;
}

std::optional<double> DecimalMagnitude(std::string_view whole, std::string_view fraction) {
  // Signs, exponents and thousands separators are refused here, so the conversion below sees
  // nothing but digits and one separator.
  if (!std::ranges::all_of(whole, IsDigit) || !std::ranges::all_of(fraction, IsDigit)) return std::nullopt;
  const bool is_small = whole.find_first_not_of('0') == std::string_view::npos;
  // The added zeros complete a missing part: "5." is read as "05.0" and ".5" as "0.50". If the
  // conversion still fails, the whole part decides between 0 and infinity.
  return TryStrToFloat(Format("0%s%s%s0", whole, FormatSettings().DecimalSeparator, fraction))
      .value_or(is_small ? 0 : std::numeric_limits<double>::infinity());
}

double Magnitude(TVUXNumberBase base, std::string_view whole, std::string_view fraction) {
  long double whole_value = 0;
  for (const char digit : whole) whole_value = whole_value * base + DigitValue(digit);
  long double fraction_value = 0;
  // Runs from the last digit to the first, dividing each time. "101" in base 2 goes 0.5, 0.25,
  // 0.625.
  for (const char digit : std::views::reverse(fraction)) fraction_value = (fraction_value + DigitValue(digit)) / base;
  return static_cast<double>(whole_value + fraction_value);
}

}  // namespace

bool VUXIsDigitOfBase(char c, TVUXNumberBase base) { return kDigits.substr(0, base).find(c) != std::string_view::npos; }

double VUXIntPower(double x, int n) { return std::pow(x, n); }

std::int64_t VUXGetDecimalValue(TVUXNumberBase base, std::string_view text) {
  RequireBase(base);
  if (base == kDecimalBase) return text == "-" ? 0 : StrToInt64(text);
  const bool is_negative = SkipText(text, "-");
  std::uint64_t value = 0;
  // Unsigned arithmetic makes the wrap well defined: 16 digits F in base 16 become -1.
  for (const char digit : text) value = value * base + DigitValue(digit);
  return static_cast<std::int64_t>(is_negative ? 0 - value : value);
}

std::optional<double> VUXTryDecimalFloatValue(TVUXNumberBase base, std::string_view text) {
  RequireBase(base);
  const std::string trimmed = Trim(text);
  std::string_view digits = trimmed;
  const bool is_negative = SkipText(digits, "-");
  if (!is_negative) SkipText(digits, "+");

  const std::string_view whole = digits.substr(0, digits.find(FormatSettings().DecimalSeparator));
  // Without a separator `whole` is the entire text, and the minimum keeps substr from throwing for
  // a start beyond the end.
  const std::string_view fraction = digits.substr(std::min(whole.size() + 1, digits.size()));
  const std::optional<double> magnitude =
      base == kDecimalBase ? DecimalMagnitude(whole, fraction) : Magnitude(base, whole, fraction);
  if (!magnitude) return std::nullopt;
  // "-0" gives a plain 0, not a negative zero.
  return is_negative && *magnitude != 0 ? -*magnitude : *magnitude;
}

double VUXGetDecimalFloatValue(TVUXNumberBase base, std::string_view text) {
  const std::optional<double> value = VUXTryDecimalFloatValue(base, text);
  if (!value || !std::isfinite(*value)) RaiseBadFloat(text);
  return *value;
}

std::string VUXGetBaseString(TVUXNumberBase base, std::int64_t value) {
  RequireBase(base);
  std::string text;
  // Negating as unsigned also works for the lowest 64-bit value, which has no positive
  // counterpart.
  std::uint64_t rest = value < 0 ? 0 - static_cast<std::uint64_t>(value) : value;
  // The body runs once even for 0, which gives "0". For -10 in base 2 it collects "0101", the sign
  // follows, and the reversal makes "-1010".
  do {
    text += kDigits[rest % base];
    rest /= base;
  } while (rest != 0);
  if (value < 0) text += '-';
  std::ranges::reverse(text);
  return text;
}

std::string VUXGetWholeString(TVUXNumberBase base, double value) {
  constexpr double kInt64Limit = 0x1p63;
  // The cast cuts towards zero, so -2.9 gives "-2". From 2^63 on a `double` has no fraction left,
  // and the cast would overflow. A NaN fails the comparison too and raises in VUXGetFloatString.
  if (std::abs(value) < kInt64Limit) return VUXGetBaseString(base, static_cast<std::int64_t>(value));
  return VUXGetFloatString(base, value);
}

std::string VUXGetFloatString(TVUXNumberBase base, double value) {
  RequireBase(base);
  if (!std::isfinite(value)) RaiseBadFloat(FloatToStr(value));
  auto [text, fraction] = base == kDecimalBase ? DecimalDigitsOf(std::abs(value)) : DigitsOf(base, std::abs(value));
  // If there are only zeros, npos + 1 is 0 and the whole fraction goes, and the separator with it.
  fraction.erase(fraction.find_last_not_of('0') + 1);
  if (!fraction.empty()) text += FormatSettings().DecimalSeparator + fraction;
  return value < 0 ? '-' + text : text;
}

std::string VUXGetFixedString(double value, int decimals, bool grouped) {
  if (!std::isfinite(value)) RaiseBadFloat(FloatToStr(value));
  decimals = std::clamp(decimals, 0, kMostDecimals);
  // The whole digits are padded with zeros past the 15th: 1234567890123456 grouped with 2 decimals
  // becomes "1,234,567,890,123,460.00", given a comma and a point as separators.
  std::string text = DecimalDigitsOf(std::abs(value)).whole;
  if (std::ssize(text) < kFloatPrecision) {
    return FloatToStrF(value, grouped ? TFloatFormat::ffNumber : TFloatFormat::ffFixed, kFloatPrecision, decimals);
  }

  // No significant digit is left for the fraction, and the platform would soon turn to an exponent.
  if (grouped) text = VUXGroupDigits(text, FormatSettings().ThousandSeparator, kThousandsGroup);
  if (decimals > 0) text += FormatSettings().DecimalSeparator + std::string(decimals, '0');
  return value < 0 ? '-' + text : text;
}

std::string VUXGroupDigits(std::string digits, char separator, int group_size) {
  if (separator == '\0' || group_size <= 0) return digits;
  // `digits` must come without a sign, which would be counted as a digit. Going from right to left
  // keeps the positions still to come valid: "1234567" is split at 4 and then at 1. The signed
  // size lets a short text end the loop at once.
  for (auto pos = std::ssize(digits) - group_size; pos > 0; pos -= group_size) digits.insert(pos, 1, separator);
  return digits;
}

// Needed before a grouped decimal text is read, since the decimal readers take no thousands
// separator.
std::string VUXClearTS(std::string_view text) {
  std::string cleared(text);
  std::erase(cleared, FormatSettings().ThousandSeparator);
  return cleared;
}

}  // namespace vux
