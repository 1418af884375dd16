#pragma once

#include <string>
#include <string_view>

// Taking file names apart and putting them together. Nothing here looks at a disk. The examples are for
// "C:\Data\Notes.txt".

namespace vux {

/// "C:\Data\"
std::string ExtractFilePath(std::string_view file_name);
/// "C:\Data"; a root keeps its backslash.
std::string ExtractFileDir(std::string_view file_name);
/// "C:", or "\\server\share" of a network name; empty when the name has neither.
std::string ExtractFileDrive(std::string_view file_name);
/// "Notes.txt"
std::string ExtractFileName(std::string_view file_name);
/// ".txt"
std::string ExtractFileExt(std::string_view file_name);

/// Replaces or adds the extension. The new one includes its dot, or is empty.
std::string ChangeFileExt(std::string_view file_name, std::string_view extension);

std::string IncludeTrailingBackslash(std::string_view path);
std::string ExcludeTrailingBackslash(std::string_view path);

}  // namespace vux
