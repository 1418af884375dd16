#include <vux/design/lists/VUXStringListEditorDlg.h>

#include <vux/design/lists/VUXCPGetLists.h>
#include <vux/design/lists/VUXStringListItemPropertiesEditorDlg.h>
#include <vux/editlist/lists/VUXListBox.h>
#include <vux/platform/runtime/FileStream.h>
#include <vux/platform/runtime/Format.h>
#include <vux/system/dialogs/VUXMessages.h>

namespace vux {
namespace {

constexpr std::string_view kLayout =
#include <vux/design/lists/VUXStringListEditorDlg.form.inc>
    ;

constexpr int kLineHeight = 14;

}  // namespace

void TVUXStringListEditorDlg::Describe(TClassBuilder<Self>&) {}

TVUXStringListEditorDlg::TVUXStringListEditorDlg()
    : TVUXStringListEditorBase(kLayout, TVUXListItemClassType::icStringList, "TVUXStringList", ".txt",
                               "Text files (*.txt)|*.txt", &VUXEditStringListItem) {}

void TVUXStringListEditorDlg::AfterConstruction() {
  Base::AfterConstruction();
  List().SetItemHeight(kLineHeight);
}

std::string TVUXStringListEditorDlg::BuildString(int index) const {
  const TVUXStringListItem& item = Working().Items(index);
  return Format("%d;%d;%d;%d;%s", index, item.Items().Count(), item.Ident(), item.Compressed() ? 1 : 0,
                item.Description().c_str());
}

void TVUXStringListEditorDlg::SetLabels(int index, bool) { Base::SetLabels(index, true); }

void TVUXStringListEditorDlg::LoadDroppedFile(std::string_view file_name) {
  if (!dropped_) dropped_.emplace();
  dropped_->Clear();
  dropped_->LoadFromFile(file_name);
}

void TVUXStringListEditorDlg::AddDroppedFile() { Working().AddItem().SetItems(*dropped_); }

void TVUXStringListEditorDlg::DropFailed(std::string_view file_name) {
  // The run-time library's text, without the place for the name, which follows on a line of its own.
  const std::string_view open_error =
      std::string_view(SFOpenError).substr(0, std::string_view(SFOpenError).find(" %s"));
  VUXShowMessage(std::string(open_error) + ":\r" + std::string(file_name));
}

bool VUXCPGetStringList(TVUXStringList& list) { return VUXEditContainer<TVUXStringListEditorDlg>(list, -1); }

}  // namespace vux
