#include <vux/core/application/VUXApplication.h>
#include <vux/platform/windowing/Application.h>
#include <vux/system/dialogs/VUXMessageBoxDlg.h>
#include <vux/system/dialogs/VUXMessages.h>

namespace vux {

namespace {

TVUXMessageBoxDlg* RegisteredBox() { return dynamic_cast<TVUXMessageBoxDlg*>(VUXApplication().MessageBoxDlg()); }

}  // namespace

void VUXShowMessage(std::string_view text) {
  if (TVUXMessageBoxDlg* box = RegisteredBox()) {
    box->ShowMessage(text);
  } else {
    ShowMessage(text);
  }
}

TModalResult VUXMessageDlg(std::string_view text, TMsgDlgType type, TMsgDlgButtons buttons, int help_context) {
  return VUXMessageDlgPos(text, type, buttons, help_context, -1, -1);
}

TModalResult VUXMessageDlgPos(std::string_view text, TMsgDlgType type, TMsgDlgButtons buttons, int help_context, int x,
                              int y) {
  if (TVUXMessageBoxDlg* box = RegisteredBox()) return box->MessageDlgPos(text, type, buttons, help_context, x, y);
  return MessageDlgPos(text, type, buttons, help_context, x, y);
}

int VUXMessageBox(std::string_view text, std::string_view caption, UINT flags) {
  if (TVUXMessageBoxDlg* box = RegisteredBox()) return box->MessageBox(text, caption, flags);
  return Application().MessageBox(text, caption, flags);
}

TModalResult VUXExecuteMsg(std::string_view caption, std::string_view pattern,
                           std::initializer_list<TFormatArg> arguments, TMsgDlgButtons buttons,
                           std::optional<TMsgDlgType> type, int help_context, int x, int y, int default_button) {
  TVUXMessageBoxDlg* box = RegisteredBox();
  if (box == nullptr) return mrNone;
  return box->Execute(caption, pattern, arguments, buttons, type, help_context, x, y, default_button);
}

}  // namespace vux
