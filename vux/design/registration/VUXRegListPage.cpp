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
namespace {

#include <vux/design/registration/icons/ColorComboBox.xpm>
#include <vux/design/registration/icons/ComboBox.xpm>
#include <vux/design/registration/icons/DriveComboBox.xpm>
#include <vux/design/registration/icons/FontComboBox.xpm>
#include <vux/design/registration/icons/FontSizeComboBox.xpm>
#include <vux/design/registration/icons/ImageComboBox.xpm>
#include <vux/design/registration/icons/ImageListBox.xpm>
#include <vux/design/registration/icons/ListBox.xpm>
#include <vux/design/registration/icons/PrinterComboBox.xpm>

}  // namespace

void RegisterListPage() {
  RegisterComponents(CTRL_LIST, {{TClass::Of<TVUXListBox>(), kListBoxIcon},
                                 {TClass::Of<TVUXImageListBox>(), kImageListBoxIcon},
                                 {TClass::Of<TVUXComboBox>(), kComboBoxIcon},
                                 {TClass::Of<TVUXImageComboBox>(), kImageComboBoxIcon},
                                 {TClass::Of<TVUXColorComboBox>(), kColorComboBoxIcon},
                                 {TClass::Of<TVUXFontComboBox>(), kFontComboBoxIcon},
                                 {TClass::Of<TVUXFontSizeComboBox>(), kFontSizeComboBoxIcon},
                                 {TClass::Of<TVUXPrinterComboBox>(), kPrinterComboBoxIcon},
                                 {TClass::Of<TVUXDriveComboBox>(), kDriveComboBoxIcon}});
  RegisterComponentEditor<TVUXColorComboBox, TVUXColorComboBoxComponentEditor>();
  RegisterComponentEditor<TVUXFontComboBox, TVUXFontComboBoxComponentEditor>();
  RegisterComponentEditor<TVUXImageComboBox, TVUXImageComboBoxComponentEditor>();
  RegisterComponentEditor<TVUXImageListBox, TVUXImageListBoxComponentEditor>();
  RegisterComponentEditor<TVUXCustomListBox, TVUXCustomListBoxComponentEditor>();
  RegisterComponentEditor<TVUXListBox, TVUXListBoxComponentEditor>();
}

}  // namespace vux::registration
