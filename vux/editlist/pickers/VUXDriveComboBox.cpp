/*
 * Lists the machine's drives and ties the selected item to drive_. Each new window refills the
 * items from ListDrives and selects drive_ again; SetDrive and clicks change it afterwards. An
 * item's text has to begin with the drive's letter, because SetDrive, Click and DrawItem all tell
 * the drive from it.
 */
#include <vux/editlist/pickers/VUXDriveComboBox.h>

#include <shellapi.h>
#include <vux/core/drawing/VUXMeasureText.h>
#include <vux/platform/graphics/Artwork.h>
#include <vux/platform/runtime/AnsiText.h>
#include <vux/platform/runtime/Files.h>
#include <vux/platform/runtime/Text.h>
#include <winnetwk.h>
#include <vux/editlist/pickers/CdRom.xpm>

namespace vux {
namespace {

constexpr int kIconGap = 6;

std::string RootOf(char letter) { return {letter, ':', '\\'}; }

char CurrentDrive() {
  const std::string directory = GetCurrentDir();
  // A directory on a network share can start with a backslash instead of a letter, which gives 0.
  return !directory.empty() && IsLetter(directory[0]) ? LowCase(directory[0]) : '\0';
}

std::optional<std::string> GetDriveVolumeLabel(char letter) {
  char label[MAX_PATH + 1] = "";
  // Without this flag an empty drive could make the system show an error box. The mode belongs to
  // the whole process, so the old one is put back.
  const UINT old_mode = SetErrorMode(SEM_FAILCRITICALERRORS);
  const BOOL found =
      GetVolumeInformationA(RootOf(letter).c_str(), label, sizeof label, nullptr, nullptr, nullptr, nullptr, 0);
  SetErrorMode(old_mode);
  return found ? std::optional<std::string>(label) : std::nullopt;
}

/// A drive's label in brackets; empty where it cannot be read.
std::string LabelText(const std::optional<std::string>& label) { return label ? "[" + *label + "]" : ""; }

std::optional<std::string> NetworkName(char letter) {
  // WNetGetConnection wants the bare device, such as Z:, without a backslash.
  const char device[] = {UpCase(letter), ':', '\0'};
  char name[MAX_PATH + 1] = "";
  DWORD size = sizeof name;
  if (WNetGetConnectionA(device, name, &size) != NO_ERROR) return std::nullopt;
  return name;
}

/// Nothing for a kind of drive that is not listed.
std::optional<std::string> ItemFor(const TVUXDriveEntry& drive) {
  const std::string name{LowCase(drive.letter), ':'};
  switch (drive.type) {
    case DRIVE_REMOVABLE:
      return name;
    case DRIVE_REMOTE:
    case DRIVE_FIXED:
    case DRIVE_CDROM:
    case DRIVE_RAMDISK:
      // Drive C with the label SYSTEM gives c: [system]. A network name takes the place of the
      // label; with neither, the item is the letter, a colon and a space.
      return name + " " + AnsiLowerCase(drive.network_name.value_or(LabelText(drive.label)));
    default:
      return std::nullopt;
  }
}

}  // namespace

void TVUXDriveComboBox::Describe(TClassBuilder<Self>& type) {
  type.Publish(kPickerProperties);
  type.Publish(kPickerEvents);
  type.Publish(kComboPlacement);
}

TVUXDriveComboBox::TVUXDriveComboBox() : disc_(LoadArtwork(kCdRom)), drive_(CurrentDrive()) {
  ExcludeStyle({csSetCaption});
  SetStyle(csOwnerDrawFixed);
  SetItemHeight(VUXGetFontHeight(Font()));
}

void TVUXDriveComboBox::SetDrive(char letter) {
  // The present letter is still looked up while nothing is selected, which lets CreateWnd select
  // drive_ in a fresh list.
  if (ItemIndex() >= 0 && LowCase(letter) == drive_) return;
  drive_ = LowCase(letter);
  if (drive_ == '\0') SetItemIndex(-1);
  for (int index = 0; index < Count(); ++index) {
    // For a drive_ of 0 none of the items from BuildList matches, since each begins with a letter,
    // so the selection stays cleared.
    if (!StartsText(std::string{drive_, ':'}, Items()[index])) continue;
    SetItemIndex(index);
    break;
  }
  Change();
}

void TVUXDriveComboBox::Click() {
  const TLifeGuard alive(this);
  Base::Click();
  if (alive && ItemIndex() >= 0) SetDrive(ItemText()[0]);
}

std::vector<TVUXDriveEntry> TVUXDriveComboBox::ListDrives() const {
  std::vector<TVUXDriveEntry> drives;
  const DWORD present = GetLogicalDrives();
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    // Bit 0 stands for drive A, so a mask of 12 lists c and d.
    if ((present >> (letter - 'a') & 1) == 0) continue;
    TVUXDriveEntry& drive = drives.emplace_back(TVUXDriveEntry{letter, GetDriveTypeA(RootOf(letter).c_str())});
    if (drive.type == DRIVE_REMOTE) drive.network_name = NetworkName(letter);
    // Asking a removable drive would spin it up.
    if (drive.type != DRIVE_REMOVABLE && !drive.network_name) drive.label = GetDriveVolumeLabel(letter);
  }
  return drives;
}

void TVUXDriveComboBox::BuildList() {
  Items().Clear();
  for (const TVUXDriveEntry& drive : ListDrives()) {
    // The item data points into this control, so disc_ must stay where it is as long as the items
    // are in use.
    const TItemData picture = drive.type == DRIVE_CDROM ? reinterpret_cast<TItemData>(&disc_) : 0;
    if (const std::optional<std::string> item = ItemFor(drive)) Items().AddObject(*item, picture);
  }
}

void TVUXDriveComboBox::CreateWnd() {
  const TLifeGuard alive(this);
  Base::CreateWnd();
  if (!alive) return;
  BuildList();
  SetDrive(drive_);
}

void TVUXDriveComboBox::Dispatch(TMessage& message) {
  const TLifeGuard alive(this);
  Base::Dispatch(message);
  if (alive && message.Msg == CM_FONTCHANGED) SetItemHeight(VUXGetFontHeight(Font()));
}

void TVUXDriveComboBox::DrawItem(int index, const TRect& rect, TOwnerDrawState) {
  const std::string item = Items()[index];
  const int side = ItemHeight();
  const UINT which = SHGFI_ICON | (side < GetSystemMetrics(SM_CXICON) ? SHGFI_SMALLICON : 0);
  SHFILEINFOA info{};
  if (SHGetFileInfoA(RootOf(item[0]).c_str(), 0, &info, sizeof info, which) != 0) {
    // SHGetFileInfo leaves it to the caller to destroy the icon, so a TIconHandle takes it. A
    // drive without an icon still gets its text, at the same place.
    const TIconHandle icon(info.hIcon);
    DrawIconEx(Canvas().Handle(), rect.left, rect.top, icon.Get(), side, side, 0, nullptr, DI_NORMAL);
  }
  Canvas().DrawText(item, {rect.left + side + kIconGap, rect.top, rect.right, rect.bottom},
                    DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

}  // namespace vux
