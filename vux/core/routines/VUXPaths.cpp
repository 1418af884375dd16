/*
 * Finds the folders of Windows, the system and the program, derives names from the program's file
 * name, and shortens paths for display. VUXCreatePathPrefix picks a folder through PrefixFolder
 * and then settles the trailing backslash, since the folders come with and without one.
 * VUXShrunkFileName applies ElideOuterFolder again and again until the text fits or only the name
 * is left.
 */
#include <vux/core/routines/VUXPaths.h>
#include <vux/core/text/VUXStrings.h>
#include <vux/platform/runtime/FileNames.h>
#include <vux/platform/runtime/Files.h>
#include <vux/platform/runtime/Win32.h>

namespace vux {
namespace {

constexpr std::string_view kElidedFolders = "...\\";

std::string QueryDirectory(decltype(&GetWindowsDirectoryA) query) {
  char path[MAX_PATH];
  const UINT length = query(path, MAX_PATH);
  // The system returns the length without the terminator, or the size it needs if the buffer is
  // too small. The latter is at least MAX_PATH and gives an empty text.
  return length < MAX_PATH ? VUXSlashRemove({path, length}) : std::string();
}

std::string PrefixFolder(TVUXPathPrefix prefix) {
  if (prefix == TVUXPathPrefix::ppWindows) return VUXWindowsDirectory();
  if (prefix == TVUXPathPrefix::ppSystem) return VUXSystemDirectory();
  return VUXAppPath();
}

/// `folders` with the outermost one that is still named replaced by an ellipsis.
std::string ElideOuterFolder(std::string_view folders) {
  if (folders == "\\") return {};
  std::string result = folders.starts_with('\\') ? "\\" : "";
  folders.remove_prefix(result.size());
  // An ellipsis from an earlier round is taken off and put back below, so that there is never more
  // than one: "\docs\work\" becomes "\...\work\" and then "\...\".
  if (folders.starts_with(kElidedFolders)) folders.remove_prefix(kElidedFolders.size());

  const std::size_t end = folders.find('\\');
  // With no named folder left, only a leading backslash, if there was one, is returned.
  if (end != std::string_view::npos) result.append(kElidedFolders).append(folders.substr(end + 1));
  return result;
}

}  // namespace

std::string VUXAppPath() { return ExtractFilePath(ProgramFileName()); }

std::string VUXAppIniName() { return "SOFTWARE\\" + VUXExtractFileName(ProgramFileName()); }

std::string VUXExtractFileName(std::string_view file_name) { return ChangeFileExt(ExtractFileName(file_name), ""); }

std::string VUXWindowsDirectory() { return QueryDirectory(&GetWindowsDirectoryA); }

std::string VUXSystemDirectory() { return QueryDirectory(&GetSystemDirectoryA); }

std::string VUXCreatePathPrefix(TVUXPathPrefix prefix, bool with_slash) {
  if (prefix == TVUXPathPrefix::ppFixed) return {};
  const std::string folder = PrefixFolder(prefix);
  return with_slash ? VUXSlashAdd(folder) : VUXSlashRemove(folder);
}

std::string VUXShrunkFileName(std::string_view file_name, int max_length) {
  const std::string name = ExtractFileName(file_name);
  const std::string path = ExtractFilePath(file_name);
  std::string drive = path.size() >= 2 && path[1] == ':' ? path.substr(0, 2) : "";
  std::string folders = path.substr(drive.size());

  // For "C:\docs\work\a.txt" and a limit of 12, two rounds give "C:\...\a.txt", which has exactly
  // 12 characters. A limit of 11 also costs the drive and leaves "...\a.txt". Each round shortens
  // or simplifies the path, and the second condition ends the loop once only the name remains.
  while (std::ssize(drive) + std::ssize(folders) + std::ssize(name) > max_length && !(drive + folders).empty()) {
    if (folders == "\\...\\") {
      drive.clear();
      folders = kElidedFolders;
    } else if (!folders.empty()) {
      folders = ElideOuterFolder(folders);
    } else {
      drive.clear();
    }
  }
  return drive + folders + name;
}

}  // namespace vux
