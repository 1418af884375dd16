#include <vux/platform/runtime/Exception.h>
#include <vux/platform/runtime/Text.h>
#include <vux/platform/runtime/Win32.h>

#include <array>

namespace vux {

[[gnu::noinline]] const void* CodeAddress() { return __builtin_return_address(0); }

namespace {

// A call that fails without saying why leaves the code at 0, whose system text would read "Success".
std::string OSErrorText(std::uint32_t error_code) {
  if (error_code == 0) return "A call to an OS function failed";
  return "System Error.  Code: " + std::to_string(error_code) + ".\r\n" + SysErrorMessage(error_code);
}

std::string OSErrorText(std::string_view function, std::uint32_t error_code) {
  if (error_code == 0) return std::string(function) + " failed, and the system gave no reason";
  return std::string(function) + " failed: " + OSErrorText(error_code);
}

}  // namespace

EOSError::EOSError(std::uint32_t error_code) : Exception(OSErrorText(error_code)) {}

EOSError::EOSError(std::string_view function, std::uint32_t error_code)
    : Exception(OSErrorText(function, error_code)) {}

std::string SysErrorMessage(std::uint32_t error_code) {
  std::array<char, 512> buffer{};
  const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error_code,
                                      0, buffer.data(), buffer.size(), nullptr);
  std::string text = TrimRight({buffer.data(), length});
  if (text.ends_with('.')) text.pop_back();
  return text;
}

void RaiseLastOSError(std::string_view function) {
  const DWORD error_code = GetLastError();
  throw EOSError(function, error_code);
}

void RaiseReadError() { throw EReadError("Stream read error"); }

std::string ListIndexErrorText(int index) { return "List index out of bounds (" + std::to_string(index) + ")"; }

void RaiseListIndexError(int index) { throw EListError(ListIndexErrorText(index)); }

}  // namespace vux
