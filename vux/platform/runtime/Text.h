#pragma once

#include <string>
#include <string_view>

// Text routines that know only ASCII and so give the same answer in every locale: for names, keys and keywords.

namespace vux {

constexpr char UpCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char LowCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsLetter(char c) { return UpCase(c) >= 'A' && UpCase(c) <= 'Z'; }

std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);

/// Negative, zero or positive as `a` sorts before, with or after `b`, without regard to case.
int CompareText(std::string_view a, std::string_view b);
inline bool SameText(std::string_view a, std::string_view b) { return a.size() == b.size() && CompareText(a, b) == 0; }
inline bool StartsText(std::string_view prefix, std::string_view text) {
  return SameText(prefix, text.substr(0, prefix.size()));
}

/// A space or a control character.
constexpr bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

/// These remove blanks and control characters.
std::string Trim(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);

/// True for a letter or underscore followed by letters, digits and underscores.
bool IsValidIdent(std::string_view text);

/// `text` with each control character spelled #n, as in the text form: for a message that quotes a name read from
/// outside, which a zero byte would otherwise cut short and other control bytes garble.
std::string PrintableText(std::string_view text);

}  // namespace vux
