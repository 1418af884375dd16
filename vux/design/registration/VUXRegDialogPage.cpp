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
namespace {

#include <vux/design/registration/icons/AboutDlg.xpm>
#include <vux/design/registration/icons/BrowseDlg.xpm>
#include <vux/design/registration/icons/DirDlg.xpm>
#include <vux/design/registration/icons/MessageBoxDlg.xpm>
#include <vux/design/registration/icons/TipDlg.xpm>
#include <vux/design/registration/icons/WindowListDlg.xpm>

}  // namespace

void RegisterDialogPage() {
  RegisterComponents(CTRL_DIALOG, {{TClass::Of<TVUXAboutDlg>(), kAboutDlgIcon},
                                   {TClass::Of<TVUXBrowseDlg>(), kBrowseDlgIcon},
                                   {TClass::Of<TVUXDirDlg>(), kDirDlgIcon},
                                   {TClass::Of<TVUXTipDlg>(), kTipDlgIcon},
                                   {TClass::Of<TVUXWindowListDlg>(), kWindowListDlgIcon},
                                   {TClass::Of<TVUXMessageBoxDlg>(), kMessageBoxDlgIcon}});
  RegisterComponentEditor<TVUXMessageBoxDlg, TVUXMessageBoxComponentEditor>();
  RegisterComponentEditor<TVUXBaseDialog, TVUXDlgEditor>();
  RegisterComponentEditor<TVUXBrowseDlg, TVUXBrowseDlgEditor>();
}

}  // namespace vux::registration
