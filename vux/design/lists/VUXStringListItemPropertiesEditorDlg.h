#pragma once

#include <vux/design/lists/VUXListEntryDialog.h>

namespace vux {

class TVUXMemo;
class TVUXStringListItem;

/// The properties of one entry of a string list: its ident, description, compression and lines.
class TVUXfrmsiprop : public TVUXListEntryDialog {
  VUX_CLASS(TVUXfrmsiprop, TVUXListEntryDialog);

 public:
  TVUXfrmsiprop();

  /// Shows the properties of `item`, as the entry at `index`.
  void Fill(const TVUXStringListItem& item, int index);
  /// Gives `item` the properties as they are now.
  void Store(TVUXStringListItem& item) const;

  TVUXMemo& Editor() const;
  /// Shows the number of lines.
  void SetLabels();

  void OpenClick(TObject* sender);
  void SaveClick(TObject* sender);
  /// Cut, copy, paste, delete or select all, as the item's Tag says.
  void EditClick(TObject* sender);
  void EditMenuPopup(TObject* sender);

 protected:
  void AfterConstruction() override;
};

/// Edits the entry at `index`, or one that is being added there; true, and the entry changed, on OK.
bool VUXEditStringListItem(TVUXStringListItem& item, int index, bool adding);

}  // namespace vux
