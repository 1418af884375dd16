/*
 * Builds mail and web links and opens them. VUXMailTo and VUXJumpTo add a missing scheme and pass
 * the link to VUXOpenLink, which gives it to the assigned opener or else to the shell. Neither of
 * them reports whether the opening succeeded.
 */
#include <vux/core/routines/VUXShell.h>
#include <vux/platform/runtime/CodePage.h>
#include <vux/platform/runtime/Text.h>
#include <vux/platform/runtime/Win32.h>

#include <shellapi.h>

namespace vux {
namespace {

constexpr char kMailScheme[] = "mailto:";
constexpr char kWebScheme[] = "http://";
constexpr char kSecureWebScheme[] = "https://";

/// Escapes everything that could mean something in a link. Mail programs read the escapes as UTF-8.
std::string PercentEncode(std::string_view text) {
  constexpr std::string_view kUnreservedMarks = "-._~";
  constexpr std::string_view kHexDigits = "0123456789ABCDEF";
  std::string encoded;
  // Escapes are made from the UTF-8 bytes, so one character may need several of them.
  for (const char c : WideToUtf8(AnsiToWide(text))) {
    if (IsLetter(c) || IsDigit(c) || kUnreservedMarks.find(c) != std::string_view::npos) {
      encoded += c;
    } else {
      // A plain char may be negative, which would make the digit indexes wrong. A space is byte 32
      // and becomes %20, from 32 / 16 = 2 and 32 % 16 = 0.
      const auto byte = static_cast<unsigned char>(c);
      encoded += {'%', kHexDigits[byte / 16], kHexDigits[byte % 16]};
    }
  }
  return encoded;
}

}  // namespace

bool VUXOpenLink(const std::string& link, HWND owner) {
  if (VUXLinkOpener()) {
    VUXLinkOpener()(link);
    // An assigned opener counts as success, whatever it does with the link.
    return true;
  }
  // ShellExecute returns a number rather than a real handle; values up to 32 are error codes.
  constexpr INT_PTR kHighestError = 32;
  const HINSTANCE result = ShellExecuteA(owner, nullptr, link.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  return reinterpret_cast<INT_PTR>(result) > kHighestError;
}

void VUXMailTo(std::string_view address, std::string_view subject) {
  std::string link = StartsText(kMailScheme, address) ? "" : kMailScheme;
  link += address;
  if (!subject.empty()) link += "?subject=" + PercentEncode(subject);
  VUXOpenLink(link);
}

void VUXJumpTo(std::string_view url, bool as_is) {
  const bool is_complete = as_is || StartsText(kWebScheme, url) || StartsText(kSecureWebScheme, url);
  VUXOpenLink(std::string(is_complete ? "" : kWebScheme).append(url));
}

TEvent<void(const std::string& link)>& VUXLinkOpener() {
  // Created at the first call, so it is ready even for code that runs during static
  // initialisation.
  static TEvent<void(const std::string& link)> opener;
  return opener;
}

}  // namespace vux
