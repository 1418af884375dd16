#include <vux/core/sysinfo/VUXSystemVersion.h>
#include <vux/platform/runtime/Exception.h>
#include <vux/platform/runtime/Win32.h>

#include <cmath>

namespace vux {
namespace {

// The editions are told apart by their whole suite mask, not by single bits of it.
constexpr int kServerSuite = 2;
constexpr int kHomeSuite = 3;

constexpr int kWindows98Minor = 10;
constexpr int kWindowsMEMinor = 90;

struct TVersionFlags {
  bool windows_95 = false;
  bool windows_98 = false;
  bool windows_me = false;
  bool windows_nt = false;
  bool windows_2000 = false;
  bool advanced_server = false;
  bool windows_xp = false;
  bool xp_home = false;
  bool xp_professional = false;
  bool net_server = false;
  bool extension = false;
};

constinit TVersionFlags flags;

TVersionFlags FlagsOf95Family(const TVUXSystemVersion& version) {
  return {
      .windows_95 = true,
      .windows_98 = version.Minor >= kWindows98Minor,
      .windows_me = version.Major >= 4 && version.Minor >= kWindowsMEMinor,
      .extension = SystemParametersInfoA(SPI_GETWINDOWSEXTENSION, 1, nullptr, 0) != FALSE,
  };
}

TVersionFlags FlagsOfNTFamily(const TVUXSystemVersion& version) {
  const bool is_2000 = version.Major == 5 && version.Minor == 0;
  const bool is_xp = version.Major == 5 && version.Minor == 1;
  return {
      .windows_nt = version.PlatformID == VER_PLATFORM_WIN32_NT,
      .windows_2000 = is_2000,
      .advanced_server = is_2000 && version.SuiteMask == kServerSuite,
      .windows_xp = is_xp,
      .xp_home = is_xp && version.SuiteMask == kHomeSuite,
      .xp_professional = is_xp && version.SuiteMask != kHomeSuite,
      .net_server = is_xp && version.SuiteMask == kServerSuite,
      .extension = true,
  };
}

/// Fills the first `size` bytes of `info`.
bool QueryVersion(OSVERSIONINFOEXA& info, DWORD size) {
  info.dwOSVersionInfoSize = size;
  return GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(&info)) != FALSE;
}

}  // namespace

constinit const bool& VUXSIWindows95 = flags.windows_95;
constinit const bool& VUXSIWindows98 = flags.windows_98;
constinit const bool& VUXSIWindowsME = flags.windows_me;
constinit const bool& VUXSIWindowsNT = flags.windows_nt;
constinit const bool& VUXSIWindows2000 = flags.windows_2000;
constinit const bool& VUXSIWindows2000AdvancedServer = flags.advanced_server;
constinit const bool& VUXSIWindowsXP = flags.windows_xp;
constinit const bool& VUXSIWindowsXPHome = flags.xp_home;
constinit const bool& VUXSIWindowsXPProf = flags.xp_professional;
constinit const bool& VUXSINETServer = flags.net_server;
constinit const bool& VUXSIWindowsExtension = flags.extension;

TVUXSystemVersion VUXSIQueryVersion() {
  OSVERSIONINFOEXA info{};
  const bool is_extended = QueryVersion(info, sizeof(OSVERSIONINFOEXA));
  if (!is_extended && !QueryVersion(info, sizeof(OSVERSIONINFOA))) return {};
  return {
      .Major = static_cast<int>(info.dwMajorVersion),
      .Minor = static_cast<int>(info.dwMinorVersion),
      .PlatformID = static_cast<int>(info.dwPlatformId),
      .Build = info.dwBuildNumber,
      .ServicePack = info.szCSDVersion,
      .ExtendedPlatformID = is_extended ? static_cast<int>(info.dwPlatformId) : 0,
      .ServicePackMajor = info.wServicePackMajor,
      .ServicePackMinor = info.wServicePackMinor,
      .SuiteMask = info.wSuiteMask,
      .ProductType = info.wProductType,
  };
}

void InitializeSystemVersion() { InitializeSystemVersion(VUXSIQueryVersion()); }

void InitializeSystemVersion(const TVUXSystemVersion& version) {
  flags = version.PlatformID == VER_PLATFORM_WIN32_WINDOWS ? FlagsOf95Family(version) : FlagsOfNTFamily(version);
}

int VUXSIMajorVersionNr() { return VUXSIQueryVersion().Major; }

int VUXSIMinorVersionNr() { return VUXSIQueryVersion().Minor; }

// The Windows 95 family repeats the version in the high word.
int VUXSIBuildNr() { return LOWORD(VUXSIQueryVersion().Build); }

std::string VUXSIVersionString() { return VUXSIQueryVersion().ServicePack; }

std::string VUXSIVersionStr() {
  return std::to_string(VUXSIMajorVersionNr()) + '.' + std::to_string(VUXSIMinorVersionNr());
}

double VUXSIVersionNr() {
  const int minor = VUXSIMinorVersionNr();
  return VUXSIMajorVersionNr() + minor / std::pow(10.0, std::to_string(minor).size());
}

int VUXSIPlatformID() { return VUXSIQueryVersion().PlatformID; }

std::string VUXSIPlatformStr() {
  switch (VUXSIPlatformID()) {
    case VER_PLATFORM_WIN32s:
      return "Win32s";
    case VER_PLATFORM_WIN32_WINDOWS:
      return "Windows 95";
    case VER_PLATFORM_WIN32_NT:
      return "Windows NT";
    default:
      return srUnknown;
  }
}

bool VUXSIOLDWindowsNT() { return VUXSIWindowsNT && VUXSIMajorVersionNr() < 4; }

int VUXSIProductType() { return VUXSIQueryVersion().ProductType; }

int VUXSIVIPlatformID() { return VUXSIQueryVersion().ExtendedPlatformID; }

}  // namespace vux
