/*
 * Converts between UTF-16 and a Windows code page through one helper for each direction, with the
 * code page as an argument. Each helper calls the system twice: without a buffer to learn the
 * length, then to fill a string of that size.
 */
#include <vux/platform/runtime/CodePage.h>

#include <vux/platform/runtime/Win32.h>

namespace vux {

namespace {

std::wstring ToWide(UINT code_page, std::string_view text) {
  const auto convert = [&](wchar_t* buffer, int size) {
    return MultiByteToWideChar(code_page, 0, text.data(), static_cast<int>(text.size()), buffer, size);
  };
  // The text's length is passed, so no terminator is needed or counted. A result of 0, as for
  // empty text, gives an empty string.
  std::wstring wide(convert(nullptr, 0), L'\0');
  convert(wide.data(), static_cast<int>(wide.size()));
  return wide;
}

std::string FromWide(UINT code_page, std::wstring_view text) {
  const auto convert = [&](char* buffer, int size) {
    // For UTF-8 the last two arguments have to be null, or the call fails.
    return WideCharToMultiByte(code_page, 0, text.data(), static_cast<int>(text.size()), buffer, size, nullptr,
                               nullptr);
  };
  std::string narrow(convert(nullptr, 0), '\0');
  convert(narrow.data(), static_cast<int>(narrow.size()));
  return narrow;
}

}  // namespace

std::wstring AnsiToWide(std::string_view text) { return ToWide(CP_ACP, text); }

std::wstring Utf8ToWide(std::string_view text) { return ToWide(CP_UTF8, text); }

bool IsValidUtf8(std::string_view text) {
  const int size = static_cast<int>(text.size());
  // Empty text is tested apart because the system reports a length of zero as a failure.
  return text.empty() || MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0) > 0;
}

std::string WideToAnsi(std::wstring_view text) { return FromWide(CP_ACP, text); }

std::string WideToUtf8(std::wstring_view text) { return FromWide(CP_UTF8, text); }

}  // namespace vux
