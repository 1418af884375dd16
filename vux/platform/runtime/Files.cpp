/*
 * Wraps the ANSI calls of the Windows API for files, folders, paths and disk space, and turns
 * their failure into false, an empty optional, an empty string or -1. The tests for files and
 * folders go through Attributes; FileExists is FileSize with the number thrown away. The calls
 * that return a path share QueryPath.
 */
#include <vux/platform/runtime/FileNames.h>
#include <vux/platform/runtime/Files.h>
#include <vux/platform/runtime/Win32.h>

namespace vux {
namespace {

std::optional<WIN32_FILE_ATTRIBUTE_DATA> Attributes(std::string_view name) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExA(std::string(name).c_str(), GetFileExInfoStandard, &data)) return std::nullopt;
  return data;
}

bool IsFolder(const WIN32_FILE_ATTRIBUTE_DATA& data) { return (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0; }

/// Calls `fill(buffer, size)` with ever larger buffers until the length that it returns fits.
template <class Fill>
std::string QueryPath(Fill fill) {
  for (DWORD size = MAX_PATH;; size *= 2) {
    std::string path(size, '\0');
    const DWORD length = fill(path.data(), size);
    // On success the three calls used here return the length without the final null, which is
    // below size; a short buffer gives size or more. A path of 300 characters thus takes a second
    // round with 520. A failed call returns 0, hence an empty string.
    if (length < size) return path.erase(length);
  }
}

struct TDiskSpace {
  std::int64_t size = -1;
  std::int64_t free = -1;
};

TDiskSpace DiskSpace(int drive) {
  if (drive < 0 || drive > 'Z' - 'A' + 1) return {};
  // Drive 3 gives "C:\". For drive 0 the array holds no letter, but then null is passed, which
  // means the current drive.
  const char root[] = {static_cast<char>('A' + drive - 1), ':', '\\', '\0'};
  ULARGE_INTEGER free;
  ULARGE_INTEGER size;
  if (!GetDiskFreeSpaceExA(drive == 0 ? nullptr : root, &free, &size, nullptr)) return {};
  return {static_cast<std::int64_t>(size.QuadPart), static_cast<std::int64_t>(free.QuadPart)};
}

}  // namespace

bool FileExists(std::string_view file_name) { return FileSize(file_name).has_value(); }

bool DirectoryExists(std::string_view path) {
  const auto data = Attributes(path);
  return data && IsFolder(*data);
}

std::optional<std::int64_t> FileSize(std::string_view file_name) {
  const auto data = Attributes(file_name);
  if (!data || IsFolder(*data)) return std::nullopt;
  // Widened before the shift: high 1 and low 5 make 4294967301.
  return std::int64_t{data->nFileSizeHigh} << 32 | data->nFileSizeLow;
}

bool DeleteFile(std::string_view file_name) { return DeleteFileA(std::string(file_name).c_str()); }

bool RenameFile(std::string_view old_name, std::string_view new_name) {
  return MoveFileA(std::string(old_name).c_str(), std::string(new_name).c_str());
}

bool ForceDirectories(std::string_view path) {
  if (DirectoryExists(path)) return true;
  const std::string folder = ExcludeTrailingBackslash(path);
  const std::string parent = ExtractFileDir(folder);
  // Parents come first because CreateDirectoryA makes one level only. Asking for a strictly
  // shorter parent ends the recursion at a root.
  if (!parent.empty() && parent.size() < folder.size() && !ForceDirectories(parent)) return false;
  return CreateDirectoryA(folder.c_str(), nullptr);
}

std::string GetCurrentDir() {
  return QueryPath([](char* buffer, DWORD size) { return GetCurrentDirectoryA(size, buffer); });
}

std::string ExpandFileName(std::string_view file_name) {
  const std::string name(file_name);
  return QueryPath([&](char* buffer, DWORD size) { return GetFullPathNameA(name.c_str(), size, buffer, nullptr); });
}

std::string ProgramFileName() {
  return QueryPath([](char* buffer, DWORD size) { return GetModuleFileNameA(nullptr, buffer, size); });
}

std::int64_t DiskSize(int drive) { return DiskSpace(drive).size; }

std::int64_t DiskFree(int drive) { return DiskSpace(drive).free; }

}  // namespace vux
