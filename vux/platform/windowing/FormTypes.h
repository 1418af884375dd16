#pragma once

#include <vux/platform/runtime/Event.h>
#include <vux/platform/windowing/Messages.h>
#include <vux/platform/windowing/ModalResult.h>

namespace vux {

VUX_ENUM(TFormBorderStyle, bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin);
VUX_ENUM(TBorderIcon, biSystemMenu, biMinimize, biMaximize, biHelp);
using TBorderIcons = TSet<TBorderIcon>;

VUX_ENUM(TFormStyle, fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop);
VUX_ENUM(TWindowState, wsNormal, wsMinimized, wsMaximized);
VUX_ENUM(TPosition, poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter,
         poMainFormCenter, poOwnerFormCenter);
VUX_ENUM(TDefaultMonitor, dmDesktop, dmPrimary, dmMainForm, dmActiveForm);
VUX_ENUM(TCloseAction, caNone, caHide, caFree, caMinimize);
VUX_ENUM(TPrintScale, poNone, poProportional, poPrintToFit);

using TCloseEvent = TEvent<void(TObject* sender, TCloseAction& action)>;
using TCloseQueryEvent = TEvent<void(TObject* sender, bool& can_close)>;
using TShortCutEvent = TEvent<void(TMessage& key_message, bool& handled)>;

/// `command` and `data` are those of WinHelp. The handler's answer counts when it turns `call_help` off.
using THelpEvent = TEvent<bool(UINT command, ULONG_PTR data, bool& call_help)>;

}  // namespace vux
