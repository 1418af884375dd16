#include <vux/design/registration/VUXRegistration.h>

#include <vux/design/components/VUXExtendedEditors.h>
#include <vux/design/registration/VUXPages.h>
#include <vux/editlist/combos/VUXComboBox.h>
#include <vux/editlist/lists/VUXCustomListBox.h>
#include <vux/editlist/lists/VUXListBox.h>
#include <vux/editlist/pickers/VUXColorPickers.h>
#include <vux/editlist/pickers/VUXDriveComboBox.h>
#include <vux/editlist/pickers/VUXFontPickers.h>
#include <vux/editlist/pickers/VUXFontSizeComboBox.h>
#include <vux/editlist/pickers/VUXImageComboBox.h>
#include <vux/editlist/pickers/VUXImageListBox.h>
#include <vux/editlist/pickers/VUXPrinterComboBox.h>
#include <vux/platform/ide/ComponentPalette.h>
#include <vux/platform/ide/EditorRegistry.h>
#include <vux/platform/runtime/ClassRegistry.h>

namespace vux::registration {
void RegisterListPage() {
  RegisterPage<TVUXListBox, TVUXImageListBox, TVUXComboBox, TVUXImageComboBox, TVUXColorComboBox, TVUXFontComboBox,
               TVUXFontSizeComboBox, TVUXPrinterComboBox, TVUXDriveComboBox>(CTRL_LIST);
  RegisterComponentEditors<TEditorOf<TVUXColorComboBox, TVUXColorComboBoxComponentEditor>,
                           TEditorOf<TVUXFontComboBox, TVUXFontComboBoxComponentEditor>,
                           TEditorOf<TVUXImageComboBox, TVUXImageComboBoxComponentEditor>,
                           TEditorOf<TVUXImageListBox, TVUXImageListBoxComponentEditor>,
                           TEditorOf<TVUXCustomListBox, TVUXCustomListBoxComponentEditor>,
                           TEditorOf<TVUXListBox, TVUXListBoxComponentEditor>>();
}

}  // namespace vux::registration
