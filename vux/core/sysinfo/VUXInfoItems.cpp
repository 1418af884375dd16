#include <vux/core/base/VUXConst.h>
#include <vux/core/sysinfo/VUXDriveInfo.h>
#include <vux/core/sysinfo/VUXHardwareInfo.h>
#include <vux/core/sysinfo/VUXInfoItems.h>
#include <vux/core/sysinfo/VUXSystemVersion.h>
#include <vux/core/sysinfo/VUXUserInfo.h>
#include <vux/core/sysinfo/VUXVersionInfo.h>
#include <vux/platform/runtime/Conversions.h>
#include <vux/platform/runtime/DateTime.h>
#include <vux/platform/runtime/Files.h>

#include <algorithm>

namespace vux {
namespace {

using enum TVUXInfoType;
using enum TVUXVersionInfoType;

constexpr std::size_t kMaxTextLength = 2047;

/// How the caller wants a value written.
struct TFormat {
  int divisor;
  std::string_view date_time;
};

template <auto Query>
std::string Text(TFormat) {
  return Query();
}

template <auto Query>
std::string Number(TFormat format) {
  return IntToStr(static_cast<std::int64_t>(Query()) / format.divisor);
}

template <auto Query>
std::string OnOrOff(TFormat) {
  return Query() ? "On" : "Off";
}

template <auto Figure>
std::string DiskFigure(TFormat format) {
  return IntToStr(VUXSIDriveInfo(GetCurrentDir().substr(0, 3)).*Figure / format.divisor);
}

template <TVUXVersionInfoType Kind>
std::string ProgramText(TFormat) {
  return VUXSIVersionInfo(Kind);
}

std::string DOSVersion(TFormat) { return "Win32"; }

std::string CurrentDateTime(TFormat format) { return FormatDateTime(format.date_time, Now()); }

std::string CPUSpeed(TFormat format) { return FloatToStr(VUXSIGetCPUSpeed() / format.divisor); }

struct TItem {
  TVUXInfoType type;
  const char* caption;
  std::string (*value)(TFormat);
};

constexpr TItem kItems[] = {
    {itUser, IDS_USERNAME, Text<VUXSIUserName>},
    {itWinDir, IDS_WINDOWSDIR, Text<VUXSIWindowsDirectory>},
    {itCurrentDir32, IDS_CURRDIR, Text<GetCurrentDir>},
    {itCurrentDiskFree32, IDS_FREESPACE, DiskFigure<&TVUXDriveInfo::Free>},
    {itCurrentDiskSize32, IDS_DISKSIZE, DiskFigure<&TVUXDriveInfo::Size>},
    {itSystemDir, IDS_SYSTEMDIR, Text<VUXSISystemDirectory>},
    {itReg_Owner32, IDS_REGISTEREDOWNER, Text<VUXSIRegisteredOwner>},
    {itReg_Company32, IDS_REGISTEREDCOMPANY, Text<VUXSIRegisteredCompany>},
    {itVersion, IDS_VERSION, Text<VUXSIVersionStr>},
    {itColorDepth, IDS_COLORDEPTH, Number<VUXSIColorDepth>},
    {itScreenSaverDelay, IDS_SCREENSAVERDELAY, Number<VUXSIScreenSaverDelay>},
    {itMemSize, IDS_MEMORYSIZE, Number<VUXSIMemTotal>},
    {itFreeSysRes, IDS_FREESYSTEMRESOURCES, Number<VUXSIFreeSysRes>},
    {itFreeGDIRes, IDS_FREEGDIRES, Number<VUXSIFreeGDIRes>},
    {itFreeUserRes, IDS_FREEUSERRES, Number<VUXSIFreeUserRes>},
    {itComputerName32, IDS_COMPUTERNAME, Text<VUXSIComputerName>},
    {itMajorVerNr32, IDS_MAJORVERSION, Number<VUXSIMajorVersionNr>},
    {itBuildNr32, IDS_BUILD, Number<VUXSIBuildNr>},
    {itMemLoaded32, IDS_MEMORYLOADED, Number<VUXSIMemLoaded>},
    {itMemFree32, IDS_MEMORYFREE, Number<VUXSIMemFree>},
    {itMemPageFree32, IDS_MEMORYFREEPAGES, Number<VUXSIMemPageFree>},
    {itMemPageTotal32, IDS_MEMORYTOTALPAGES, Number<VUXSIMemPageTotal>},
    {itMemVirtFree32, IDS_MEMORYVIRTUALFREE, Number<VUXSIMemVirtFree>},
    {itMemVirtTotal32, IDS_MEMORYVIRTUALTOTAL, Number<VUXSIMemVirtTotal>},
    {itPlatformID32, IDS_PLATFORMID, Number<VUXSIPlatformID>},
    {itPlatform32, IDS_PLATFORM, Text<VUXSIPlatformStr>},
    {itProcessorCont32, IDS_PROCESSORNUMBER, Number<VUXSIProcessorCount>},
    {itProcessor32, IDS_PROCESSOR, Text<VUXSIProcessorTypeStr>},
    {itTempPath32, IDS_TEMPPATH, Text<VUXSITempPath>},
    {itDOSVersion, IDS_DOSVERSION, DOSVersion},
    {itNumLock, IDS_NUMLOCK, OnOrOff<VUXSINumLock>},
    {itCapsLock, IDS_CAPSLOCK, OnOrOff<VUXSICapsLock>},
    {itScroll, IDS_SCROLL, OnOrOff<VUXSIScrollLock>},
    {itCurrentDateTime, IDS_DATETIME, CurrentDateTime},
    {itProgCompany, IDS_COMPANYNAME, ProgramText<viCompany>},
    {itProgName, IDS_PRODUCTNAME, ProgramText<viName>},
    {itProgVersion, IDS_PRODUCTVERSION, ProgramText<viVersion>},
    {itFileVersion, IDS_PRODUCTVERSION, ProgramText<viFileVersion>},
    {itFileVersionFull, IDS_PRODUCTVERSION, ProgramText<viFileVersionFull>},
    {itFileVersionBuild, IDS_PRODUCTVERSION, ProgramText<viFileVersionBuild>},
    {itProgCopyright, IDS_LEGALCOPYRIGHT, ProgramText<viCopyright>},
    {itProgTrademark, IDS_TRADEMARK, ProgramText<viTrademark>},
    {itProgDescription, IDS_FILEDESCRIPTION, ProgramText<viDescription>},
    {itProgComments, IDS_COMMENTS, ProgramText<viComments>},
    {itCPUSpeed, IDS_CPUSPEED, CPUSpeed},
};
static_assert(std::size(kItems) == kEnumCount<TVUXInfoType>);

const TItem* FindItem(TVUXInfoType type) {
  const TItem* item = std::ranges::find(kItems, type, &TItem::type);
  return item != std::end(kItems) ? item : nullptr;
}

}  // namespace

std::string GetSystemInfoString(TVUXInfoType info_type, int divisor, std::string_view date_time_format) {
  const TItem* item = FindItem(info_type);
  if (item == nullptr) return {};
  return item->value({divisor != 0 ? divisor : 1, date_time_format}).substr(0, kMaxTextLength);
}

std::string VUXSIInfoToString(TVUXInfoType info_type) {
  const TItem* item = FindItem(info_type);
  return item != nullptr ? item->caption : "";
}

}  // namespace vux
