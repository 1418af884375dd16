/*
 * Edits one string list entry on copies held by the controls: Fill puts the entry's fields and
 * lines into them, and Store writes them back once the dialog was accepted. In between, the memo
 * is the only holder of the text, and the menu commands, the file commands and the line count all
 * work on it.
 */
#include <vux/design/lists/VUXStringListItemPropertiesEditorDlg.h>

#include <vux/core/containers/VUXStringList.h>
#include <vux/editlist/memo/VUXMemo.h>
#include <vux/platform/stock/FileDialogs.h>
#include <vux/platform/stock/Label.h>
#include <vux/platform/windowing/Clipboard.h>
#include <vux/platform/windowing/PopupMenu.h>

namespace vux {
namespace {

constexpr std::string_view kLayout =
#include <vux/design/lists/VUXStringListItemPropertiesEditorDlg.form.inc>
    ;

// The values 0 to 4 must match the tags of the edit menu's items in the layout, because EditClick
// chooses by tag.
enum TEditCommand { kCut, kCopy, kPaste, kDelete, kSelectAll };

}  // namespace

TVUXfrmsiprop::TVUXfrmsiprop() : TVUXListEntryDialog(kLayout) {}

void TVUXfrmsiprop::AfterConstruction() {
  Base::AfterConstruction();
  // Keeps the selected text marked while another control has the focus.
  Editor().SetHideSelection(false);
  Editor().OnChange = [this](TObject*) { SetLabels(); };
  Get<TMenuItem>("OpenItem").OnClick = {this, &Self::OpenClick};
  Get<TMenuItem>("SaveItem").OnClick = {this, &Self::SaveClick};
  // One handler serves all five items and tells them apart by their tags.
  for (std::string_view name : {"CutItem", "CopyItem", "PasteItem", "DeleteItem", "SelectAllItem"}) {
    Get<TMenuItem>(name).OnClick = {this, &Self::EditClick};
  }
  Get<TPopupMenu>("EditMenu").OnPopup = {this, &Self::EditMenuPopup};
  SetLabels();
}

TVUXMemo& TVUXfrmsiprop::Editor() const { return Get<TVUXMemo>("Editor"); }

void TVUXfrmsiprop::Fill(const TVUXStringListItem& item, int index) {
  ShowEntryFields(item, index);
  Editor().Lines().Assign(item.Items());
  // Counts the lines anew after the assignment, without depending on OnChange for it.
  SetLabels();
}

void TVUXfrmsiprop::Store(TVUXStringListItem& item) const {
  StoreEntryFields(item);
  TStringList lines;
  Editor().Lines().GetAsStrings(lines);
  item.SetItems(lines);
}

void TVUXfrmsiprop::SetLabels() {
  TStringList lines;
  Editor().Lines().GetAsStrings(lines);
  Get<TLabel>("l").SetCaption(std::to_string(lines.Count()));
}

void TVUXfrmsiprop::OpenClick(TObject*) {
  auto& dialog = Get<TOpenDialog>("OpenDialog");
  dialog.SetFileName("*.txt");
  if (!dialog.Execute()) return;
  // Loaded into a list of its own first, so a file that cannot be read raises before the memo's
  // text is touched.
  TStringList lines;
  lines.LoadFromFile(dialog.FileName());
  Editor().Lines().Assign(lines);
  SetLabels();
}

void TVUXfrmsiprop::SaveClick(TObject*) {
  auto& dialog = Get<TSaveDialog>("SaveDialog");
  dialog.SetFileName("*.txt");
  if (!dialog.Execute()) return;
  TStringList lines;
  Editor().Lines().GetAsStrings(lines);
  lines.SaveToFile(dialog.FileName());
}

void TVUXfrmsiprop::EditClick(TObject* sender) {
  TVUXMemo& memo = Editor();
  // The cast is unchecked, so this handler may be bound to menu items only. A tag outside the five
  // commands does nothing.
  switch (static_cast<TMenuItem*>(sender)->Tag()) {
    case kCut:
      return memo.CutToClipboard();
    case kCopy:
      return memo.CopyToClipboard();
    case kPaste:
      return memo.PasteFromClipboard();
    case kDelete:
      return memo.ClearSelection();
    case kSelectAll:
      return memo.SelectAll();
  }
}

void TVUXfrmsiprop::EditMenuPopup(TObject*) {
  // Selection and clipboard change while the menu is closed, so its items are set each time it
  // opens. Select All is left alone.
  const bool selection = Editor().SelLength() > 0;
  Get<TMenuItem>("PasteItem").SetEnabled(Clipboard().HasFormat(CF_TEXT));
  for (std::string_view name : {"CutItem", "CopyItem", "DeleteItem"}) Get<TMenuItem>(name).SetEnabled(selection);
}

bool VUXEditStringListItem(TVUXStringListItem& item, int index, bool /*adding*/) {
  const TOwned<TVUXfrmsiprop> dialog = CreateOwned<TVUXfrmsiprop>();
  dialog->Fill(item, index);
  // On cancel the entry has not been touched, since the dialog changed only its own controls.
  if (!dialog->Execute()) return false;
  dialog->Store(item);
  return true;
}

}  // namespace vux
