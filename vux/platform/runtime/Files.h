#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Questions to the file system and changes to it. Those that return a `bool` tell whether they succeeded.

namespace vux {

/// False for a folder.
bool FileExists(std::string_view file_name);
bool DirectoryExists(std::string_view path);

/// In bytes; nothing when there is no such file.
std::optional<std::int64_t> FileSize(std::string_view file_name);

bool DeleteFile(std::string_view file_name);
/// Fails when the new name is taken.
bool RenameFile(std::string_view old_name, std::string_view new_name);

/// Makes the folder and those above it that are missing. True when it exists afterwards.
bool ForceDirectories(std::string_view path);

std::string GetCurrentDir();

/// The full form of a name that may be relative to the current folder.
std::string ExpandFileName(std::string_view file_name);

/// The full name of the running program.
std::string ProgramFileName();

/// In bytes, or -1 for a drive that is not ready. Drive 0 is the current one, 1 is A, 2 is B and so on.
std::int64_t DiskSize(int drive);
std::int64_t DiskFree(int drive);

}  // namespace vux
