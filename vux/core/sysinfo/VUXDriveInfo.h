#pragma once

// Drives and the system's folders.

#include <cstdint>
#include <string>
#include <string_view>

namespace vux {

class TStrings;

/// What is known of a drive. Without a root directory all figures are 0; the sizes of one that is not ready are -1.
struct TVUXDriveInfo {
  std::uint32_t DriveType = 0;  ///< A DRIVE_ value.
  std::int64_t Size = 0;        ///< In bytes, like Free.
  std::int64_t Free = 0;
  std::uint32_t SectorsPerCluster = 0;
  std::uint32_t BytesPerSector = 0;
};

/// `drive` is a root as VUXSIDriveList gives them.
TVUXDriveInfo VUXSIDriveInfo(std::string_view drive);

/// Replaces the lines of `list` by the root of each logical drive: a letter, a colon and a backslash.
void VUXSIDriveList(TStrings& list);

std::string VUXSIDriveTypeStr(std::uint32_t drive_type);

/// With a trailing backslash.
std::string VUXSITempPath();

/// Creates an empty file in the temporary folder and returns its name; an empty name if that fails.
std::string VUXSITempFile();

// These two have no trailing backslash.
std::string VUXSIWindowsDirectory();
std::string VUXSISystemDirectory();

}  // namespace vux
