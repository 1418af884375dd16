#include <vux/platform/runtime/AnsiText.h>
#include <vux/platform/runtime/Conversions.h>
#include <vux/platform/runtime/Exception.h>
#include <vux/platform/runtime/Format.h>
#include <vux/platform/runtime/Text.h>

#include <algorithm>

namespace vux {
namespace {

struct TPlaceholder {
  bool left_aligned = false;
  bool zero_filled = false;
  int width = 0;
  std::optional<int> precision;
  char type = '\0';
};

int TakeNumber(std::string_view& text) {
  constexpr int kLargest = 0xFFFF;
  int number = 0;
  for (; !text.empty() && IsDigit(text.front()); text.remove_prefix(1)) {
    number = std::min(number * 10 + (text.front() - '0'), kLargest);
  }
  return number;
}

/// Reads what follows a percent sign.
TPlaceholder TakePlaceholder(std::string_view& text) {
  TPlaceholder placeholder;
  placeholder.left_aligned = SkipText(text, "-");
  placeholder.zero_filled = SkipText(text, "0") && !placeholder.left_aligned;
  placeholder.width = TakeNumber(text);
  if (SkipText(text, ".")) placeholder.precision = TakeNumber(text);
  if (!text.empty()) {
    placeholder.type = LowCase(text.front());
    text.remove_prefix(1);
  }
  return placeholder;
}

// Each of these returns nothing when the placeholder is for another kind of argument.

std::optional<std::string> Convert(const TPlaceholder& placeholder, double number) {
  using enum TFloatFormat;
  constexpr int kDefaultDecimals = 2;
  constexpr int kExponentWidth = 3;
  const int decimals = placeholder.precision.value_or(kDefaultDecimals);
  const int significant = placeholder.precision.value_or(kFloatPrecision);
  if (placeholder.type == 'f') return FloatToStrF(number, ffFixed, kFloatPrecision, decimals);
  if (placeholder.type == 'n') return FloatToStrF(number, ffNumber, kFloatPrecision, decimals);
  if (placeholder.type == 'g') return FloatToStrF(number, ffGeneral, significant, 0);
  if (placeholder.type == 'e') return FloatToStrF(number, ffExponent, significant, kExponentWidth);
  return std::nullopt;
}

std::optional<std::string> Convert(const TPlaceholder& placeholder, const TFormatArg::TInteger& integer) {
  const int digits = placeholder.precision.value_or(0);
  if (placeholder.type == 'x') return IntToHex(integer.bits, digits);
  if (placeholder.type == 'u') return PadLeft(std::to_string(integer.bits), digits, '0');
  if (placeholder.type == 'd') {
    return (integer.negative ? "-" : "") + PadLeft(std::to_string(integer.magnitude), digits, '0');
  }
  const auto magnitude = static_cast<double>(integer.magnitude);
  return Convert(placeholder, integer.negative ? -magnitude : magnitude);
}

std::optional<std::string> Convert(const TPlaceholder& placeholder, std::string_view text) {
  if (placeholder.type != 's') return std::nullopt;
  return std::string(placeholder.precision ? text.substr(0, *placeholder.precision) : text);
}

std::optional<std::string> Convert(const TPlaceholder& placeholder, char character) {
  return Convert(placeholder, std::string_view(&character, 1));
}

std::optional<std::string> Convert(const TPlaceholder& placeholder, const void* pointer) {
  if (placeholder.type != 'p') return std::nullopt;
  return IntToHex(reinterpret_cast<std::uintptr_t>(pointer), 2 * sizeof pointer);
}

std::string Aligned(std::string text, const TPlaceholder& placeholder) {
  const std::size_t gap = std::max<std::ptrdiff_t>(placeholder.width - std::ssize(text), 0);
  if (placeholder.left_aligned) return text.append(gap, ' ');
  if (placeholder.zero_filled) return text.insert(text.starts_with('-') ? 1 : 0, gap, '0');
  return text.insert(0, gap, ' ');
}

}  // namespace

std::string FormatList(std::string_view pattern, std::initializer_list<TFormatArg> arguments) {
  std::string result;
  std::string_view rest = pattern;
  const TFormatArg* argument = arguments.begin();
  for (std::size_t mark; (mark = rest.find('%')) != std::string_view::npos;) {
    result += rest.substr(0, mark);
    rest.remove_prefix(mark + 1);
    if (SkipText(rest, "%")) {
      result += '%';
      continue;
    }
    if (argument == arguments.end()) throw EConvertError("No argument for format '" + std::string(pattern) + "'");
    const TPlaceholder placeholder = TakePlaceholder(rest);
    const auto text = std::visit([&](const auto& value) { return Convert(placeholder, value); }, argument++->value);
    if (!text) throw EConvertError("Format '" + std::string(pattern) + "' invalid or incompatible with argument");
    result += Aligned(*text, placeholder);
  }
  return result += rest;
}

}  // namespace vux
