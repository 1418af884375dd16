#pragma once

// Which Windows is running. The system reports no later version than the program's manifest declares support for.

#include <cstdint>
#include <string>

namespace vux {

/// What the system says about itself; all zero when it does not answer.
struct TVUXSystemVersion {
  int Major = 0;
  int Minor = 0;
  int PlatformID = 0;  ///< A VER_PLATFORM_ value.
  std::uint32_t Build = 0;
  std::string ServicePack = {};

  // Zero on systems that lack the extended query.
  int ExtendedPlatformID = 0;
  int ServicePackMajor = 0;
  int ServicePackMinor = 0;
  int SuiteMask = 0;
  int ProductType = 0;
};

TVUXSystemVersion VUXSIQueryVersion();

/// Sets the flags below; the start-up list calls it. A test may name another system to reach the code written for it.
void InitializeSystemVersion();
void InitializeSystemVersion(const TVUXSystemVersion& version);

extern const bool& VUXSIWindows95;  ///< Any member of the Windows 95 family.
extern const bool& VUXSIWindows98;  ///< That family from Windows 98 on.
extern const bool& VUXSIWindowsME;
extern const bool& VUXSIWindowsNT;  ///< Any member of the NT family, and so every present-day Windows.

// Each of these stands for exactly one release, and is false on later ones.
extern const bool& VUXSIWindows2000;
extern const bool& VUXSIWindows2000AdvancedServer;
extern const bool& VUXSIWindowsXP;
extern const bool& VUXSIWindowsXPHome;
extern const bool& VUXSIWindowsXPProf;
extern const bool& VUXSINETServer;

/// The desktop extensions of Windows 95 are installed, or built in as on NT.
extern const bool& VUXSIWindowsExtension;

int VUXSIMajorVersionNr();
int VUXSIMinorVersionNr();
int VUXSIBuildNr();

/// The service-pack text.
std::string VUXSIVersionString();

/// "major.minor"
std::string VUXSIVersionStr();

/// That text read as a number, so that 4.10 equals 4.1.
double VUXSIVersionNr();

int VUXSIPlatformID();
std::string VUXSIPlatformStr();

/// NT before version 4.
bool VUXSIOLDWindowsNT();

// These two come from the extended query.
int VUXSIProductType();
int VUXSIVIPlatformID();

}  // namespace vux
