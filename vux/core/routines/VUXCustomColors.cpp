/*
 * Moves a list of Name=Value lines between a TStrings and one section of an ini file. The two
 * routines that take a TCustomIniFile do the transfer and do nothing when it is null. The
 * file-name pair opens a TIniFile around them, and the IDE pair supplies a fixed file and section
 * in the user's profile.
 */
#include <vux/core/routines/VUXCustomColors.h>
#include <vux/platform/runtime/Files.h>
#include <vux/platform/runtime/IniFile.h>
#include <vux/platform/runtime/Strings.h>
#include <vux/platform/runtime/Win32.h>

#include <shlobj.h>

namespace vux {
namespace {

constexpr char kEnvironmentFile[] = "DELPHI32.INI";
constexpr char SCustomColors[] = "Custom Colors";

/// With a trailing backslash. The folder may not exist yet.
std::string ProfileFolder() {
  char application_data[MAX_PATH];
  // Without the folder there is no path to build, so loading and saving both end in this exception
  // before a file is opened.
  if (FAILED(SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, application_data))) {
    throw EIniFileException("The user's profile folder cannot be found");
  }
  return std::string(application_data) + "\\Wexolan\\";
}

}  // namespace

void VUXLoadCustomColorList(const TCustomIniFile* ini_file, std::string_view section, TStrings& list) {
  if (ini_file != nullptr) ini_file->ReadSectionValues(section, list);
}

void VUXSaveCustomColorList(TCustomIniFile* ini_file, std::string_view section, const TStrings& list) {
  if (ini_file != nullptr) ini_file->WriteSectionValues(section, list);
}

void VUXLoadCustomColorFromIniFile(std::string_view file_name, std::string_view section, TStrings& list) {
  const TIniFile file(file_name);
  VUXLoadCustomColorList(&file, section, list);
}

void VUXSaveCustomColorToIniFile(std::string_view file_name, std::string_view section, const TStrings& list) {
  TIniFile file(file_name);
  VUXSaveCustomColorList(&file, section, list);
}

void VUXLoadIDECustomColor(TStrings& list) {
  VUXLoadCustomColorFromIniFile(ProfileFolder() + kEnvironmentFile, SCustomColors, list);
}

void VUXSaveIDECustomColor(const TStrings& list) {
  const std::string folder = ProfileFolder();
  // Saving makes sure the folder is there before the ini file is written into it; loading leaves
  // the disk as it is.
  ForceDirectories(folder);
  VUXSaveCustomColorToIniFile(folder + kEnvironmentFile, SCustomColors, list);
}

}  // namespace vux
