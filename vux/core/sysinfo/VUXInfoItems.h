#pragma once

// The system's facts as a list of items with a caption and a text, for labels and dialogs to show.

#include <vux/platform/runtime/Enum.h>

#include <string>
#include <string_view>

namespace vux {

VUX_ENUM(TVUXInfoType, itUser, itWinDir, itCurrentDir32, itCurrentDiskFree32, itCurrentDiskSize32, itSystemDir,
         itReg_Owner32, itReg_Company32, itVersion, itColorDepth, itScreenSaverDelay, itMemSize, itFreeSysRes,
         itFreeGDIRes, itFreeUserRes, itComputerName32, itMajorVerNr32, itBuildNr32, itMemLoaded32, itMemFree32,
         itMemPageFree32, itMemPageTotal32, itMemVirtFree32, itMemVirtTotal32, itPlatformID32, itPlatform32,
         itProcessorCont32, itProcessor32, itTempPath32, itDOSVersion, itNumLock, itCapsLock, itScroll,
         itCurrentDateTime, itProgCompany, itProgName, itProgVersion, itFileVersion, itFileVersionFull,
         itFileVersionBuild, itProgCopyright, itProgTrademark, itProgDescription, itProgComments, itCPUSpeed);

/// The present value of an item, in at most 2047 characters. A number is first divided by `divisor`, for which 0
/// counts as 1; `date_time_format` serves itCurrentDateTime. Asking for itCPUSpeed takes half a second.
std::string GetSystemInfoString(TVUXInfoType info_type, int divisor, std::string_view date_time_format);

/// The caption of an item; empty for a value outside the enumeration.
std::string VUXSIInfoToString(TVUXInfoType info_type);

}  // namespace vux
