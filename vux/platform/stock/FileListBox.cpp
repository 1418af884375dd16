#include <vux/platform/runtime/AnsiText.h>
#include <vux/platform/runtime/FileNames.h>
#include <vux/platform/runtime/Files.h>
#include <vux/platform/runtime/Handle.h>
#include <vux/platform/runtime/StringList.h>
#include <vux/platform/runtime/Text.h>
#include <vux/platform/stock/FileListBox.h>

#include <algorithm>

namespace vux {
namespace {

/// The names of the files in `directory` that one of the patterns matches: sorted, each once.
std::vector<std::string> FilesMatching(std::string_view directory, std::string_view mask) {
  std::vector<std::string> names;
  std::size_t start = 0;
  while (start <= mask.size()) {
    const std::size_t end = std::min(mask.find(';', start), mask.size());
    std::string pattern(Trim(mask.substr(start, end - start)));
    start = end + 1;
    if (pattern.empty()) continue;
    WIN32_FIND_DATAA entry;
    const HANDLE first = FindFirstFileA((IncludeTrailingBackslash(directory) + pattern).c_str(), &entry);
    if (first == INVALID_HANDLE_VALUE) continue;
    const THandle<HANDLE, FindClose> search(first);
    do {
      constexpr DWORD kLeftOut = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
      if ((entry.dwFileAttributes & kLeftOut) == 0) names.emplace_back(entry.cFileName);
    } while (FindNextFileA(search.Get(), &entry));
  }
  const auto before = [](const auto& a, const auto& b) { return AnsiCompareText(a, b) < 0; };
  const auto same = [](const auto& a, const auto& b) { return AnsiSameText(a, b); };
  std::ranges::sort(names, before);
  names.erase(std::unique(names.begin(), names.end(), same), names.end());
  return names;
}

}  // namespace

void TFileListBox::Describe(TClassBuilder<Self>& type) {
  type.Publish("Mask", &Self::Mask, &Self::SetMask).Default("*.*");
  type.Publish("OnChange", &Self::OnChange);
}

TFileListBox::TFileListBox() : directory_(GetCurrentDir()) {}

void TFileListBox::SetDirectory(std::string_view value) {
  const std::string path = ExtractFileDir(IncludeTrailingBackslash(ExpandFileName(value)));
  if (!DirectoryExists(path)) throw Exception("Cannot open the directory " + path);
  if (!StoreIfChanged(directory_, path)) return;
  Rescan();
}

void TFileListBox::SetMask(std::string_view value) {
  if (!StoreIfChanged(mask_, value.empty() ? std::string("*.*") : std::string(value))) return;
  Rescan();
}

std::string TFileListBox::FileName() const {
  return HasItem(ItemIndex()) ? IncludeTrailingBackslash(directory_) + Items()[ItemIndex()] : "";
}

void TFileListBox::SetFileName(std::string_view value) {
  const std::string path = ExpandFileName(value);
  SetDirectory(ExtractFileDir(path));
  if (!scanned_) Rescan();
  const int index = Items().IndexOf(ExtractFileName(path));
  if (index == ItemIndex()) return;
  SetItemIndex(index);
  OnChange(this);
}

void TFileListBox::Rescan() {
  const std::string selected = HasItem(ItemIndex()) ? Items()[ItemIndex()] : "";
  TStringList names;
  for (const std::string& name : FilesMatching(directory_, mask_)) names.Add(name);
  SetItems(names);
  SetItemIndex(selected.empty() ? -1 : Items().IndexOf(selected));
  scanned_ = true;
  OnChange(this);
}

void TFileListBox::CreateWnd() {
  Base::CreateWnd();
  if (!scanned_) Rescan();
}

void TFileListBox::Click() {
  const TLifeGuard alive(this);
  Base::Click();
  if (alive) OnChange(this);
}

}  // namespace vux
