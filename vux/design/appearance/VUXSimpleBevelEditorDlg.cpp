#include <vux/design/appearance/VUXSimpleBevelEditorDlg.h>

#include <vux/controls/shapes/VUXShapeControl.h>
#include <vux/core/appearance/VUXSimpleBevel.h>
#include <vux/design/services/VUXCPGet.h>
#include <vux/platform/windowing/Application.h>

namespace vux {
namespace {

constexpr std::string_view kLayout =
#include <vux/design/appearance/VUXSimpleBevelEditorDlg.form.inc>
    ;

}  // namespace

TVUXSimpleBevelEditorDlg::TVUXSimpleBevelEditorDlg() : TVUXPreviewDialog(kLayout) {}

void TVUXSimpleBevelEditorDlg::AfterConstruction() {
  Base::AfterConstruction();
  test_ = &Get<TVUXShapeControl>("test");
  Bind(test_->Bevel(), {"Style", "Width", "LightColor", "ShadowColor", "Color"});
  BindReset<TVUXSimpleBevel>();
}

TPersistent& TVUXSimpleBevelEditorDlg::Edited() { return test_->Bevel(); }

bool VUXCPGetSimpleBevel(TVUXSimpleBevel& bevel) {
  return CreateOwned<TVUXSimpleBevelEditorDlg>(&Application())->Edit(bevel);
}

}  // namespace vux
