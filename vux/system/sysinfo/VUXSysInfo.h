#pragma once

#include <vux/core/base/VUXCustomComponent.h>
#include <vux/core/sysinfo/VUXDriveInfo.h>
#include <vux/core/sysinfo/VUXHardwareInfo.h>
#include <vux/core/sysinfo/VUXSystemVersion.h>
#include <vux/core/sysinfo/VUXUserInfo.h>
#include <vux/platform/runtime/StringList.h>
#include <vux/platform/windowing/Screen.h>
#include <vux/system/sysinfo/VUXCPUInfoObject.h>

namespace vux {

/// Shows the system's facts and settings as properties. Each is fetched anew when it is read. A setter changes the
/// user's settings for good, and so does nothing while the component is loaded.
class TVUXSysInfo : public TVUXFacts<TVUXCustomComponent> {
  VUX_CLASS(TVUXSysInfo, TVUXFacts<TVUXCustomComponent>);
  static void Describe(TClassBuilder<Self>& type);

 public:
  // Facts. Memory is in kilobytes; the delay and the time zone's difference are in minutes.

  std::string CurrentUser() const { return VUXSIUserName(); }
  std::string RegisteredCompany() const { return VUXSIRegisteredCompany(); }
  std::string RegisteredOwner() const { return VUXSIRegisteredOwner(); }
  std::string VersionWIN() const { return VUXSIVersionStr(); }
  std::string WinPath() const { return VUXSIWindowsDirectory(); }
  std::string WinSysPath() const { return VUXSISystemDirectory(); }
  std::string FreeGdiRes() const { return Percentage(VUXSIFreeGDIRes()); }
  std::string FreeUsrRes() const { return Percentage(VUXSIFreeUserRes()); }
  std::string FreeSysRes() const { return Percentage(VUXSIFreeSysRes()); }
  std::string MemoryLoaded() const { return Percentage(VUXSIMemLoaded()); }
  std::string Platform() const { return VUXSIPlatformStr(); }
  std::string TempPath() const { return VUXSITempPath(); }
  std::string Computername() const { return VUXSIComputerName(); }
  std::string ProcessorType() const { return VUXSIProcessorTypeStr(); }
  std::string DefaultLanguageString() const;
  std::string TimeZone() const { return VUXSIGetTimeZone(); }

  int BuildNumber() const { return VUXSIBuildNr(); }
  int MemPhysTotal() const { return Kilobytes(VUXSIMemTotal()); }
  int MemPhysFree() const { return Kilobytes(VUXSIMemFree()); }
  int MemVirtTotal() const { return Kilobytes(VUXSIMemVirtTotal()); }
  int MemVirtFree() const { return Kilobytes(VUXSIMemVirtFree()); }
  int MemPageTotal() const { return Kilobytes(VUXSIMemPageTotal()); }
  int MemPageFree() const { return Kilobytes(VUXSIMemPageFree()); }
  int ScreenSaverDelay() const { return VUXSIScreenSaverDelay(); }
  int DefaultLanguageID() const { return VUXSISystemDefaultLanguageID(); }
  int TimeZoneDiff() const { return VUXSIGetTimeZoneBias(); }
  int ScreenWidth() const { return Screen().Width(); }
  int ScreenHeight() const { return Screen().Height(); }
  int ScreenPPi() const { return Screen().PixelsPerInch(); }
  int ProcessorNumber() const { return VUXSIProcessorCount(); }
  int ColorDepth() const { return VUXSIColorDepth(); }
  bool PlusAvailable() const { return VUXSIWindowsExtension; }

  /// Refilled at each call. The fonts and printers are sorted.
  TStringList& Environment();
  TStringList& AllFonts();
  TStringList& AllPrinters();

  TVUXCPUInfoObject& ProcessorInfo() { return processor_info_; }

  // The keyboard and the desktop

  bool NumLockState() const { return VUXSINumLock(); }
  void SetNumLockState(bool value) { SetLockKey(VK_NUMLOCK, NumLockState(), value); }
  bool CapsLockState() const { return VUXSICapsLock(); }
  void SetCapsLockState(bool value) { SetLockKey(VK_CAPITAL, CapsLockState(), value); }
  bool ScrollLockState() const { return VUXSIScrollLock(); }
  void SetScrollLockState(bool value) { SetLockKey(VK_SCROLL, ScrollLockState(), value); }
  int KeyboardDelay() const { return Parameter(SPI_GETKEYBOARDDELAY); }
  void SetKeyboardDelay(int value) { SetParameter(SPI_SETKEYBOARDDELAY, value); }
  int KeyboardSpeed() const { return Parameter(SPI_GETKEYBOARDSPEED); }
  void SetKeyboardSpeed(int value) { SetParameter(SPI_SETKEYBOARDSPEED, value); }

  bool WindowAnimation() const;
  void SetWindowAnimation(bool value);
  bool WarningBeep() const { return Parameter(SPI_GETBEEP); }
  void SetWarningBeep(bool value) { SetParameter(SPI_SETBEEP, value); }
  bool ScreenSaveActive() const { return Parameter(SPI_GETSCREENSAVEACTIVE); }
  void SetScreenSaveActive(bool value) { SetParameter(SPI_SETSCREENSAVEACTIVE, value); }

  /// These are off, and stay so, on a system that lacks them.
  bool FontSmoothing() const { return VUXSIWindowsExtension && Parameter(SPI_GETFONTSMOOTHING); }
  void SetFontSmoothing(bool value);
  bool DragFullWindows() const { return VUXSIWindowsExtension && Parameter(SPI_GETDRAGFULLWINDOWS); }
  void SetDragFullWindows(bool value);
  bool SnapToDefaultButton() const { return VUXSIWindowsNT && Parameter(SPI_GETSNAPTODEFBUTTON); }
  void SetSnapToDefaultButton(bool value);

  void SetDesktopWallpaper(std::string_view file_name);
  TRect GetScreenRect() const { return {0, 0, ScreenWidth(), ScreenHeight()}; }
  TRect GetWorkRect() const { return Screen().WorkAreaRect(); }

  // The thread's locale; see VUXGetLocalInfo

  std::string LocaleCalendarType() const { return VUXGetLocalInfo(liCalendarType); }
  void SetLocaleCalendarType(std::string_view value) { SetLocale(liCalendarType, value); }
  std::string LocaleCurrencyDigits() const { return VUXGetLocalInfo(liCurrDigits); }
  void SetLocaleCurrencyDigits(std::string_view value) { SetLocale(liCurrDigits, value); }
  std::string LocaleICurrency() const { return VUXGetLocalInfo(liCurrencyMode); }
  void SetLocaleICurrency(std::string_view value) { SetLocale(liCurrencyMode, value); }
  std::string LocaleDigits() const { return VUXGetLocalInfo(liDigits); }
  void SetLocaleDigits(std::string_view value) { SetLocale(liDigits, value); }
  std::string LocaleFirstDayOfWeek() const { return VUXGetLocalInfo(liFirstDayOfWeek); }
  void SetLocaleFirstDayOfWeek(std::string_view value) { SetLocale(liFirstDayOfWeek, value); }
  std::string LocaleFirstWeekOfYear() const { return VUXGetLocalInfo(liFirstWeekOfYear); }
  void SetLocaleFirstWeekOfYear(std::string_view value) { SetLocale(liFirstWeekOfYear, value); }
  std::string LocaleZero() const { return VUXGetLocalInfo(liLZero); }
  void SetLocaleZero(std::string_view value) { SetLocale(liLZero, value); }
  std::string LocaleMeasureSystem() const { return VUXGetLocalInfo(liMeasure); }
  void SetLocaleMeasureSystem(std::string_view value) { SetLocale(liMeasure, value); }
  std::string LocaleNegativeCurrencyFormat() const { return VUXGetLocalInfo(liNegCurr); }
  void SetLocaleNegativeCurrencyFormat(std::string_view value) { SetLocale(liNegCurr, value); }
  std::string LocaleNegativeNumberFormat() const { return VUXGetLocalInfo(liNegNumber); }
  void SetLocaleNegativeNumberFormat(std::string_view value) { SetLocale(liNegNumber, value); }
  std::string LocaleTime() const { return VUXGetLocalInfo(liTimeMode); }
  void SetLocaleTime(std::string_view value) { SetLocale(liTimeMode, value); }
  std::string LocaleMorningSymbol() const { return VUXGetLocalInfo(li1159); }
  void SetLocaleMorningSymbol(std::string_view value) { SetLocale(li1159, value); }
  std::string LocaleAfternoonSymbol() const { return VUXGetLocalInfo(li2359); }
  void SetLocaleAfternoonSymbol(std::string_view value) { SetLocale(li2359, value); }
  std::string LocaleCurrencySymbol() const { return VUXGetLocalInfo(liCurrencySymbol); }
  void SetLocaleCurrencySymbol(std::string_view value) { SetLocale(liCurrencySymbol, value); }
  std::string LocaleDateSeparator() const { return VUXGetLocalInfo(liDateSep); }
  void SetLocaleDateSeparator(std::string_view value) { SetLocale(liDateSep, value); }
  std::string LocaleDecimalSeparator() const { return VUXGetLocalInfo(liDecimal); }
  void SetLocaleDecimalSeparator(std::string_view value) { SetLocale(liDecimal, value); }
  std::string LocaleNumericGrouping() const { return VUXGetLocalInfo(liGrouping); }
  void SetLocaleNumericGrouping(std::string_view value) { SetLocale(liGrouping, value); }
  std::string LocaleListSeparator() const { return VUXGetLocalInfo(liList); }
  void SetLocaleListSeparator(std::string_view value) { SetLocale(liList, value); }
  std::string LocaleLongDateFormat() const { return VUXGetLocalInfo(liLongDate); }
  void SetLocaleLongDateFormat(std::string_view value) { SetLocale(liLongDate, value); }
  std::string LocaleMonthDecimalSeparator() const { return VUXGetLocalInfo(liMonDecimalSep); }
  void SetLocaleMonthDecimalSeparator(std::string_view value) { SetLocale(liMonDecimalSep, value); }
  std::string LocaleCurrencyGrouping() const { return VUXGetLocalInfo(liMonGrouping); }
  void SetLocaleCurrencyGrouping(std::string_view value) { SetLocale(liMonGrouping, value); }
  std::string LocaleThousandSeparator() const { return VUXGetLocalInfo(liMonThousandSep); }
  void SetLocaleThousandSeparator(std::string_view value) { SetLocale(liMonThousandSep, value); }
  std::string LocaleNegativeSign() const { return VUXGetLocalInfo(liNegativeSign); }
  void SetLocaleNegativeSign(std::string_view value) { SetLocale(liNegativeSign, value); }
  std::string LocalePositiveSign() const { return VUXGetLocalInfo(liPositiveSign); }
  void SetLocalePositiveSign(std::string_view value) { SetLocale(liPositiveSign, value); }
  std::string LocaleShortDateFormat() const { return VUXGetLocalInfo(liShortDate); }
  void SetLocaleShortDateFormat(std::string_view value) { SetLocale(liShortDate, value); }
  std::string LocaleThousand() const { return VUXGetLocalInfo(liThousand); }
  void SetLocaleThousand(std::string_view value) { SetLocale(liThousand, value); }
  std::string LocaleTimeSeparator() const { return VUXGetLocalInfo(liTimeSep); }
  void SetLocaleTimeSeparator(std::string_view value) { SetLocale(liTimeSep, value); }
  std::string LocaleShortTimeFormat() const { return VUXGetLocalInfo(liTimeFormat); }
  void SetLocaleShortTimeFormat(std::string_view value) { SetLocale(liTimeFormat, value); }

  // The environment, files and drives

  /// `text` with its %NAME% references expanded; empty if that changes nothing.
  std::string GetEnvironmentValue(std::string_view text) const;
  bool SetEnvironmentValue(std::string_view name, std::string_view value);

  /// Makes a new, empty temporary file.
  std::string GetFileName() const { return VUXSITempFile(); }

  void GetDriveList(TStrings& list) const { VUXSIDriveList(list); }
  TVUXDriveInfo GetDriveInfo(std::string_view drive) const { return VUXSIDriveInfo(drive); }
  std::string GetDriveTypeString(std::uint32_t drive_type) const { return VUXSIDriveTypeStr(drive_type); }

 private:
  static std::string Percentage(int value) { return std::to_string(value) + " %"; }
  static int Kilobytes(std::uint64_t bytes);
  static int Parameter(UINT query);
  void SetParameter(UINT action, int value, void* data = nullptr);
  void SetLockKey(BYTE key, bool is_on, bool turn_on);
  void SetLocale(TVUXLocaleItem item, std::string_view value);

  TStringList environment_;
  TStringList fonts_;
  TStringList printers_;
  TVUXCPUInfoObject processor_info_;
};

}  // namespace vux
