#pragma once

// The small modal dialogs: a message with buttons, and a question that takes a line of text.

#include <vux/platform/runtime/Enum.h>
#include <vux/platform/runtime/Format.h>
#include <vux/platform/windowing/ModalResult.h>

#include <string>
#include <string_view>

namespace vux {

VUX_ENUM(TMsgDlgType, mtWarning, mtError, mtInformation, mtConfirmation, mtCustom);
VUX_ENUM(TMsgDlgBtn, mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp);
using TMsgDlgButtons = TSet<TMsgDlgBtn>;

/// Shows a message with the caption and icon of its type (mtCustom: the application's title and no icon) and returns
/// the modal result of the button that was pressed; mrCancel when the dialog was closed. Enter presses OK, Yes or
/// Retry, and Escape presses Cancel, No or OK, whichever comes first.
TModalResult MessageDlg(std::string_view text, TMsgDlgType type, TMsgDlgButtons buttons, int help_context = 0);

/// The same at a screen position. A negative coordinate centres the dialog along its axis.
TModalResult MessageDlgPos(std::string_view text, TMsgDlgType type, TMsgDlgButtons buttons, int help_context, int x,
                           int y);

void ShowMessage(std::string_view text);

void ShowMessageFmt(std::string_view pattern, const auto&... arguments) { ShowMessage(Format(pattern, arguments...)); }

/// Lets the user edit `value`. False, with `value` untouched, when the dialog was cancelled.
bool InputQuery(std::string_view caption, std::string_view prompt, std::string& value);

}  // namespace vux
