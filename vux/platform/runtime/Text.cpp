#include <vux/platform/runtime/Text.h>

#include <algorithm>

namespace vux {
namespace {

std::string Mapped(std::string_view text, char (*map)(char)) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), map);
  return result;
}

}  // namespace

std::string UpperCase(std::string_view text) { return Mapped(text, UpCase); }

std::string LowerCase(std::string_view text) { return Mapped(text, LowCase); }

int CompareText(std::string_view a, std::string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    const int difference = static_cast<unsigned char>(UpCase(a[i])) - static_cast<unsigned char>(UpCase(b[i]));
    if (difference != 0) return difference;
  }
  return static_cast<int>(a.size()) - static_cast<int>(b.size());
}

std::string Trim(std::string_view text) { return TrimLeft(TrimRight(text)); }

std::string TrimLeft(std::string_view text) { return {std::ranges::find_if_not(text, IsBlank), text.end()}; }

std::string TrimRight(std::string_view text) {
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

bool IsValidIdent(std::string_view text) {
  const auto is_ident_char = [](char c) { return IsLetter(c) || IsDigit(c) || c == '_'; };
  return !text.empty() && !IsDigit(text.front()) && std::ranges::all_of(text, is_ident_char);
}

std::string PrintableText(std::string_view text) {
  constexpr unsigned char kDelete = 0x7F;
  std::string printable;
  printable.reserve(text.size());
  for (const char c : text) {
    const auto code = static_cast<unsigned char>(c);
    if (code < ' ' || code == kDelete) {
      printable.append("#").append(std::to_string(code));
    } else {
      printable += c;
    }
  }
  return printable;
}

}  // namespace vux
