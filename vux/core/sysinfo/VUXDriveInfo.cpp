#include <vux/core/base/VUXConst.h>
#include <vux/core/routines/VUXPaths.h>
#include <vux/core/sysinfo/VUXDriveInfo.h>
#include <vux/platform/runtime/Exception.h>
#include <vux/platform/runtime/Files.h>
#include <vux/platform/runtime/Strings.h>
#include <vux/platform/runtime/Text.h>
#include <vux/platform/runtime/Win32.h>

#include <array>

namespace vux {

TVUXDriveInfo VUXSIDriveInfo(std::string_view drive) {
  TVUXDriveInfo info{.DriveType = GetDriveTypeA(std::string(drive).c_str())};
  if (info.DriveType <= DRIVE_NO_ROOT_DIR || drive.empty()) return info;

  const std::string root = UpperCase(drive.substr(0, 3));
  DWORD sectors_per_cluster = 0;
  DWORD bytes_per_sector = 0;
  DWORD free_clusters = 0;
  DWORD clusters = 0;
  GetDiskFreeSpaceA(root.c_str(), &sectors_per_cluster, &bytes_per_sector, &free_clusters, &clusters);
  info.SectorsPerCluster = sectors_per_cluster;
  info.BytesPerSector = bytes_per_sector;

  const int drive_number = root[0] - 'A' + 1;
  info.Size = DiskSize(drive_number);
  info.Free = DiskFree(drive_number);
  return info;
}

void VUXSIDriveList(TStrings& list) {
  list.Clear();
  DWORD drives = GetLogicalDrives();
  for (char letter = 'A'; drives != 0; ++letter, drives >>= 1) {
    if (drives & 1) list.Add(std::string{letter, ':', '\\'});
  }
}

std::string VUXSIDriveTypeStr(std::uint32_t drive_type) {
  static constexpr std::array<std::string_view, DRIVE_RAMDISK + 1> kNames = {
      srUnknown, IDS_NOROOTDIR, IDS_REMOVABLE, IDS_FIXEDDRIVE, IDS_REMOTE, IDS_CDROM, IDS_RAMDISK};
  return std::string(drive_type < kNames.size() ? kNames[drive_type] : srUnknown);
}

std::string VUXSITempPath() {
  char path[MAX_PATH + 1];
  const DWORD length = GetTempPathA(sizeof path, path);
  return length < sizeof path ? std::string(path, length) : std::string();
}

std::string VUXSITempFile() {
  char file_name[MAX_PATH];
  return GetTempFileNameA(VUXSITempPath().c_str(), "tmp", 0, file_name) != 0 ? file_name : "";
}

std::string VUXSIWindowsDirectory() { return VUXWindowsDirectory(); }

std::string VUXSISystemDirectory() { return VUXSystemDirectory(); }

}  // namespace vux
