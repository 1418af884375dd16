#include <vux/platform/stock/CommonDialog.h>

#include <commdlg.h>
#include <dlgs.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/ModalScope.h>

namespace vux {
namespace {

/// The help topic of the dialog that is open.
constinit int open_help_context = 0;

}  // namespace

void TCommonDialog::Describe(TClassBuilder<Self>& type) {
  type.Publish("HelpContext", &Self::HelpContext, &Self::SetHelpContext).Default(0);
}

bool TCommonDialog::RunModal(TFunctionRef<bool(HWND owner)> show) {
  const HWND owner = GetActiveWindow() != nullptr ? GetActiveWindow() : Application().Handle();
  const TLifeGuard alive(this);
  const TScopedValue topic(open_help_context, help_context_);
  const TModalScope modal(owner);
  return show(owner) && alive;
}

UINT_PTR CALLBACK TCommonDialog::HelpHook(HWND, UINT msg, WPARAM wparam, LPARAM lparam) {
  const bool asks_for_help = msg == WM_NOTIFY ? reinterpret_cast<const NMHDR*>(lparam)->code == CDN_HELP
                                              : msg == WM_COMMAND && LOWORD(wparam) == pshHelp;
  if (!asks_for_help) return FALSE;
  if (open_help_context != 0) Application().Attempt(nullptr, [] { Application().HelpContext(open_help_context); });
  return TRUE;
}

}  // namespace vux
