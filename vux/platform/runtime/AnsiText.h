#pragma once

#include <string>
#include <string_view>

// Routines for text that the user reads and types: those named Ansi... know the letters and the order of the user's
// locale.

namespace vux {

std::string AnsiUpperCase(std::string_view text);
std::string AnsiLowerCase(std::string_view text);

/// Negative, zero or positive as `a` sorts before, with or after `b`, without regard to case.
int AnsiCompareText(std::string_view a, std::string_view b);
inline bool AnsiSameText(std::string_view a, std::string_view b) { return AnsiCompareText(a, b) == 0; }

/// The offset of the last character that is among `delimiters`, or `npos`. The second byte of a double-byte
/// character is never taken for one.
std::size_t FindLastDelimiter(std::string_view text, std::string_view delimiters);

/// Puts `text` between two quotes and doubles those inside it.
std::string AnsiQuotedStr(std::string_view text, char quote);

/// Replaces every occurrence of `from`, compared exactly. An empty `from` occurs nowhere.
std::string StringReplace(std::string_view text, std::string_view from, std::string_view to);

/// Fills `text` up to `width` characters.
std::string PadLeft(std::string text, int width, char fill);

/// When `text` starts with `prefix` in any ASCII case, moves past it and returns true.
bool SkipText(std::string_view& text, std::string_view prefix);

}  // namespace vux
