/*
 * Checks system, drive, locale and program information against made-up versions, the test
 * program's own resource and values asked directly from Windows. Item fetches one piece of
 * information as text and SetFlags turns the global version flags into a comparable string. Much
 * of the state touched here belongs to the process or thread, so tests that change the flags,
 * keyboard state or locale put them back before they end.
 */
#include <gtest/gtest.h>
#include <vux/core/sysinfo/VUXDriveInfo.h>
#include <vux/core/sysinfo/VUXHardwareInfo.h>
#include <vux/core/sysinfo/VUXInfoItems.h>
#include <vux/core/sysinfo/VUXSystemVersion.h>
#include <vux/core/sysinfo/VUXUserInfo.h>
#include <vux/platform/runtime/Files.h>
#include <vux/platform/runtime/Registry.h>
#include <vux/platform/runtime/StringList.h>

namespace vux {
namespace {

using enum TVUXInfoType;

std::string Item(TVUXInfoType type, int divisor = 1) { return GetSystemInfoString(type, divisor, "yyyy"); }

// Joins the names of the flags that are set, so one comparison also catches a flag that should be
// off.
std::string SetFlags() {
  const std::pair<bool, const char*> flags[] = {
      {VUXSIWindows95, "95 "},     {VUXSIWindows98, "98 "},       {VUXSIWindowsME, "ME "},
      {VUXSIWindowsNT, "NT "},     {VUXSIWindows2000, "2000 "},   {VUXSIWindows2000AdvancedServer, "Advanced "},
      {VUXSIWindowsXP, "XP "},     {VUXSIWindowsXPHome, "Home "}, {VUXSIWindowsXPProf, "Prof "},
      {VUXSINETServer, "Server "},
  };
  std::string names;
  for (const auto& [is_set, name] : flags) names += is_set ? name : "";
  return names;
}

TEST(SystemInfo, FlagsFollowTheVersion) {
  constexpr int k95 = VER_PLATFORM_WIN32_WINDOWS;
  constexpr int kNT = VER_PLATFORM_WIN32_NT;
  // Flags add up within a family: 4.90 sets 95, 98 and ME. The two 5.1 rows differ only in the
  // lowest bit of the suite mask, which decides between Home and Prof. Version 10 sets none of the
  // named releases, just NT.
  const std::pair<TVUXSystemVersion, const char*> cases[] = {
      {{4, 0, k95}, "95 "},
      {{4, 90, k95}, "95 98 ME "},
      {{.Major = 5, .PlatformID = kNT, .SuiteMask = 2}, "NT 2000 Advanced "},
      {{.Major = 5, .Minor = 1, .PlatformID = kNT, .SuiteMask = 3}, "NT XP Home "},
      {{.Major = 5, .Minor = 1, .PlatformID = kNT, .SuiteMask = 2}, "NT XP Prof Server "},
      {{10, 0, kNT}, "NT "},
  };
  for (const auto& [version, flags] : cases) {
    SCOPED_TRACE(flags);
    InitializeSystemVersion(version);
    EXPECT_EQ(SetFlags(), flags);
  }
  // Called without a version, it detects the real system again. Otherwise the flags of the last
  // case would stay set for the tests that follow.
  InitializeSystemVersion();
  EXPECT_TRUE(VUXSIWindowsNT && VUXSIWindowsExtension);
}

TEST(SystemInfo, ReadsTheProgramsVersionResource) {
  const std::pair<TVUXInfoType, const char*> cases[] = {
      {itProgCompany, "Acme"},
      {itProgVersion, "2.1 beta"},
      {itProgCopyright, "Own key"},
      {itProgTrademark, "Mark"},
      {itProgComments, ""},
      {itFileVersion, "2.1"},
      {itFileVersionFull, "2.1.0.17"},
      {itFileVersionBuild, "2.1 (Build 0.17)"},
  };
  for (const auto& [type, text] : cases) EXPECT_EQ(Item(type), text) << EnumName(type);
}

TEST(SystemInfo, EveryItemHasACaptionAndAllOfTheSystemsAValue) {
  const auto key = TRegistryKey::Open(HKEY_LOCAL_MACHINE, R"(SOFTWARE\Microsoft\Windows NT\CurrentVersion)");
  EXPECT_EQ(Item(itReg_Owner32), key->ReadString("RegisteredOwner").value_or(""));

  for (const TVUXInfoType type : TSet<TVUXInfoType>::All()) {
    EXPECT_NE(VUXSIInfoToString(type), "") << EnumName(type);
    // The program's items, from itProgCompany on, and the registered names may be empty, so only
    // their captions are checked.
    if (type >= itProgCompany || IsOneOf(type, itReg_Owner32, itReg_Company32)) continue;
    EXPECT_NE(Item(type), "") << EnumName(type);
    EXPECT_NE(Item(type), "Unknown") << EnumName(type);
  }
  // A number that is no item gives an empty caption and raises no exception.
  EXPECT_EQ(VUXSIInfoToString(static_cast<TVUXInfoType>(45)), "");
}

TEST(SystemInfo, MemoryFiguresAreDividedIn64Bits) {
  MEMORYSTATUSEX status{};
  // Windows refuses the call unless the structure's size is filled in first.
  status.dwLength = sizeof status;
  GlobalMemoryStatusEx(&status);
  // Totals are compared because, unlike free memory, they hold still between two calls. A shift by
  // 20 equals the division by 1 << 20, and figures of 4 GB or more would wrap in 32 bits.
  EXPECT_EQ(Item(itMemSize, 1 << 20), std::to_string(status.ullTotalPhys >> 20));
  // A divisor of 0 gives the undivided figure and does not fail.
  EXPECT_EQ(Item(itMemVirtTotal32, 0), std::to_string(status.ullTotalVirtual));
}

TEST(SystemInfo, ALockKeyThatIsHeldDownKeepsItsState) {
  BYTE saved[256];
  GetKeyboardState(saved);
  // In a key's state byte the low bit is the toggle and the high bit means held down. 0x81 is
  // therefore on and 0x80 off, and testing the whole byte for non-zero would report On twice.
  for (const auto& [state, text] : {std::pair{0x81, "On"}, {0x80, "Off"}}) {
    SCOPED_TRACE(text);
    BYTE keys[256] = {};
    keys[VK_CAPITAL] = static_cast<BYTE>(state);
    SetKeyboardState(keys);
    EXPECT_EQ(Item(itCapsLock), text);
  }
  // The table set above belongs to the thread, so the saved one is put back.
  SetKeyboardState(saved);
}

TEST(SystemInfo, DescribesDrives) {
  TStringList drives;
  VUXSIDriveList(drives);
  EXPECT_GE(drives.IndexOf("C:\\"), 0);

  const TVUXDriveInfo drive = VUXSIDriveInfo("c:\\");
  EXPECT_EQ(VUXSIDriveTypeStr(drive.DriveType), "fixed drive");
  EXPECT_GT(drive.Size, drive.Free);
  EXPECT_GT(drive.BytesPerSector, 0u);
  // A drive that cannot exist yields a size of 0 and no exception.
  EXPECT_EQ(VUXSIDriveInfo("?:\\").Size, 0);
  EXPECT_EQ(VUXSIDriveTypeStr(7), "Unknown");

  // The call leaves an empty file on disk and not just a free name, so it has to be deleted here.
  const std::string file = VUXSITempFile();
  EXPECT_EQ(FileSize(file), 0);
  DeleteFile(file);
}

TEST(SystemInfo, ReadsTheEnvironmentAndTheLocale) {
  // The value contains an equals sign itself, so a line must be split at the first one only.
  SetEnvironmentVariableA("VUX_PROBE", "a=b");
  TStringList environment;
  VUXSIEnvironment(environment);
  EXPECT_EQ(environment.Values("VUX_PROBE"), "a=b");

  const LCID saved = GetThreadLocale();
  // The separators depend on the thread's locale; fixing it to German makes the result independent
  // of the machine's settings.
  SetThreadLocale(MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN));
  EXPECT_EQ(VUXGetLocalInfo(15), ",");
  EXPECT_EQ(VUXGetLocalInfo(21), ".");
  EXPECT_EQ(VUXGetLocalInfo(liPositiveSign), "Hallo");
  EXPECT_EQ(VUXGetLocalInfo(99), "Hallo");
  SetThreadLocale(saved);
}

TEST(SystemInfo, MeasuringTheProcessorRestoresThePriorities) {
  // If the raised priorities stayed in force after the measurement, the program would go on
  // competing with the rest of the system, so both levels must be back to normal.
  EXPECT_GT(VUXSIGetCPUSpeed(), 0);
  EXPECT_EQ(GetPriorityClass(GetCurrentProcess()), DWORD{NORMAL_PRIORITY_CLASS});
  EXPECT_EQ(GetThreadPriority(GetCurrentThread()), THREAD_PRIORITY_NORMAL);
}

}  // namespace
}  // namespace vux
