#include <vux/design/appearance/VUXBrushEditorDlg.h>

#include <vux/controls/shapes/VUXShapeControl.h>
#include <vux/design/services/VUXCPGet.h>
#include <vux/platform/windowing/Application.h>

namespace vux {
namespace {

constexpr std::string_view kLayout =
#include <vux/design/appearance/VUXBrushEditorDlg.form.inc>
    ;

}  // namespace

TVUXBrushEditorDlg::TVUXBrushEditorDlg() : TVUXPreviewDialog(kLayout) {}

void TVUXBrushEditorDlg::AfterConstruction() {
  Base::AfterConstruction();
  test_ = &Get<TVUXShapeControl>("test");
  Bind(test_->Brush(), {"Color", "Style"});
}

TPersistent& TVUXBrushEditorDlg::Edited() { return test_->Brush(); }

bool VUXCPGetBrush(TBrush& brush) { return CreateOwned<TVUXBrushEditorDlg>(&Application())->Edit(brush); }

}  // namespace vux
