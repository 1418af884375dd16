#pragma once

#include <vux/platform/stock/ListBox.h>

namespace vux {

class TCustomLabel;
class TFileListBox;

/// Lists a directory with those above it and those right below it. A double click or Enter opens the selected one.
/// The process's current directory is where it starts, and is never changed.
class TDirectoryListBox : public TCustomListBox {
  VUX_CLASS(TDirectoryListBox, TCustomListBox);

 public:
  TDirectoryListBox();

  /// The open directory. One that is not there, or a drive that is not ready, raises an exception and changes nothing.
  const std::string& Directory() const { return directory_; }
  void SetDirectory(std::string_view value);

  /// Its letter, or 0 for a network path.
  char Drive() const;
  void SetDrive(char value);

  /// Is kept showing Directory, shortened to the label's width.
  void SetDirLabel(TCustomLabel* value);

  /// Is kept listing the files of Directory.
  TFileListBox* FileList() const { return file_list_; }
  void SetFileList(TFileListBox* value);

  std::string GetItemPath(int index) const;

  /// Reads the disk again.
  void Rescan();

  TNotifyEvent OnChange;

 protected:
  void CreateWnd() override;
  void DblClick() override;
  void KeyPress(char& key) override;
  void DrawItem(int index, const TRect& rect, TOwnerDrawState state) override;

 private:
  void OpenSelected();
  void ShowInLabel() const;
  void ShowInFileList() const;

  std::string directory_;
  std::vector<std::string> open_paths_;  // from the root down to directory_
  TWeakRef<TCustomLabel> dir_label_;
  TWeakRef<TFileListBox> file_list_;
};

}  // namespace vux
