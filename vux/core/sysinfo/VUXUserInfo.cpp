#include <vux/core/sysinfo/VUXSystemVersion.h>
#include <vux/core/sysinfo/VUXUserInfo.h>
#include <vux/platform/runtime/CodePage.h>
#include <vux/platform/runtime/Exception.h>
#include <vux/platform/runtime/FormatSettings.h>
#include <vux/platform/runtime/Handle.h>
#include <vux/platform/runtime/Registry.h>
#include <vux/platform/runtime/Strings.h>

#include <array>
#include <cstring>

namespace vux {
namespace {

constexpr std::array<LCTYPE, liTimeFormat + 1> kLocaleTypes = {
    LOCALE_ICALENDARTYPE,   LOCALE_ICURRDIGITS,     LOCALE_ICURRENCY,
    LOCALE_IDIGITS,         LOCALE_IFIRSTDAYOFWEEK, LOCALE_IFIRSTWEEKOFYEAR,
    LOCALE_ILZERO,          LOCALE_IMEASURE,        LOCALE_INEGCURR,
    LOCALE_INEGNUMBER,      LOCALE_ITIME,           LOCALE_S1159,
    LOCALE_S2359,           LOCALE_SCURRENCY,       LOCALE_SDATE,
    LOCALE_SDECIMAL,        LOCALE_SGROUPING,       LOCALE_SLIST,
    LOCALE_SLONGDATE,       LOCALE_SMONDECIMALSEP,  LOCALE_SMONGROUPING,
    LOCALE_SMONTHOUSANDSEP, LOCALE_SNEGATIVESIGN,   LOCALE_SPOSITIVESIGN,
    LOCALE_SSHORTDATE,      LOCALE_STHOUSAND,       LOCALE_STIME,
    LOCALE_STIMEFORMAT,
};

std::string QueryName(decltype(&GetUserNameA) query, DWORD buffer_size) {
  std::string buffer(buffer_size, '\0');
  return query(buffer.data(), &buffer_size) ? buffer.c_str() : srUnknown;
}

std::string RegistrationValue(std::string_view name) {
  const std::string product = VUXSIWindowsNT ? "Windows NT" : "Windows";
  const auto key = TRegistryKey::Open(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\" + product + "\\CurrentVersion");
  return key ? key->ReadString(name).value_or("") : srUnknown;
}

TIME_ZONE_INFORMATION TimeZone() {
  TIME_ZONE_INFORMATION zone{};
  GetTimeZoneInformation(&zone);
  return zone;
}

}  // namespace

std::string VUXSIComputerName() { return QueryName(&GetComputerNameA, MAX_COMPUTERNAME_LENGTH + 1); }

std::string VUXSIUserName() {
  constexpr DWORD kBufferSize = 63;
  return QueryName(&GetUserNameA, kBufferSize);
}

std::string VUXSIRegisteredOwner() { return RegistrationValue("RegisteredOwner"); }

std::string VUXSIRegisteredCompany() { return RegistrationValue("RegisteredOrganization"); }

void VUXSIEnvironment(TStrings& list) {
  list.Clear();
  const THandle<char*, FreeEnvironmentStringsA> block(GetEnvironmentStringsA());
  if (!block) return;
  for (const char* entry = block.Get(); *entry != '\0'; entry += std::strlen(entry) + 1) list.Add(entry);
}

int VUXSISystemDefaultLanguageID() { return GetSystemDefaultLangID(); }

std::string VUXSIGetTimeZone() { return WideToAnsi(TimeZone().StandardName); }

int VUXSIGetTimeZoneBias() { return TimeZone().Bias; }

std::string VUXGetLocalInfo(int index) {
  const bool is_known = index >= 0 && index < std::ssize(kLocaleTypes);
  const std::string value = is_known ? GetLocaleStr(GetThreadLocale(), kLocaleTypes[index]) : "";
  return value.empty() ? "Hallo" : value;
}

bool VUXSetLocalInfo(TVUXLocaleItem item, std::string_view value) {
  return SetLocaleInfoA(GetThreadLocale(), kLocaleTypes.at(item), std::string(value).c_str());
}

}  // namespace vux
