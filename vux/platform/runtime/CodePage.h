#pragma once

#include <string>
#include <string_view>

// Between the library's text, which is in the ANSI code page, and Unicode.

namespace vux {

std::wstring AnsiToWide(std::string_view text);
/// Bytes that are no UTF-8 become U+FFFD.
std::wstring Utf8ToWide(std::string_view text);
bool IsValidUtf8(std::string_view text);
std::string WideToUtf8(std::wstring_view text);

/// A character that the code page lacks becomes a similar one or a question mark.
std::string WideToAnsi(std::wstring_view text);

}  // namespace vux
