#pragma once

// The folders in which the library places files, and file names for display.

#include <vux/platform/runtime/Enum.h>

#include <string>
#include <string_view>

namespace vux {

/// Where a file goes that is named without a folder. With ppFixed the name is used as it is.
VUX_ENUM(TVUXPathPrefix, ppWindows, ppSystem, ppProgram, ppFixed);

/// The program's folder, with a trailing backslash.
std::string VUXAppPath();

/// The registry path named after the program: SOFTWARE\Tool for Tool.exe.
std::string VUXAppIniName();

/// The name of a file without its folder and its extension.
std::string VUXExtractFileName(std::string_view file_name);

// These two have no trailing backslash.
std::string VUXWindowsDirectory();
std::string VUXSystemDirectory();

/// The folder that `prefix` stands for; empty for ppFixed, whatever `with_slash` says.
std::string VUXCreatePathPrefix(TVUXPathPrefix prefix, bool with_slash);

/// Shortens a path towards `max_length` by putting "..." for its outer folders and finally dropping its drive.
/// The name itself is never cut, so the result may still be longer.
std::string VUXShrunkFileName(std::string_view file_name, int max_length);

}  // namespace vux
