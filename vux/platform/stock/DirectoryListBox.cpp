#include <vux/platform/graphics/MinimizeName.h>
#include <vux/platform/runtime/AnsiText.h>
#include <vux/platform/runtime/FileNames.h>
#include <vux/platform/runtime/Files.h>
#include <vux/platform/runtime/Handle.h>
#include <vux/platform/runtime/StringList.h>
#include <vux/platform/stock/DirectoryListBox.h>
#include <vux/platform/stock/FileListBox.h>
#include <vux/platform/stock/FolderGlyphs.h>
#include <vux/platform/stock/Label.h>

#include <algorithm>

namespace vux {

namespace {

constexpr int kIndent = 6;

/// "C:\", "C:\Data" and "C:\Data\Notes" for the last of these.
std::vector<std::string> PathsDownTo(std::string path) {
  const std::size_t root_length = ExtractFileDrive(path).size() + 1;
  std::vector<std::string> paths = {path};
  while (path.size() > root_length) {
    path = ExtractFileDir(path);
    paths.insert(paths.begin(), path);
  }
  return paths;
}

/// Sorted, and without the hidden ones.
std::vector<std::string> SubdirectoriesOf(std::string_view path) {
  WIN32_FIND_DATAA entry;
  const HANDLE first = FindFirstFileA((IncludeTrailingBackslash(path) + '*').c_str(), &entry);
  if (first == INVALID_HANDLE_VALUE) return {};
  const THandle<HANDLE, FindClose> search(first);
  std::vector<std::string> names;
  do {
    const std::string_view name = entry.cFileName;
    const DWORD kind = entry.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN);
    if (kind == FILE_ATTRIBUTE_DIRECTORY && name != "." && name != "..") names.emplace_back(name);
  } while (FindNextFileA(search.Get(), &entry));
  std::ranges::sort(names, [](const auto& a, const auto& b) { return AnsiCompareText(a, b) < 0; });
  return names;
}

}  // namespace

TDirectoryListBox::TDirectoryListBox() : directory_(GetCurrentDir()) { SetStyle(lbOwnerDrawFixed); }

void TDirectoryListBox::SetDirectory(std::string_view value) {
  const std::string path = ExtractFileDir(IncludeTrailingBackslash(ExpandFileName(value)));
  if (!DirectoryExists(path)) throw Exception("Cannot open the directory " + path);
  if (!StoreIfChanged(directory_, path)) return;
  Rescan();
  OnChange(this);
}

char TDirectoryListBox::Drive() const { return directory_.size() > 1 && directory_[1] == ':' ? directory_[0] : '\0'; }

void TDirectoryListBox::SetDrive(char value) {
  if (!AnsiSameText(std::string(1, value), std::string(1, Drive()))) SetDirectory(std::string{value, ':'});
}

void TDirectoryListBox::SetDirLabel(TCustomLabel* value) {
  dir_label_ = value;
  ShowInLabel();
}

void TDirectoryListBox::ShowInLabel() const {
  if (dir_label_)
    dir_label_->SetCaption(MinimizeName(directory_, TScreenCanvas(dir_label_->Font()), dir_label_->Width()));
}

void TDirectoryListBox::SetFileList(TFileListBox* value) {
  file_list_ = value;
  ShowInFileList();
}

void TDirectoryListBox::ShowInFileList() const {
  if (file_list_) file_list_->SetDirectory(directory_);
}

std::string TDirectoryListBox::GetItemPath(int index) const {
  const std::string name = Items()[index];
  return index < std::ssize(open_paths_) ? open_paths_[index] : IncludeTrailingBackslash(directory_) + name;
}

void TDirectoryListBox::Rescan() {
  open_paths_ = PathsDownTo(directory_);
  TStringList names;
  for (const std::string& path : open_paths_) names.Add(names.IsEmpty() ? path : ExtractFileName(path));
  for (const std::string& name : SubdirectoriesOf(directory_)) names.Add(name);
  SetItems(names);
  SetItemIndex(static_cast<int>(open_paths_.size()) - 1);
  ShowInLabel();
  ShowInFileList();
}

void TDirectoryListBox::CreateWnd() {
  Base::CreateWnd();
  if (open_paths_.empty()) Rescan();
}

void TDirectoryListBox::OpenSelected() {
  if (HasItem(ItemIndex())) SetDirectory(GetItemPath(ItemIndex()));
}

void TDirectoryListBox::DblClick() {
  const TLifeGuard alive(this);
  Base::DblClick();
  if (alive) OpenSelected();
}

void TDirectoryListBox::KeyPress(char& key) {
  const TLifeGuard alive(this);
  Base::KeyPress(key);
  if (alive && key == '\r') OpenSelected();
}

void TDirectoryListBox::DrawItem(int index, const TRect& rect, TOwnerDrawState) {
  const int depth = std::min<int>(index, std::ssize(open_paths_));
  const TFolderGlyph glyph = index < std::ssize(open_paths_) ? TFolderGlyph::kOpen : TFolderGlyph::kClosed;
  DrawFolderLine(Canvas(), rect, depth * kIndent, glyph, Items()[index]);
}

}  // namespace vux
