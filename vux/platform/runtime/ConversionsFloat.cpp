/*
 * Turns floating-point values into text and back, with the separators of the format settings.
 * FloatToStrF splits a value into decimal digits and a point, rounds those digits once, and lays
 * them out as fixed, scientific or general text. In the other direction, TryStrToFloat takes the
 * text apart and rebuilds it without a decimal separator for strtod.
 */
#include <vux/platform/runtime/AnsiText.h>
#include <vux/platform/runtime/Conversions.h>
#include <vux/platform/runtime/Exception.h>
#include <vux/platform/runtime/FormatSettings.h>
#include <vux/platform/runtime/Text.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vux {
namespace {

constexpr int kMaxPrecision = 17;
constexpr int kMaxDecimals = 18;
constexpr int kMaxExponentWidth = 4;

/// A finite number as 0.digits times ten to the power of `point`. Zero has no digits.
class TDecimal {
 public:
  /// Going through 15 digits first makes 2.675 the half that it was typed as, not the binary value just below.
  TDecimal(double value, int precision) : negative_(value < 0) {
    if (value == 0) return;
    // Large enough because FloatToStrF limits `precision` to 17 first: 17 digits, a point and an
    // exponent such as "e-308" make 23 characters.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*e", std::max(precision, kFloatPrecision) - 1, std::abs(value));
    const std::string_view text = buffer;
    const std::size_t mark = text.find('e');
    // Filtering for digits also drops the decimal point, whichever character the C locale prints
    // for it.
    std::ranges::copy_if(text.substr(0, mark), std::back_inserter(digits_), IsDigit);
    // 12.5 prints as "1.25...e+01", so the point is 2: 0.125 times ten squared.
    point_ = StrToInt(text.substr(mark + 1)) + 1;
  }

  int Point() const { return point_; }
  int DigitCount() const { return static_cast<int>(digits_.size()); }
  // A number rounded to nothing loses its minus: -0.001 with two decimals is "0.00".
  std::string Sign() const { return negative_ && !digits_.empty() ? "-" : ""; }

  /// The digits from place `first` up to `last`, with zeros on either side of the significant ones.
  std::string Digits(int first, int last) const {
    std::string text;
    for (int i = first; i < last; ++i) text += i >= 0 && i < DigitCount() ? digits_[i] : '0';
    return text;
  }

  /// Keeps `count` digits at most and drops the trailing zeros.
  void RoundTo(int count) {
    // A place outside the digits reads as '0', so a negative `count` or one past the end never
    // rounds up.
    const bool up = Digits(count, count + 1) >= "5";
    digits_.resize(std::clamp(count, 0, DigitCount()));
    // When rounding up, trailing nines go too, since the carry would turn them into zeros. "9996"
    // cut to three digits leaves nothing, and becomes "1" with the point one place further.
    digits_.resize(digits_.find_last_not_of(up ? '9' : '0') + 1);
    if (up && digits_.empty()) {
      digits_ = "1";
      ++point_;
    } else if (up) {
      ++digits_.back();
    }
  }

 private:
  bool negative_;
  std::string digits_;
  // With the point at 1, zero, which has no digits, is written as "0" with the exponent 0.
  int point_ = 1;
};

std::string Fraction(const std::string& digits) {
  return digits.empty() ? digits : FormatSettings().DecimalSeparator + digits;
}

std::string Grouped(std::string digits) {
  constexpr int kGroupSize = 3;
  const char separator = FormatSettings().ThousandSeparator;
  if (separator == '\0') return digits;
  // Works from the right, so the places still to come do not shift: "1234567", "1234,567",
  // "1,234,567".
  for (auto at = std::ssize(digits) - kGroupSize; at > 0; at -= kGroupSize) digits.insert(at, 1, separator);
  return digits;
}

std::string FixedText(const TDecimal& number, int decimals, bool grouped) {
  const int point = number.Point();
  const std::string whole = point > 0 ? number.Digits(0, point) : "0";
  return number.Sign() + (grouped ? Grouped(whole) : whole) + Fraction(number.Digits(point, point + decimals));
}

std::string ScientificText(const TDecimal& number, int digits, int exponent_width, const char* plus) {
  const int exponent = number.Point() - 1;
  // A width above the limit means no padding at all, rather than the limit.
  if (exponent_width > kMaxExponentWidth) exponent_width = 0;
  return number.Sign() + number.Digits(0, 1) + Fraction(number.Digits(1, digits)) + "E" + (exponent < 0 ? "-" : plus) +
         PadLeft(IntToStr(std::abs(exponent)), exponent_width, '0');
}

std::string GeneralText(const TDecimal& number, int precision, int exponent_width) {
  constexpr int kLeastFixedPoint = -4;  // 0.00001
  if (number.Point() > precision || number.Point() < kLeastFixedPoint) {
    return ScientificText(number, number.DigitCount(), exponent_width, "");
  }
  // The count is negative for whole numbers with trailing zeros: 1200 has the digits "12" and the
  // point 4. Digits() then returns an empty text, and no separator is written.
  return FixedText(number, number.DigitCount() - number.Point(), false);
}

/// Removes the leading characters of `text` that are among `set`, `most` at most, and returns them.
std::string Take(std::string_view& text, std::string_view set, std::size_t most = std::string_view::npos) {
  const std::string_view taken = text.substr(0, std::min(text.find_first_not_of(set), most));
  text.remove_prefix(taken.size());
  return std::string(taken);
}

}  // namespace

std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits) {
  using enum TFloatFormat;
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";

  precision = std::clamp(precision, 1, kMaxPrecision);
  TDecimal number(value, precision);
  const bool fixed = format == ffFixed || format == ffNumber;
  if (fixed && number.Point() <= precision) {
    const int decimals = std::clamp(digits, 0, kMaxDecimals);
    // The precision also limits the decimals: 1234.567 with precision 5 and two decimals is
    // "1234.60".
    number.RoundTo(std::min(precision, number.Point() + decimals));
    return FixedText(number, decimals, format == ffNumber);
  }
  number.RoundTo(precision);
  if (format == ffExponent) return ScientificText(number, precision, digits, "+");
  // For the fixed formats `digits` was a number of decimals, so it must not become the width of
  // the exponent.
  return GeneralText(number, precision, fixed ? 0 : digits);
}

std::optional<double> TryStrToFloat(std::string_view text) {
  return TryStrToFloat(text, FormatSettings().DecimalSeparator);
}

std::optional<double> TryStrToFloat(std::string_view text, char decimal_separator) {
  constexpr std::string_view kDigits = "0123456789";

  Take(text, " ");
  const std::string sign = Take(text, "+-", 1);
  const std::string whole = Take(text, kDigits);
  Take(text, {&decimal_separator, 1}, 1);
  const std::string fraction = Take(text, kDigits);
  std::optional<int> exponent = 0;
  if (!Take(text, "eE", 1).empty()) {
    const std::string exponent_sign = Take(text, "+-", 1);
    // An "E" without digits, or with an exponent beyond `int`, yields nothing here and fails the
    // whole text below.
    exponent = TryStrToInt(exponent_sign + Take(text, kDigits));
  }
  Take(text, " ");
  if (!text.empty() || !exponent || (whole.empty() && fraction.empty())) return std::nullopt;

  // Without a decimal point, the C library's own locale has no say.
  const std::string plain = sign + whole + fraction + "e" + IntToStr(std::int64_t{*exponent} - std::ssize(fraction));
  // "-12.5E3" arrives here as "-125e2". The exponent was computed in 64 bits, so subtracting the
  // decimals cannot overflow `int`.
  const double value = std::strtod(plain.c_str(), nullptr);
  // Too large a number, such as "1E400", comes back from strtod as infinity and is refused.
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

double StrToFloat(std::string_view text) {
  if (const auto value = TryStrToFloat(text)) return *value;
  throw EConvertError("'" + PrintableText(text) + "' is not a valid floating point value");
}

}  // namespace vux
