#pragma once

#include <vux/editlist/combos/VUXComboBox.h>
#include <vux/platform/graphics/Bitmap.h>

namespace vux {

/// What a drive's item is made of.
struct TVUXDriveEntry {
  char letter;
  UINT type;                           ///< a DRIVE_ value
  std::optional<std::string> label{};  ///< nothing where it cannot be read
  std::optional<std::string> network_name{};
};

/// A combo box of the machine's drives, with their icons and names. The data of a CD-ROM's item points to a TBitmap of
/// a disc.
class TVUXDriveComboBox : public TVUXCustomComboBox {
  VUX_CLASS(TVUXDriveComboBox, TVUXCustomComboBox);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXDriveComboBox();

  /// A letter in lower case, at first that of the current directory; 0 for none. A change raises OnChange.
  char Drive() const { return drive_; }
  void SetDrive(char letter);

  void Click() override;

 protected:
  void CreateWnd() override;
  void Dispatch(TMessage& message) override;
  void DrawItem(int index, const TRect& rect, TOwnerDrawState state) override;

  /// Makes the items anew, as happens for every new window.
  virtual void BuildList();
  /// Asks the system.
  virtual std::vector<TVUXDriveEntry> ListDrives() const;

 private:
  TBitmap disc_;
  char drive_;
};

}  // namespace vux
