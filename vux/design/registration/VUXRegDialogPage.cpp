#include <vux/design/registration/VUXRegistration.h>

#include <vux/design/components/VUXSystemEditors.h>
#include <vux/design/registration/VUXPages.h>
#include <vux/platform/ide/ComponentPalette.h>
#include <vux/platform/ide/EditorRegistry.h>
#include <vux/platform/runtime/ClassRegistry.h>
#include <vux/system/dialogs/VUXAboutDlg.h>
#include <vux/system/dialogs/VUXBaseDialog.h>
#include <vux/system/dialogs/VUXBrowseDlg.h>
#include <vux/system/dialogs/VUXDirDlg.h>
#include <vux/system/dialogs/VUXMessageBoxDlg.h>
#include <vux/system/dialogs/VUXTipDlg.h>
#include <vux/system/dialogs/VUXWindowListDlg.h>

namespace vux::registration {
void RegisterDialogPage() {
  RegisterPage<TVUXAboutDlg, TVUXBrowseDlg, TVUXDirDlg, TVUXTipDlg, TVUXWindowListDlg, TVUXMessageBoxDlg>(CTRL_DIALOG);
  RegisterComponentEditors<TEditorOf<TVUXMessageBoxDlg, TVUXMessageBoxComponentEditor>,
                           TEditorOf<TVUXBaseDialog, TVUXDlgEditor>, TEditorOf<TVUXBrowseDlg, TVUXBrowseDlgEditor>>();
}

}  // namespace vux::registration
