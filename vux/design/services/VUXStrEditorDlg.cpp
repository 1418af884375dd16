#include <vux/design/services/VUXStrEditorDlg.h>

#include <vux/platform/stock/Edit.h>
#include <vux/platform/stock/Label.h>
#include <vux/platform/stock/Memo.h>

namespace vux {
namespace {

constexpr std::string_view kLayout =
#include <vux/design/services/VUXStrEditorDlg.form.inc>
    ;

}  // namespace

TVUXStrEditorDlg::TVUXStrEditorDlg() : TVUXEditorDialog(kLayout) {}

void TVUXStrEditorDlg::AfterConstruction() {
  Base::AfterConstruction();
  Memo().SetText("str");
}

TLabel& TVUXStrEditorDlg::Prompt() const { return Get<TLabel>("sh"); }
TMemo& TVUXStrEditorDlg::Memo() const { return Get<TMemo>("str"); }
TEdit& TVUXStrEditorDlg::LongHint() const { return Get<TEdit>("lh"); }

}  // namespace vux
