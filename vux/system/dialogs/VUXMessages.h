#pragma once

#include <vux/platform/runtime/Win32.h>
#include <vux/platform/stock/Dialogs.h>

#include <optional>

namespace vux {

// The routines for showing a message. They go through the application's TVUXMessageBoxDlg, so that one such component
// styles every message; without one they show the platform's dialogs.

void VUXShowMessage(std::string_view text);

void VUXShowMessageFmt(std::string_view pattern, const auto&... arguments) {
  VUXShowMessage(Format(pattern, arguments...));
}

TModalResult VUXMessageDlg(std::string_view text, TMsgDlgType type, TMsgDlgButtons buttons, int help_context = 0);
TModalResult VUXMessageDlgPos(std::string_view text, TMsgDlgType type, TMsgDlgButtons buttons, int help_context, int x,
                              int y);

int VUXMessageBox(std::string_view text, std::string_view caption, UINT flags = MB_OK);

/// TVUXMessageBoxDlg::Execute. Without a component it shows nothing and returns mrNone.
TModalResult VUXExecuteMsg(std::string_view caption, std::string_view pattern,
                           std::initializer_list<TFormatArg> arguments, TMsgDlgButtons buttons,
                           std::optional<TMsgDlgType> type, int help_context, int x, int y, int default_button);

}  // namespace vux
