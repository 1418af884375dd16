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
void RegisterEditPage() {
  RegisterPage<TVUXEdit, TVUXMemo, TVUXMaskEdit, TVUXSpinEdit, TVUXBrowseEdit, TVUXColorEdit, TVUXFileOpenEdit,
               TVUXFileSaveEdit>(CTRL_EDIT);
  RegisterComponentEditors<TEditorOf<TVUXBaseEdit, TVUXEditComponentEditor>,
                           TEditorOf<TVUXCustomMemo, TVUXMemoComponentEditor>>();
}

}  // namespace vux::registration
