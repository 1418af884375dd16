#include <vux/design/appearance/VUXButtonLayoutEditorDlg.h>

#include <vux/controls/buttons/VUXSpeedButton.h>
#include <vux/core/appearance/VUXButtonLayout.h>
#include <vux/design/services/VUXCPGet.h>
#include <vux/platform/windowing/Application.h>

namespace vux {
namespace {

constexpr std::string_view kLayout =
#include <vux/design/appearance/VUXButtonLayoutEditorDlg.form.inc>
    ;

}  // namespace

TVUXButtonLayoutEditorDlg::TVUXButtonLayoutEditorDlg() : TVUXPreviewDialog(kLayout) {}

void TVUXButtonLayoutEditorDlg::AfterConstruction() {
  Base::AfterConstruction();
  test_ = &Get<TVUXSpeedButton>("test");
  Bind(test_->ButtonLayout(), {"Alignment", "AlignText2Glyph", "Spacing", "OffsetX", "OffsetY"});
  Bind(test_->ButtonLayout(), {"Arrow", "ArrowColor", "ArrowIndent", "ArrowSize", "ArrowPosition"});
  BindReset<TVUXButtonLayout>();
}

TPersistent& TVUXButtonLayoutEditorDlg::Edited() { return test_->ButtonLayout(); }

bool VUXCPGetButtonLayout(TVUXButtonLayout& layout) {
  return CreateOwned<TVUXButtonLayoutEditorDlg>(&Application())->Edit(layout);
}

}  // namespace vux
