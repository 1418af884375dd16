#pragma once

#include <vux/core/sound/VUXWave.h>
#include <vux/design/services/VUXEditorDialog.h>

namespace vux {

class TComboBox;
class TDirectoryListBox;
class TFileListBox;
class TVUXCheckBox;

/// Chooses a wave: the user browses the folders for wave files, listens to them, and loads one into the dialog's own
/// wave. A list of favourite folders, and a folder to start in, are kept in the editor settings, whichever way the
/// dialog closes.
class TVUXWaveEditorDlg : public TVUXEditorDialog {
  VUX_CLASS(TVUXWaveEditorDlg, TVUXEditorDialog);

 public:
  TVUXWaveEditorDlg();

  void SetWave(const TVUXWave& wave);
  const TVUXWave& Wave() const { return wave_; }

  /// Brings the buttons and the labels of the wave up to date.
  void SetLabels();

  TDirectoryListBox& Folders() const;
  TFileListBox& FileList() const;
  TComboBox& Favourites() const;
  TVUXCheckBox& LockBox() const;

 protected:
  void AfterConstruction() override;
  void Activate() override;
  void DoClose(TCloseAction& action) override;

 private:
  void FormCreate();
  void LoadSettings();
  void SaveSettings();
  void PlaySelected() const;
  void LoadSelected();
  void SaveWave();
  void ClearWave();
  void PlayWave();
  void AddFavourite(const std::string& folder);
  void AddCurrentFolder();
  void RemoveFavourite();
  void ClearFavourites();
  void ChooseFavourite();

  TVUXWave wave_;
  std::string lock_path_;
  bool activated_ = false;
};

}  // namespace vux
