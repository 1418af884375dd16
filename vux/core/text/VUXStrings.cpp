/*
 * Pads, trims, searches and edits 8-bit strings, handing back a new value and leaving the argument
 * as it was. The padding routines all come down to Padding, which has VUXFillString make the fill,
 * and VUXSlashAdd builds on VUXSlashRemove.
 */
#include <vux/core/text/VUXStrings.h>
#include <vux/platform/runtime/Text.h>
#include <vux/platform/runtime/Win32.h>

#include <algorithm>

namespace vux {
namespace {

// A negative length is raised to 0 before the subtraction, which could otherwise overflow. The
// difference may still be negative, and VUXFillString then gives no fill: "abc" padded to 2 asks
// for 2 - 3 = -1 characters.
std::string Padding(std::string_view text, int length, char fill) {
  return VUXFillString(std::max(length, 0) - static_cast<int>(text.size()), fill);
}

}  // namespace

std::string VUXFillString(int count, char fill) { return std::string(std::max(count, 0), fill); }

std::string VUXSpace(int count) { return VUXFillString(count, ' '); }

std::string VUXAddCharL(std::string_view text, int length, char fill) {
  return Padding(text, length, fill).append(text);
}

std::string VUXAddCharR(std::string_view text, int length, char fill) {
  return std::string(text) + Padding(text, length, fill);
}

std::string VUXAddSpaceL(std::string_view text, int length) { return VUXAddCharL(text, length, ' '); }

std::string VUXAddSpaceR(std::string_view text, int length) { return VUXAddCharR(text, length, ' '); }

std::string VUXAddZeroL(std::string_view text, int length) { return VUXAddCharL(text, length, '0'); }

std::string VUXAddZeroR(std::string_view text, int length) { return VUXAddCharR(text, length, '0'); }

// A text of no characters is empty too, since the search finds nothing in it either.
bool VUXEmpty(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

std::string VUXTrimL(std::string_view text) { return TrimLeft(text); }

std::string VUXTrimR(std::string_view text) { return TrimRight(text); }

std::string VUXTrim(std::string_view text) { return Trim(text); }

int VUXCount(std::string_view text, char wanted) { return static_cast<int>(std::ranges::count(text, wanted)); }

// The last backslash of "C:\a\b" has index 4, so the result is 5.
int VUXBackPos(char wanted, std::string_view text) {
  const std::size_t index = text.rfind(wanted);
  return index == std::string_view::npos ? 0 : static_cast<int>(index) + 1;
}

int VUXScanToNumber(std::string_view text) {
  for (std::size_t index = 0; index < text.size(); ++index) {
    if (IsDigit(text[index])) return static_cast<int>(index) + 1;
    // Together with the loop's own step this passes over both bytes. A lead byte at the very end
    // takes the index beyond the size, which still ends the loop.
    if (IsDBCSLeadByte(static_cast<BYTE>(text[index]))) ++index;
  }
  return 0;
}

std::string VUXReplaceChar(std::string_view text, char old_char, char new_char) {
  std::string result(text);
  std::ranges::replace(result, old_char, new_char);
  return result;
}

// Removing first keeps a closing backslash from being doubled: "C:\a" and "C:\a\" both give
// "C:\a\".
std::string VUXSlashAdd(std::string_view path) { return VUXSlashRemove(path) + '\\'; }

std::string VUXSlashRemove(std::string_view path) {
  if (path.ends_with('\\')) path.remove_suffix(1);
  return std::string(path);
}

}  // namespace vux
