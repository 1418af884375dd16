/*
 * Converts integers to text and back. The Try functions return nothing for a bad text and the
 * StrTo functions throw, but both go through ParseInteger, which reads the digits as an unsigned
 * magnitude and applies the sign last.
 */
#include <vux/platform/runtime/AnsiText.h>
#include <vux/platform/runtime/Conversions.h>
#include <vux/platform/runtime/Exception.h>
#include <vux/platform/runtime/Text.h>

#include <algorithm>
#include <charconv>
#include <limits>

namespace vux {
namespace {

template <class Integer>
std::optional<Integer> ParseInteger(std::string_view text) {
  using Unsigned = std::make_unsigned_t<Integer>;

  // For a text that is empty or all blanks the search gives npos; the minimum keeps the removal
  // within the text.
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  const bool negative = SkipText(text, "-");
  if (!negative) SkipText(text, "+");
  const bool hexadecimal = SkipText(text, "$") || SkipText(text, "0x");

  Unsigned magnitude = 0;
  const char* const end = text.data() + text.size();
  const auto parsed = std::from_chars(text.data(), end, magnitude, hexadecimal ? 16 : 10);
  // No digits and overflow show in `ec`, leftover characters in `ptr`: "12 " fails, as trailing
  // blanks are not skipped.
  if (parsed.ec != std::errc{} || parsed.ptr != end) return std::nullopt;

  // For `int` the limit is 2147483647, or one more after a minus, so that "-2147483648" is
  // accepted.
  const Unsigned limit = Unsigned{std::numeric_limits<Integer>::max()} + (negative ? 1 : 0);
  if (!hexadecimal && magnitude > limit) return std::nullopt;
  // Negating the unsigned value wraps around, which reaches the least integer without signed
  // overflow.
  return static_cast<Integer>(negative ? 0 - magnitude : magnitude);
}

template <class Integer>
Integer RequireInteger(std::string_view text) {
  if (const auto value = ParseInteger<Integer>(text)) return *value;
  throw EConvertError("'" + PrintableText(text) + "' is not a valid integer value");
}

}  // namespace

std::string IntToStr(std::int64_t value) { return std::to_string(value); }

std::string IntToHex(std::uint64_t value, int digits) {
  // Two hexadecimal digits for a byte, with no room for a terminator; the text ends at `end`.
  char buffer[2 * sizeof value];
  const char* const end = std::to_chars(std::begin(buffer), std::end(buffer), value, 16).ptr;
  return PadLeft(UpperCase({buffer, end}), digits, '0');
}

std::optional<int> TryStrToInt(std::string_view text) { return ParseInteger<int>(text); }

std::optional<std::int64_t> TryStrToInt64(std::string_view text) { return ParseInteger<std::int64_t>(text); }

int StrToInt(std::string_view text) { return RequireInteger<int>(text); }

std::int64_t StrToInt64(std::string_view text) { return RequireInteger<std::int64_t>(text); }

}  // namespace vux
