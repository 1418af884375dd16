#pragma once

#include <vux/platform/runtime/Win32.h>

#include <commdlg.h>
#include <dlgs.h>
#include <gtest/gtest.h>
#include <tests/support/Modal.h>
#include <tests/support/Pump.h>
#include <tests/support/TempFolder.h>
#include <vux/core/containers/VUXStringList.h>
#include <vux/editlist/lists/VUXListBox.h>
#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/runtime/Component.h>

#include <string>
#include <vector>

namespace vux::test {

/// Keeps the editors' settings, which the list editors change, as they were before the test.
class TEditorSettingsGuard {
 public:
  TEditorSettingsGuard() {
    RegDeleteTreeA(HKEY_CURRENT_USER, kBackup);
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kSettings, 0, KEY_READ, &key) != ERROR_SUCCESS) return;
    HKEY backup = nullptr;
    RegCreateKeyExA(HKEY_CURRENT_USER, kBackup, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &backup, nullptr);
    saved_ = RegCopyTreeA(key, nullptr, backup) == ERROR_SUCCESS;
    RegCloseKey(backup);
    RegCloseKey(key);
  }
  TEditorSettingsGuard(const TEditorSettingsGuard&) = delete;
  TEditorSettingsGuard& operator=(const TEditorSettingsGuard&) = delete;

  ~TEditorSettingsGuard() {
    RegDeleteTreeA(HKEY_CURRENT_USER, kSettings);
    if (!saved_) return;
    HKEY backup = nullptr;
    HKEY key = nullptr;
    RegOpenKeyExA(HKEY_CURRENT_USER, kBackup, 0, KEY_READ, &backup);
    RegCreateKeyExA(HKEY_CURRENT_USER, kSettings, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
    RegCopyTreeA(backup, nullptr, key);
    RegCloseKey(key);
    RegCloseKey(backup);
    RegDeleteTreeA(HKEY_CURRENT_USER, kBackup);
  }

 private:
  static constexpr char kSettings[] = R"(SOFTWARE\VUX Quorvantel\Wexolan\6.X)";
  static constexpr char kBackup[] = R"(SOFTWARE\VUX Quorvantel\Wexolan\6.X.kept-by-test)";
  bool saved_ = false;
};

/// The base of the list editors' tests: a folder for files, and the editors' settings as they were.
class TListEditorTest : public testing::Test {
 protected:
  TEditorSettingsGuard settings;
  TTempFolder folder;
};

/// Answers the next file dialog with `file_name`.
inline TModalAnswer ChooseFile(const std::string& file_name) {
  return TModalAnswer([file_name](HWND dialog) {
    SendMessageA(dialog, CDM_SETCONTROLTEXT, cmb13, ToLParam(file_name.c_str()));
    SendMessageA(dialog, CDM_SETCONTROLTEXT, edt1, ToLParam(file_name.c_str()));
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  });
}

/// Shows an editor without waiting for it, as if the entry routine had shown it.
template <class Editor>
TOwned<Editor> ShownEditor() {
  TOwned<Editor> editor = CreateOwned<Editor>();
  editor->Show();
  Pump();
  return editor;
}

/// Selects exactly these lines of a list box in multi-select mode.
inline void SelectLines(TVUXListBox& list, std::initializer_list<int> lines) {
  for (int index = 0; index < list.Count(); ++index) list.SetSelected(index, false);
  for (int line : lines) list.SetSelected(line, true);
}

/// A string list whose entries have the descriptions "e0", "e1", ...
inline void FillStrings(TVUXStringList& list, int count) {
  for (int index = 0; index < count; ++index) list.AddItem().SetDescription("e" + std::to_string(index));
}

template <class List>
std::vector<std::string> Descriptions(const List& list) {
  std::vector<std::string> names;
  for (int index = 0; index < list.Count(); ++index) names.push_back(list.Items(index).Description());
  return names;
}

/// A bitmap file of one colour.
inline std::string WriteBitmap(const TTempFolder& folder, std::string_view name, int width, int height,
                               TColor color = clRed) {
  TBitmap bitmap(TSize(width, height), TPixelFormat::pf24bit);
  bitmap.Canvas().Brush().SetColor(color);
  bitmap.Canvas().FillRect(bitmap.Rect());
  const std::string file_name = folder.Path(name);
  bitmap.SaveToFile(file_name);
  return file_name;
}

}  // namespace vux::test
