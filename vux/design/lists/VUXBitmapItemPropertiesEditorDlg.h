#pragma once

#include <vux/design/lists/VUXListEntryDialog.h>

namespace vux {

class TBitmap;
class TVUXBitmapListItem;

/// The properties of one entry of a bitmap list: its picture, colour depth, description, ident and compression.
class Tvuxfrmbiprop : public TVUXListEntryDialog {
  VUX_CLASS(Tvuxfrmbiprop, TVUXListEntryDialog);

 public:
  Tvuxfrmbiprop();

  /// Shows the properties of `item`, as the entry at `index`. An entry that is being added shows no size.
  void Fill(const TVUXBitmapListItem& item, int index, bool adding = false);
  /// Gives `item` the properties as they are now.
  void Store(TVUXBitmapListItem& item) const;

  /// The picture that is edited.
  TBitmap& Picture() const;

  /// Loads a picture of the user's choice. One that cannot be read raises, and the former picture stays.
  void ChangeClick(TObject* sender);

 protected:
  void AfterConstruction() override;

 private:
  void ShowSize();
};

/// Edits the entry at `index`, or one that is being added there; true, and the entry changed, on OK.
bool VUXEditBitmapItem(TVUXBitmapListItem& item, int index, bool adding);

}  // namespace vux
