#include <vux/platform/runtime/Files.h>
#include <vux/platform/runtime/Text.h>
#include <vux/platform/stock/DirectoryListBox.h>
#include <vux/platform/stock/DriveComboBox.h>
#include <vux/platform/stock/FolderGlyphs.h>
#include <vux/platform/windowing/Application.h>

namespace vux {

namespace {

/// "c: [System]". Only fixed drives are asked for their name, since the others may take long to answer.
std::string CaptionOf(char drive) {
  const std::string root{drive, ':', '\\'};
  char volume[MAX_PATH + 1] = {};
  if (GetDriveTypeA(root.c_str()) == DRIVE_FIXED) {
    GetVolumeInformationA(root.c_str(), volume, sizeof volume, nullptr, nullptr, nullptr, nullptr, 0);
  }
  return root.substr(0, 2) + (volume[0] != '\0' ? " [" + std::string(volume) + "]" : "");
}

}  // namespace

TDriveComboBox::TDriveComboBox() {
  SetStyle(csOwnerDrawFixed);
  const DWORD present = GetLogicalDrives();
  for (char drive = 'a'; drive <= 'z'; ++drive) {
    if ((present >> (drive - 'a') & 1) != 0) Items().AddObject(CaptionOf(drive), drive);
  }
  SetDrive(GetCurrentDir()[0]);
}

void TDriveComboBox::SetDirList(TDirectoryListBox* value) { dir_list_ = value; }

char TDriveComboBox::Drive() const {
  return HasItem(ItemIndex()) ? static_cast<char>(Items().Objects(ItemIndex())) : '\0';
}

void TDriveComboBox::SetDrive(char value) { SetItemIndex(Items().IndexOfObject(LowerCase({&value, 1})[0])); }

void TDriveComboBox::Change() {
  // A drive that is not ready leaves the list where it is; the error reaches the user all the same.
  if (dir_list_ && Drive() != '\0') Application().Attempt(this, [this] { dir_list_->SetDrive(Drive()); });
  Base::Change();
}

void TDriveComboBox::DrawItem(int index, const TRect& rect, TOwnerDrawState) {
  DrawFolderLine(Canvas(), rect, 0, TFolderGlyph::kDrive, Items()[index]);
}

}  // namespace vux
