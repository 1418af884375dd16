#pragma once

#include <vux/platform/stock/ComboBox.h>

namespace vux {

class TDirectoryListBox;

/// Lists the drives, with the names of their volumes.
class TDriveComboBox : public TCustomComboBox {
  VUX_CLASS(TDriveComboBox, TCustomComboBox);

 public:
  TDriveComboBox();

  /// In lower case; 0 while none is selected. Setting it raises no event, and a letter without a drive selects none.
  char Drive() const;
  void SetDrive(char value);

  /// Is sent to the drive that the user chooses.
  void SetDirList(TDirectoryListBox* value);

 protected:
  void Change() override;
  void DrawItem(int index, const TRect& rect, TOwnerDrawState state) override;

 private:
  TWeakRef<TDirectoryListBox> dir_list_;
};

}  // namespace vux
