#pragma once

// Small routines on 8-bit text. Positions count from 1, and 0 means "not found".

#include <string>
#include <string_view>

namespace vux {

/// `count` copies of `fill`; empty when `count` is not positive.
std::string VUXFillString(int count, char fill);
std::string VUXSpace(int count);

// Padding to `length` on the left or on the right. A text that is already long enough stays whole.
std::string VUXAddCharL(std::string_view text, int length, char fill);
std::string VUXAddCharR(std::string_view text, int length, char fill);
std::string VUXAddSpaceL(std::string_view text, int length);
std::string VUXAddSpaceR(std::string_view text, int length);
std::string VUXAddZeroL(std::string_view text, int length);
std::string VUXAddZeroR(std::string_view text, int length);

/// Whether `text` holds nothing but blanks. Tabs and other control characters count as content.
bool VUXEmpty(std::string_view text);

// Trimming removes blanks and control characters.
std::string VUXTrimL(std::string_view text);
std::string VUXTrimR(std::string_view text);
std::string VUXTrim(std::string_view text);

/// How often `wanted` occurs in `text`.
int VUXCount(std::string_view text, char wanted);

/// The position of the last `wanted` in `text`.
int VUXBackPos(char wanted, std::string_view text);

/// The position of the first decimal digit. The second byte of a double-byte character is never taken for one.
int VUXScanToNumber(std::string_view text);

std::string VUXReplaceChar(std::string_view text, char old_char, char new_char);

/// `path` ending in a backslash; an empty path becomes a lone backslash.
std::string VUXSlashAdd(std::string_view path);

/// `path` without one trailing backslash, also when that is a drive's root.
std::string VUXSlashRemove(std::string_view path);

}  // namespace vux
