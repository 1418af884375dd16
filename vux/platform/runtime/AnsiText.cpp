#include <vux/platform/runtime/AnsiText.h>
#include <vux/platform/runtime/Text.h>
#include <vux/platform/runtime/Win32.h>

namespace vux {
namespace {

int Collate(std::string_view a, std::string_view b, DWORD flags) {
  // The system refuses the null pointer of an empty view.
  if (a.empty() || b.empty()) return a.compare(b);
  const int order = CompareStringA(LOCALE_USER_DEFAULT, flags, a.data(), static_cast<int>(a.size()), b.data(),
                                   static_cast<int>(b.size()));
  return order - CSTR_EQUAL;
}

}  // namespace

std::string AnsiUpperCase(std::string_view text) {
  std::string result(text);
  CharUpperBuffA(result.data(), static_cast<DWORD>(result.size()));
  return result;
}

std::string AnsiLowerCase(std::string_view text) {
  std::string result(text);
  CharLowerBuffA(result.data(), static_cast<DWORD>(result.size()));
  return result;
}

int AnsiCompareText(std::string_view a, std::string_view b) { return Collate(a, b, NORM_IGNORECASE); }

std::size_t FindLastDelimiter(std::string_view text, std::string_view delimiters) {
  std::size_t found = std::string_view::npos;
  for (std::size_t i = 0; i < text.size(); i += IsDBCSLeadByte(text[i]) ? 2 : 1) {
    if (delimiters.find(text[i]) != std::string_view::npos) found = i;
  }
  return found;
}

std::string AnsiQuotedStr(std::string_view text, char quote) {
  const std::string mark(1, quote);
  return mark + StringReplace(text, mark, mark + mark) + mark;
}

std::string StringReplace(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result += text;
}

std::string PadLeft(std::string text, int width, char fill) {
  if (std::ssize(text) < width) text.insert(0, width - text.size(), fill);
  return text;
}

bool SkipText(std::string_view& text, std::string_view prefix) {
  if (!StartsText(prefix, text)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

}  // namespace vux
