#pragma once

// Numbers to text and back in the bases 2 to 36, whose digits are 0 to 9 and A to Z. No text has an exponent. A base
// outside that range raises EConvertError, and so does writing what is not a finite number.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vux {

using TVUXNumberBase = int;
inline constexpr TVUXNumberBase kLowestNumberBase = 2;
inline constexpr TVUXNumberBase kHighestNumberBase = 36;
inline constexpr TVUXNumberBase kDecimalBase = 10;

bool VUXIsDigitOfBase(char c, TVUXNumberBase base);

double VUXIntPower(double x, int n);

/// A bad decimal text raises EConvertError. In the other bases whatever is no digit counts 0, lower-case letters
/// too, and the value wraps at 64 bits.
std::int64_t VUXGetDecimalValue(TVUXNumberBase base, std::string_view text);

/// The same with a fraction. A missing part counts 0, and a number too large for `double` is infinite.
std::optional<double> VUXTryDecimalFloatValue(TVUXNumberBase base, std::string_view text);
/// Raises EConvertError unless the text is a finite number.
double VUXGetDecimalFloatValue(TVUXNumberBase base, std::string_view text);

std::string VUXGetBaseString(TVUXNumberBase base, std::int64_t value);
/// Without the fraction, however large the value.
std::string VUXGetWholeString(TVUXNumberBase base, double value);
/// With as much of the fraction as a `double` holds: 15 significant digits in base 10.
std::string VUXGetFloatString(TVUXNumberBase base, double value);
/// In base 10, rounded to so many decimals, and with thousands separators if `grouped`.
std::string VUXGetFixedString(double value, int decimals, bool grouped);

/// Puts `separator` between groups of digits, counted from the right. None if it or the size is 0.
std::string VUXGroupDigits(std::string digits, char separator, int group_size);
/// Removes the thousands separators.
std::string VUXClearTS(std::string_view text);

}  // namespace vux
