#include <vux/platform/stock/PrinterNames.h>
#include <vux/system/sysinfo/VUXSysInfo.h>

#include <algorithm>
#include <array>
#include <limits>

namespace vux {
namespace {

TStringList& FillSorted(TStringList& list, const std::vector<std::string>& names) {
  list.Clear();
  for (const std::string& name : names) list.Add(name);
  list.Sort();
  return list;
}

}  // namespace

void TVUXSysInfo::Describe(TClassBuilder<Self>& type) {
  const auto publish_setting = [&type](std::string_view name, auto getter, auto setter) {
    type.Publish(name, getter, setter).Stored(false);
  };
  type.Publish("About");
  PublishFact(type, "CurrentUser", &Self::CurrentUser);
  PublishFact(type, "RegisteredCompany", &Self::RegisteredCompany);
  PublishFact(type, "RegisteredOwner", &Self::RegisteredOwner);
  PublishFact(type, "VersionWIN", &Self::VersionWIN);
  PublishFact(type, "WinPath", &Self::WinPath);
  PublishFact(type, "WinSysPath", &Self::WinSysPath);
  PublishFact(type, "FreeGdiRes", &Self::FreeGdiRes);
  PublishFact(type, "FreeUsrRes", &Self::FreeUsrRes);
  PublishFact(type, "FreeSysRes", &Self::FreeSysRes);
  PublishFact(type, "MemoryLoaded", &Self::MemoryLoaded);
  PublishFact(type, "Platform", &Self::Platform);
  PublishFact(type, "TempPath", &Self::TempPath);
  PublishFact(type, "Computername", &Self::Computername);
  PublishFact(type, "ProcessorType", &Self::ProcessorType);
  PublishFact(type, "DefaultLanguageString", &Self::DefaultLanguageString);
  PublishFact(type, "TimeZone", &Self::TimeZone);
  PublishFact(type, "BuildNumber", &Self::BuildNumber);
  PublishFact(type, "MemPhysTotal", &Self::MemPhysTotal);
  PublishFact(type, "MemPhysFree", &Self::MemPhysFree);
  PublishFact(type, "MemVirtTotal", &Self::MemVirtTotal);
  PublishFact(type, "MemVirtFree", &Self::MemVirtFree);
  PublishFact(type, "MemPageTotal", &Self::MemPageTotal);
  PublishFact(type, "MemPageFree", &Self::MemPageFree);
  PublishFact(type, "ScreenSaverDelay", &Self::ScreenSaverDelay);
  PublishFact(type, "DefaultLanguageID", &Self::DefaultLanguageID);
  PublishFact(type, "TimeZoneDiff", &Self::TimeZoneDiff);
  PublishFact(type, "ScreenWidth", &Self::ScreenWidth);
  PublishFact(type, "ScreenHeight", &Self::ScreenHeight);
  PublishFact(type, "ScreenPPi", &Self::ScreenPPi);
  PublishFact(type, "ProcessorNumber", &Self::ProcessorNumber);
  PublishFact(type, "ColorDepth", &Self::ColorDepth);
  publish_setting("NumLockState", &Self::NumLockState, &Self::SetNumLockState);
  publish_setting("CapsLockState", &Self::CapsLockState, &Self::SetCapsLockState);
  publish_setting("ScrollLockState", &Self::ScrollLockState, &Self::SetScrollLockState);
  publish_setting("WindowAnimation", &Self::WindowAnimation, &Self::SetWindowAnimation);
  publish_setting("WarningBeep", &Self::WarningBeep, &Self::SetWarningBeep);
  publish_setting("ScreenSaveActive", &Self::ScreenSaveActive, &Self::SetScreenSaveActive);
  publish_setting("FontSmoothing", &Self::FontSmoothing, &Self::SetFontSmoothing);
  publish_setting("DragFullWindows", &Self::DragFullWindows, &Self::SetDragFullWindows);
  publish_setting("SnapToDefaultButton", &Self::SnapToDefaultButton, &Self::SetSnapToDefaultButton);
  PublishFact(type, "PlusAvailable", &Self::PlusAvailable);
  publish_setting("KeyboardDelay", &Self::KeyboardDelay, &Self::SetKeyboardDelay);
  publish_setting("KeyboardSpeed", &Self::KeyboardSpeed, &Self::SetKeyboardSpeed);
  type.Publish("Environment", &Self::Environment).Stored(false);
  type.Publish("AllFonts", &Self::AllFonts).Stored(false);
  type.Publish("AllPrinters", &Self::AllPrinters).Stored(false);
  type.Publish("ProcessorInfo", &Self::ProcessorInfo).Stored(false);
  publish_setting("LocaleCalendarType", &Self::LocaleCalendarType, &Self::SetLocaleCalendarType);
  publish_setting("LocaleCurrencyDigits", &Self::LocaleCurrencyDigits, &Self::SetLocaleCurrencyDigits);
  publish_setting("LocaleICurrency", &Self::LocaleICurrency, &Self::SetLocaleICurrency);
  publish_setting("LocaleDigits", &Self::LocaleDigits, &Self::SetLocaleDigits);
  publish_setting("LocaleFirstDayOfWeek", &Self::LocaleFirstDayOfWeek, &Self::SetLocaleFirstDayOfWeek);
  publish_setting("LocaleFirstWeekOfYear", &Self::LocaleFirstWeekOfYear, &Self::SetLocaleFirstWeekOfYear);
  publish_setting("LocaleZero", &Self::LocaleZero, &Self::SetLocaleZero);
  publish_setting("LocaleMeasureSystem", &Self::LocaleMeasureSystem, &Self::SetLocaleMeasureSystem);
  publish_setting("LocaleNegativeCurrencyFormat", &Self::LocaleNegativeCurrencyFormat,
                  &Self::SetLocaleNegativeCurrencyFormat);
  publish_setting("LocaleNegativeNumberFormat", &Self::LocaleNegativeNumberFormat,
                  &Self::SetLocaleNegativeNumberFormat);
  publish_setting("LocaleTime", &Self::LocaleTime, &Self::SetLocaleTime);
  publish_setting("LocaleMorningSymbol", &Self::LocaleMorningSymbol, &Self::SetLocaleMorningSymbol);
  publish_setting("LocaleAfternoonSymbol", &Self::LocaleAfternoonSymbol, &Self::SetLocaleAfternoonSymbol);
  publish_setting("LocaleCurrencySymbol", &Self::LocaleCurrencySymbol, &Self::SetLocaleCurrencySymbol);
  publish_setting("LocaleDateSeparator", &Self::LocaleDateSeparator, &Self::SetLocaleDateSeparator);
  publish_setting("LocaleDecimalSeparator", &Self::LocaleDecimalSeparator, &Self::SetLocaleDecimalSeparator);
  publish_setting("LocaleNumericGrouping", &Self::LocaleNumericGrouping, &Self::SetLocaleNumericGrouping);
  publish_setting("LocaleListSeparator", &Self::LocaleListSeparator, &Self::SetLocaleListSeparator);
  publish_setting("LocaleLongDateFormat", &Self::LocaleLongDateFormat, &Self::SetLocaleLongDateFormat);
  publish_setting("LocaleMonthDecimalSeparator", &Self::LocaleMonthDecimalSeparator,
                  &Self::SetLocaleMonthDecimalSeparator);
  publish_setting("LocaleCurrencyGrouping", &Self::LocaleCurrencyGrouping, &Self::SetLocaleCurrencyGrouping);
  publish_setting("LocaleThousandSeparator", &Self::LocaleThousandSeparator, &Self::SetLocaleThousandSeparator);
  publish_setting("LocaleNegativeSign", &Self::LocaleNegativeSign, &Self::SetLocaleNegativeSign);
  publish_setting("LocalePositiveSign", &Self::LocalePositiveSign, &Self::SetLocalePositiveSign);
  publish_setting("LocaleShortDateFormat", &Self::LocaleShortDateFormat, &Self::SetLocaleShortDateFormat);
  publish_setting("LocaleThousand", &Self::LocaleThousand, &Self::SetLocaleThousand);
  publish_setting("LocaleTimeSeparator", &Self::LocaleTimeSeparator, &Self::SetLocaleTimeSeparator);
  publish_setting("LocaleShortTimeFormat", &Self::LocaleShortTimeFormat, &Self::SetLocaleShortTimeFormat);
}

std::string TVUXSysInfo::DefaultLanguageString() const {
  std::array<char, 256> name{};
  VerLanguageNameA(DefaultLanguageID(), name.data(), name.size());
  return name.data();
}

int TVUXSysInfo::Kilobytes(std::uint64_t bytes) {
  return static_cast<int>(std::min<std::uint64_t>(bytes / 1024, std::numeric_limits<int>::max()));
}

TStringList& TVUXSysInfo::Environment() {
  VUXSIEnvironment(environment_);
  return environment_;
}

TStringList& TVUXSysInfo::AllFonts() { return FillSorted(fonts_, Screen().Fonts()); }

TStringList& TVUXSysInfo::AllPrinters() { return FillSorted(printers_, PrinterNames()); }

int TVUXSysInfo::Parameter(UINT query) {
  int value = 0;
  SystemParametersInfoA(query, 0, &value, 0);
  return value;
}

void TVUXSysInfo::SetParameter(UINT action, int value, void* data) {
  if (!IsLoading()) SystemParametersInfoA(action, value, data, SPIF_UPDATEINIFILE | SPIF_SENDCHANGE);
}

void TVUXSysInfo::SetLockKey(BYTE key, bool is_on, bool turn_on) {
  if (is_on == turn_on || IsLoading()) return;
  if (VUXSIWindowsNT) {
    constexpr BYTE kScanCode = 0x45;
    keybd_event(key, kScanCode, KEYEVENTF_EXTENDEDKEY, 0);
    keybd_event(key, kScanCode, KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP, 0);
  } else {
    std::array<BYTE, 256> state{};
    GetKeyboardState(state.data());
    state[key] = turn_on;
    SetKeyboardState(state.data());
  }
}

bool TVUXSysInfo::WindowAnimation() const {
  ANIMATIONINFO animation{sizeof animation, 0};
  SystemParametersInfoA(SPI_GETANIMATION, sizeof animation, &animation, 0);
  return animation.iMinAnimate != 0;
}

void TVUXSysInfo::SetWindowAnimation(bool value) {
  ANIMATIONINFO animation{sizeof animation, value};
  SetParameter(SPI_SETANIMATION, sizeof animation, &animation);
}

void TVUXSysInfo::SetFontSmoothing(bool value) {
  if (VUXSIWindowsExtension) SetParameter(SPI_SETFONTSMOOTHING, value);
}

void TVUXSysInfo::SetDragFullWindows(bool value) {
  if (VUXSIWindowsExtension) SetParameter(SPI_SETDRAGFULLWINDOWS, value);
}

void TVUXSysInfo::SetSnapToDefaultButton(bool value) {
  if (VUXSIWindowsNT) SetParameter(SPI_SETSNAPTODEFBUTTON, value);
}

void TVUXSysInfo::SetDesktopWallpaper(std::string_view file_name) {
  SetParameter(SPI_SETDESKWALLPAPER, 0, std::string(file_name).data());
}

void TVUXSysInfo::SetLocale(TVUXLocaleItem item, std::string_view value) {
  if (!IsLoading()) VUXSetLocalInfo(item, value);
}

std::string TVUXSysInfo::GetEnvironmentValue(std::string_view text) const {
  const std::string pattern(text);
  std::string buffer(ExpandEnvironmentStringsA(pattern.c_str(), nullptr, 0) + 1, '\0');
  ExpandEnvironmentStringsA(pattern.c_str(), buffer.data(), static_cast<DWORD>(buffer.size()));
  const std::string expanded = buffer.c_str();
  return expanded == pattern ? "" : expanded;
}

bool TVUXSysInfo::SetEnvironmentValue(std::string_view name, std::string_view value) {
  return SetEnvironmentVariableA(std::string(name).c_str(), std::string(value).c_str());
}

}  // namespace vux
