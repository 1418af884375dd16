#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace vux {

/// One argument of Format, reduced to its kind.
struct TFormatArg {
  struct TInteger {
    std::uint64_t bits;  ///< As wide as the argument was, but 32 bits at least.
    std::uint64_t magnitude;
    bool negative;
  };

  template <std::integral T>
  TFormatArg(T integer) {
    const auto promoted = +integer;
    const bool negative = promoted != 0 && !(promoted > 0);
    const auto extended = static_cast<std::uint64_t>(promoted);
    value = TInteger{std::make_unsigned_t<decltype(+integer)>(promoted), negative ? 0 - extended : extended, negative};
  }
  TFormatArg(double number) : value(number) {}
  TFormatArg(char character) : value(character) {}
  TFormatArg(std::string_view text) : value(text) {}
  TFormatArg(const std::string& text) : value(std::string_view(text)) {}
  TFormatArg(const char* text) : value(std::string_view(text != nullptr ? text : "")) {}
  TFormatArg(const void* pointer) : value(pointer) {}

  std::variant<TInteger, double, char, std::string_view, const void*> value;
};

std::string FormatList(std::string_view pattern, std::initializer_list<TFormatArg> arguments);

/// Replaces each `%[-][0][width][.precision]type` of the pattern by the next argument, and "%%" by "%".
///
///   d u x    an integer in decimal, unsigned and upper-case hexadecimal form, with at least `precision` digits
///   f n      a number with `precision` decimals (2 if not given), without and with thousands separators
///   g e      a number with `precision` significant digits, in general and in scientific form
///   s        a text or a character, cut to `precision` characters
///   p        a pointer
///
/// Throws EConvertError when a placeholder is malformed, has no argument or has one of another kind.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
  return FormatList(pattern, {TFormatArg(arguments)...});
}

}  // namespace vux
