#pragma once

#include <vux/platform/stock/ListBox.h>

namespace vux {

/// Lists the files of a directory that match a mask, sorted by name; hidden and system files are left out. The
/// process's current directory is where it starts, and is never changed.
class TFileListBox : public TCustomListBox {
  VUX_CLASS(TFileListBox, TCustomListBox);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TFileListBox();

  /// One that is not there raises an exception and changes nothing.
  const std::string& Directory() const { return directory_; }
  void SetDirectory(std::string_view value);

  /// Patterns separated by semicolons, as "*.wav;*.mid"; an empty one means "*.*".
  const std::string& Mask() const { return mask_; }
  void SetMask(std::string_view value);

  /// The full name of the selected file; empty while none is selected. Setting a name of another directory opens it.
  std::string FileName() const;
  void SetFileName(std::string_view value);

  /// Reads the disk again. The selection stays on its file, if that is still there.
  void Rescan();

  /// The selection or the list has changed.
  TNotifyEvent OnChange;

 protected:
  void CreateWnd() override;
  void Click() override;

 private:
  std::string directory_;
  std::string mask_ = "*.*";
  bool scanned_ = false;
};

}  // namespace vux
