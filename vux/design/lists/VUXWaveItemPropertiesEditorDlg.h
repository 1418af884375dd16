#pragma once

#include <vux/design/lists/VUXListEntryDialog.h>

namespace vux {

class TVUXWaveComp;
class TVUXWaveListItem;

/// The properties of one entry of a wave list: its ident, description, compression and sound.
class TVUXFrmwiprop : public TVUXListEntryDialog {
  VUX_CLASS(TVUXFrmwiprop, TVUXListEntryDialog);

 public:
  TVUXFrmwiprop();

  /// Shows the properties of `item`, as the entry at `index`.
  void Fill(const TVUXWaveListItem& item, int index);
  /// Gives `item` the properties as they are now.
  void Store(TVUXWaveListItem& item) const;

  /// The sound that is edited.
  TVUXWaveComp& Sound() const;

  /// Describes the sound.
  void SetLabels();
  /// Edits the sound in the wave editor.
  void ChangeClick(TObject* sender);

 protected:
  void AfterConstruction() override;
};

/// Edits the entry at `index`, or one that is being added there; true, and the entry changed, on OK.
bool VUXEditWaveItem(TVUXWaveListItem& item, int index, bool adding);

}  // namespace vux
