#pragma once

#include <vux/platform/runtime/Win32.h>
#include <vux/platform/stock/Dialogs.h>
#include <vux/platform/stock/StandardTexts.h>

namespace vux {

// What a message dialog is made of, for those who build one of their own.

struct TMsgDlgButtonInfo {
  std::string_view caption;
  TModalResult result;
};

inline constexpr TEnumArray<TMsgDlgBtn, TMsgDlgButtonInfo> kMsgDlgButtons = {{{
    {SYesButton, mrYes},
    {SNoButton, mrNo},
    {SOKButton, mrOk},
    {SCancelButton, mrCancel},
    {SAbortButton, mrAbort},
    {SRetryButton, mrRetry},
    {SIgnoreButton, mrIgnore},
    {SAllButton, mrAll},
    {SNoToAllButton, mrNoToAll},
    {SYesToAllButton, mrYesToAll},
    {SHelpButton, mrNone},
}}};

/// The system's icon for the type, which is not to be destroyed; null for mtCustom.
HICON MsgDlgIcon(TMsgDlgType type);

}  // namespace vux
