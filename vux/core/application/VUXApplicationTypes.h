#pragma once

#include <vux/platform/runtime/Enum.h>

namespace vux {

VUX_ENUM(TVUXApplicationOption, aoAutoRealizePalette, aoMouseCtrlActive, aoLogAlwaysClear, aoLogException, aoLogHeader,
         aoLogNr, aoLogTime, aoLogDate);
using TVUXApplicationOptions = TSet<TVUXApplicationOption>;

inline constexpr TVUXApplicationOptions kDefaultApplicationOptions{
    TVUXApplicationOption::aoMouseCtrlActive, TVUXApplicationOption::aoLogAlwaysClear,
    TVUXApplicationOption::aoLogHeader, TVUXApplicationOption::aoLogNr};

/// What happens to a log file that has outgrown its limit.
VUX_ENUM(TVUXLogAction, laNone, laClearLog, laBackupLog);

/// How the Windows session ends: shut down, reboot, or log the user off.
VUX_ENUM(TVUXExitCode, ecQuit, ecReboot, ecRestart);

/// Insert mode and the modifier and lock keys, which all edits share.
VUX_ENUM(TVUXEditMode, emInsert, emShift, emCtrl, emAlt, emCaps, emNum, emScroll);
using TVUXEditModes = TSet<TVUXEditMode>;

/// The colour depth in which a bitmap is stored.
VUX_ENUM(TVUXSavePixelFormat, spfDefault, spfMono, spf4bit, spf8bit);

/// Where an animated component gets its ticks: the application's pool, a multimedia timer or a thread.
VUX_ENUM(TVUXTimerMode, tmGlobalTimer, tmHiTimer, tmThreaded);

VUX_ENUM(TVUXListItemClassType, icImageList, icBitmap, icWave, icStringList, icGeneric, icRTF, icInvalid);

/// What a dialog is positioned against, and where.
VUX_ENUM(TVUXDlgPosRel, brScreen, brScreenWorkArea, brMainForm, brActiveWindow);
VUX_ENUM(TVUXDlgPosition, bpCustom, bpTopLeft, bpTopCenter, bpTopRight, bpCenterLeft, bpCenter, bpCenterRight,
         bpBottomLeft, bpBottomCenter, bpBottomRight);

VUX_ENUM(TVUXCharCase, ccNormal, ccLowerCase, ccUpperCase);

}  // namespace vux
