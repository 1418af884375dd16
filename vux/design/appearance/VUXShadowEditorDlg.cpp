#include <vux/design/appearance/VUXShadowEditorDlg.h>

#include <vux/controls/shapes/VUXShapeLabel.h>
#include <vux/core/appearance/VUXShadow.h>
#include <vux/design/services/VUXCPGet.h>
#include <vux/platform/windowing/Application.h>

namespace vux {
namespace {

constexpr std::string_view kLayout =
#include <vux/design/appearance/VUXShadowEditorDlg.form.inc>
    ;

}  // namespace

TVUXShadowEditorDlg::TVUXShadowEditorDlg() : TVUXPreviewDialog(kLayout) {}

void TVUXShadowEditorDlg::AfterConstruction() {
  Base::AfterConstruction();
  test_ = &Get<TVUXShapeLabel>("test");
  Bind(test_->Shadow(), {"Style", "Color", "Depth"});
  BindReset<TVUXShadow>();
}

TPersistent& TVUXShadowEditorDlg::Edited() { return test_->Shadow(); }

bool VUXCPGetShadow(TVUXShadow& shadow) { return CreateOwned<TVUXShadowEditorDlg>(&Application())->Edit(shadow); }

}  // namespace vux
