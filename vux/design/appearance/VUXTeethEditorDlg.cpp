#include <vux/design/appearance/VUXTeethEditorDlg.h>

#include <vux/controls/shapes/VUXTeethShape.h>
#include <vux/core/appearance/VUXTeeth.h>
#include <vux/design/services/VUXCPGet.h>
#include <vux/platform/windowing/Application.h>

namespace vux {
namespace {

constexpr std::string_view kLayout =
#include <vux/design/appearance/VUXTeethEditorDlg.form.inc>
    ;

}  // namespace

TVUXTeethEditorDlg::TVUXTeethEditorDlg() : TVUXPreviewDialog(kLayout) {}

void TVUXTeethEditorDlg::AfterConstruction() {
  Base::AfterConstruction();
  test_ = &Get<TVUXTeethShape>("test");
  Bind(test_->Teeth(), {"Direction", "Count", "Width", "Height", "SetPerCount", "Offset"});
  BindReset<TVUXTeeth>();
}

TPersistent& TVUXTeethEditorDlg::Edited() { return test_->Teeth(); }

bool VUXCPGetTeeth(TVUXTeeth& teeth) { return CreateOwned<TVUXTeethEditorDlg>(&Application())->Edit(teeth); }

}  // namespace vux
