#pragma once

#include <vux/core/containers/VUXWaveList.h>
#include <vux/design/lists/VUXContainerEditor.h>

#include <optional>

namespace vux {

using TVUXWaveListEditorBase = TVUXTextColumnEditorOf<TVUXWaveList>;

/// Edits a wave list: one line for each sound, with its size, ident, compression and description. Plays the selected
/// one, and adds the ".wav" files that are dropped on it.
class TVUXWaveListEditorDlg : public TVUXWaveListEditorBase {
  VUX_CLASS(TVUXWaveListEditorDlg, TVUXWaveListEditorBase);

 public:
  TVUXWaveListEditorDlg();

  void SetWaves(const TVUXWaveList& list) { SetList(list); }
  void WriteGeneral() override;

  void PlayClick(TObject* sender);

 protected:
  void AfterConstruction() override;

  /// The size of the sound.
  int EntrySize(const Item& item) const override;
  void LoadDroppedFile(std::string_view file_name) override;
  void AddDroppedFile() override;
  void EndDrop() override { dropped_.reset(); }

 private:
  std::optional<TVUXWave> dropped_;
};

}  // namespace vux
