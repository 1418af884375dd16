#pragma once

#include <vux/design/services/VUXEditorDialog.h>

namespace vux {

class TVUXListItem;

/// The base of the dialogs that edit one entry of a container. Their layouts share the fields of every entry: the
/// label "Index", the spin edit "ed" for the ident, the edit "desc" for the description and the check box
/// "Compressed"; a descendant adds what its kind of entry holds.
class TVUXListEntryDialog : public TVUXEditorDialog {
  VUX_CLASS(TVUXListEntryDialog, TVUXEditorDialog);

 protected:
  using TVUXEditorDialog::TVUXEditorDialog;

  /// Shows the fields that every entry has, for `item` as the entry at `index`.
  void ShowEntryFields(const TVUXListItem& item, int index);
  /// Gives `item` the fields that every entry has, as they are now.
  void StoreEntryFields(TVUXListItem& item) const;
};

}  // namespace vux
