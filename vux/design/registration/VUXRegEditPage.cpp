#include <vux/design/registration/VUXRegistration.h>

#include <vux/design/components/VUXStandardEditors.h>
#include <vux/design/registration/VUXPages.h>
#include <vux/editlist/browse/VUXBrowseEdit.h>
#include <vux/editlist/browse/VUXColorEdit.h>
#include <vux/editlist/browse/VUXFileOpenEdit.h>
#include <vux/editlist/browse/VUXFileSaveEdit.h>
#include <vux/editlist/edits/VUXEdit.h>
#include <vux/editlist/engine/VUXBaseEdit.h>
#include <vux/editlist/masked/VUXMaskEdit.h>
#include <vux/editlist/memo/VUXCustomMemo.h>
#include <vux/editlist/memo/VUXMemo.h>
#include <vux/editlist/spin/VUXSpinEdit.h>
#include <vux/platform/ide/ComponentPalette.h>
#include <vux/platform/ide/EditorRegistry.h>
#include <vux/platform/runtime/ClassRegistry.h>

namespace vux::registration {
namespace {

#include <vux/design/registration/icons/BrowseEdit.xpm>
#include <vux/design/registration/icons/ColorEdit.xpm>
#include <vux/design/registration/icons/Edit.xpm>
#include <vux/design/registration/icons/FileOpenEdit.xpm>
#include <vux/design/registration/icons/FileSaveEdit.xpm>
#include <vux/design/registration/icons/MaskEdit.xpm>
#include <vux/design/registration/icons/Memo.xpm>
#include <vux/design/registration/icons/SpinEdit.xpm>

}  // namespace

void RegisterEditPage() {
  RegisterComponents(CTRL_EDIT, {{TClass::Of<TVUXEdit>(), kEditIcon},
                                 {TClass::Of<TVUXMemo>(), kMemoIcon},
                                 {TClass::Of<TVUXMaskEdit>(), kMaskEditIcon},
                                 {TClass::Of<TVUXSpinEdit>(), kSpinEditIcon},
                                 {TClass::Of<TVUXBrowseEdit>(), kBrowseEditIcon},
                                 {TClass::Of<TVUXColorEdit>(), kColorEditIcon},
                                 {TClass::Of<TVUXFileOpenEdit>(), kFileOpenEditIcon},
                                 {TClass::Of<TVUXFileSaveEdit>(), kFileSaveEditIcon}});
  RegisterComponentEditor<TVUXBaseEdit, TVUXEditComponentEditor>();
  RegisterComponentEditor<TVUXCustomMemo, TVUXMemoComponentEditor>();
}

}  // namespace vux::registration
