#include <vux/design/appearance/VUXSmallBarEditorDlg.h>

#include <vux/controls/meters/VUXProgress.h>
#include <vux/core/appearance/VUXSmallBar.h>
#include <vux/design/services/VUXCPGet.h>
#include <vux/platform/windowing/Application.h>

namespace vux {
namespace {

constexpr std::string_view kLayout =
#include <vux/design/appearance/VUXSmallBarEditorDlg.form.inc>
    ;

}  // namespace

TVUXSmallBarEditorDlg::TVUXSmallBarEditorDlg() : TVUXPreviewDialog(kLayout) {}

void TVUXSmallBarEditorDlg::AfterConstruction() {
  Base::AfterConstruction();
  test_ = &Get<TVUXProgress>("test");
  Bind(test_->SmallBar(), {"BarColor", "BarCount", "HSpace", "VSpace", "AutoSize"});
  BindReset<TVUXSmallBar>();
}

TPersistent& TVUXSmallBarEditorDlg::Edited() { return test_->SmallBar(); }

bool VUXCPGetSmallBar(TVUXSmallBar& bar) { return CreateOwned<TVUXSmallBarEditorDlg>(nullptr)->Edit(bar); }

}  // namespace vux
