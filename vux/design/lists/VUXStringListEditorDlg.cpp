/*
 * Supplies the string list's side of the shared container editor: its layout, file type, line
 * count and the handling of dropped text files. For each file the base loads a work list, then
 * copies it into a new entry.
 */
#include <vux/design/lists/VUXStringListEditorDlg.h>

#include <vux/design/lists/VUXCPGetLists.h>
#include <vux/design/lists/VUXStringListItemPropertiesEditorDlg.h>
#include <vux/editlist/lists/VUXListBox.h>
#include <vux/platform/runtime/FileStream.h>
#include <vux/system/dialogs/VUXMessages.h>

namespace vux {
namespace {

constexpr std::string_view kLayout =
#include <vux/design/lists/VUXStringListEditorDlg.form.inc>
    ;

}  // namespace

TVUXStringListEditorDlg::TVUXStringListEditorDlg()
    : TVUXStringListEditorBase(kLayout, TVUXListItemClassType::icStringList, "TVUXStringList", ".txt",
                               "Text files (*.txt)|*.txt", &VUXEditStringListItem) {}

int TVUXStringListEditorDlg::EntrySize(const Item& item) const { return item.Items().Count(); }

void TVUXStringListEditorDlg::LoadDroppedFile(std::string_view file_name) {
  // Created for the first file of a drop and reused for the others, until EndDrop frees it.
  if (!dropped_) dropped_.emplace();
  dropped_->Clear();
  dropped_->LoadFromFile(file_name);
}

// Needs a preceding LoadDroppedFile, which fills the work list.
void TVUXStringListEditorDlg::AddDroppedFile() { Working().AddItem().SetItems(*dropped_); }

void TVUXStringListEditorDlg::DropFailed(std::string_view file_name) {
  // The run-time library's text, without the place for the name, which follows on a line of its own.
  const std::string_view open_error =
      std::string_view(SFOpenError).substr(0, std::string_view(SFOpenError).find(" %s"));
  // Had the text no " %s", `find` would give npos and the whole text would be kept.
  VUXShowMessage(std::string(open_error) + ":\r" + std::string(file_name));
}

bool VUXCPGetStringList(TVUXStringList& list) { return VUXEditContainer<TVUXStringListEditorDlg>(list, -1); }

}  // namespace vux
