#pragma once

#include <vux/core/containers/VUXWaveList.h>
#include <vux/design/lists/VUXContainerEditor.h>

#include <optional>

namespace vux {

using TVUXWaveListEditorBase = TVUXContainerEditorOf<TVUXWaveList>;

/// Edits a wave list: one line for each sound, with its size, ident, compression and description. Plays the selected
/// one, and adds the ".wav" files that are dropped on it.
class TVUXWaveListEditorDlg : public TVUXWaveListEditorBase {
  VUX_CLASS(TVUXWaveListEditorDlg, TVUXWaveListEditorBase);

 public:
  TVUXWaveListEditorDlg();

  void SetWaves(const TVUXWaveList& list) { SetList(list); }
  /// Always rebuilds the lines.
  void SetLabels(int index, bool rebuild = true) override;
  void WriteGeneral() override;

  /// Index ";" size ";" ident ";" compressed ";" description.
  std::string BuildString(int index) const;

  void PlayClick(TObject* sender);

 protected:
  void AfterConstruction() override;

  std::string LineText(int index) const override { return BuildString(index); }
  void LoadDroppedFile(std::string_view file_name) override;
  void AddDroppedFile() override;
  void EndDrop() override { dropped_.reset(); }

 private:
  std::optional<TVUXWave> dropped_;
};

}  // namespace vux
