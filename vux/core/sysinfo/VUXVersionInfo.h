#pragma once

#include <vux/platform/runtime/Enum.h>

#include <string>

namespace vux {

/// A field of a version resource. The last three spell the file version as "2.1", "2.1.0.17" and "2.1 (Build 0.17)".
VUX_ENUM(TVUXVersionInfoType, viCompany, viName, viVersion, viCopyright, viTrademark, viDescription, viComments,
         viFileVersion, viFileVersionFull, viFileVersionBuild);

/// A field of the running program's version resource, in the first language that it lists; empty when it is missing.
std::string VUXSIVersionInfo(TVUXVersionInfoType kind);

}  // namespace vux
