#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers to text and back. Floating-point texts use the separators of FormatSettings().

namespace vux {

std::string IntToStr(std::int64_t value);

/// Upper-case digits, at least `digits` of them. A negative `int` shows as 32 bits.
std::string IntToHex(std::uint64_t value, int digits);
template <class Integer>
requires(sizeof(Integer) <= sizeof(std::uint32_t)) std::string IntToHex(Integer value, int digits) {
  return IntToHex(std::uint64_t{static_cast<std::uint32_t>(value)}, digits);
}

/// An integer is optional blanks, an optional sign, and decimal digits or "$" or "0x" with hexadecimal ones. The
/// hexadecimal form is a bit pattern: "$FFFFFFFF" is -1.
std::optional<int> TryStrToInt(std::string_view text);
std::optional<std::int64_t> TryStrToInt64(std::string_view text);

/// These throw EConvertError.
int StrToInt(std::string_view text);
std::int64_t StrToInt64(std::string_view text);

inline int StrToIntDef(std::string_view text, int fallback) { return TryStrToInt(text).value_or(fallback); }

enum class TFloatFormat {
  ffGeneral,   ///< The shortest of "-12.5" and "1.25E20"; `digits` is the least width of the exponent.
  ffExponent,  ///< "-1.250E+01"; `digits` is the least width of the exponent.
  ffFixed,     ///< "-1250.00"; `digits` is the number of decimals.
  ffNumber,    ///< "-1,250.00"; `digits` is the number of decimals.
};

/// The significant digits that survive the way from text to `double` and back.
inline constexpr int kFloatPrecision = 15;

/// Writes `precision` significant digits; a decimal half rounds away from zero. A value with more digits before the
/// point than that is written in the general format. The special values are "NAN", "INF" and "-INF".
std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits);
inline std::string FloatToStr(double value) { return FloatToStrF(value, TFloatFormat::ffGeneral, kFloatPrecision, 0); }

/// A float is an optional sign, digits with an optional decimal separator, and an optional exponent, between blanks.
/// The separator is that of the locale variables unless one is given.
std::optional<double> TryStrToFloat(std::string_view text);
std::optional<double> TryStrToFloat(std::string_view text, char decimal_separator);
/// Throws EConvertError.
double StrToFloat(std::string_view text);

}  // namespace vux
