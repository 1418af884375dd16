/*
 * Checks what the list editors have in common: deleting, moving, cutting, pasting, loading,
 * dropping and compressing entries, and handing the result back on OK. The fixture holds a string
 * list editor with five entries, e0 to e4, so that the descriptions alone show what an action did
 * to the order. Actions change the editor's working list, while the list box supplies the
 * selection they act on. SetLabels brings the two together and selects a line, with -1 for none.
 */
#include <tests/design/lists/ListEditors.h>
#include <vux/core/containers/VUXBitmapList.h>
#include <vux/core/containers/VUXWaveList.h>
#include <vux/design/lists/VUXBitmapListEditorDlg.h>
#include <vux/design/lists/VUXCPGetLists.h>
#include <vux/design/lists/VUXStringListEditorDlg.h>
#include <vux/platform/runtime/FileStream.h>
#include <vux/platform/runtime/Files.h>
#include <vux/platform/windowing/Clipboard.h>
#include <vux/system/recent/VUXMRUList.h>

namespace vux {
namespace {

using ListEditorCompression = test::TListEditorTest;
using ListEditorDrop = test::TListEditorTest;
using ListEditorEntry = test::TListEditorTest;

using namespace test;

class ListEditorFrame : public TListEditorTest {
 protected:
  // The editor member is initialised before this body runs, so its working list can be filled
  // here.
  ListEditorFrame() {
    FillStrings(editor->Working(), 5);
    editor->SetLabels(-1);
  }

  std::vector<std::string> Entries() const { return Descriptions(editor->Working()); }
  TVUXListBox& Lines() const { return editor->List(); }

  TOwned<TVUXStringListEditorDlg> editor = ShownEditor<TVUXStringListEditorDlg>();
};

// Each deletion moves the later entries up by one. Going forward through 0, 2, 3 without allowing
// for that would remove the wrong ones; e1 and e4 must remain.
TEST_F(ListEditorFrame, DeletesExactlyTheSelectedLines) {
  editor->MultiClick(nullptr);
  SelectLines(Lines(), {0, 2, 3});
  editor->DeleteClick(nullptr);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"e1", "e4"}));

  // One selected line, while the focus rests on another.
  SelectLines(Lines(), {1});
  // In a multi-select list box ItemIndex follows the focus and not the selection. With the focus
  // on e1 and the selection on e4, a deletion that went by ItemIndex would remove e1.
  SendMessageA(Lines().List().Handle(), LB_SETCARETINDEX, 0, FALSE);
  ASSERT_EQ(Lines().ItemIndex(), 0);
  editor->DeleteClick(nullptr);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"e1"}));

  // Back in single-select mode the line set by SetLabels is itself the selection.
  editor->SingleClick(nullptr);
  editor->SetLabels(0);
  editor->DeleteClick(nullptr);
  EXPECT_TRUE(Entries().empty());
  EXPECT_FALSE(editor->FindComponent("ClearBtn") &&
               static_cast<TControl*>(editor->FindComponent("ClearBtn"))->Enabled());
}

TEST_F(ListEditorFrame, CutAndPasteKeepTheOrderOfTheEntries) {
  editor->MultiClick(nullptr);
  SelectLines(Lines(), {1, 3});
  editor->CutClick(nullptr);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"e0", "e2", "e4"}));

  editor->SingleClick(nullptr);
  editor->SetLabels(0);
  editor->PasteClick(nullptr);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"e1", "e3", "e0", "e2", "e4"}));

  // With the last line selected, the entries are appended.
  editor->SetLabels(4);
  // Pasting does not use up the clipboard, so e1 and e3 arrive a second time and make 5 + 2 = 7
  // entries.
  editor->PasteClick(nullptr);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"e1", "e3", "e0", "e2", "e4", "e1", "e3"}));

  // Another kind of list on the clipboard is ignored.
  const TOwned<TVUXWaveList> waves = CreateOwned<TVUXWaveList>();
  waves->AddItem();
  Clipboard().SetComponent(*waves);
  editor->PasteClick(nullptr);
  EXPECT_EQ(Entries().size(), 7u);
}

TEST_F(ListEditorFrame, EnablesMovingByPlaceAndMode) {
  struct TCase {
    int line;
    bool multi;
    bool up;
    bool down;
  };
  const auto enabled = [&](const char* name) { return static_cast<TControl&>(*editor->FindComponent(name)).Enabled(); };
  for (const TCase& row : {TCase{0, false, false, true}, TCase{2, false, true, true}, TCase{4, false, true, false},
                           TCase{2, true, false, false}, TCase{-1, false, false, false}}) {
    // Clears the selection before the mode changes, so that no row depends on the one before it.
    editor->SetLabels(-1);
    if (row.multi)
      editor->MultiClick(nullptr);
    else
      editor->SingleClick(nullptr);
    editor->SetLabels(row.line);
    EXPECT_EQ(enabled("UpBtn"), row.up) << row.line << row.multi;
    EXPECT_EQ(enabled("DownBtn"), row.down) << row.line << row.multi;
  }
  editor->SingleClick(nullptr);
  editor->SetLabels(1);
  editor->DownClick(nullptr);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"e0", "e2", "e1", "e3", "e4"}));
  // The selection moves along with e1, so another click would move the same entry again.
  EXPECT_EQ(Lines().ItemIndex(), 2);
}

TEST_F(ListEditorFrame, KeepsTheWorkingListWhenAListFileCannotBeRead) {
  const TOwned<TVUXStringList> saved = CreateOwned<TVUXStringList>();
  FillStrings(*saved, 3);
  const std::string good = folder.Path("good.sll");
  saved->SaveToFile(good);
  // The same file cut short in its last record.
  std::string bytes = folder.Read("good.sll");
  // The records before the cut are intact, so reading fails only after entries have been read. The
  // foreign file fails without any valid record. In both cases the working list must keep its five
  // entries, not a part of the file.
  const std::string damaged = folder.Write("damaged.sll", bytes.substr(0, bytes.size() - 3));
  const std::string foreign = folder.Write("other.sll", "not a list file of any kind");

  for (const std::string& file_name : {damaged, foreign}) {
    const TModalAnswer answer = ChooseFile(file_name);
    EXPECT_THROW(editor->LoadListClick(nullptr), Exception) << file_name;
    EXPECT_EQ(Entries().size(), 5u) << file_name;
  }
  // A file enters the recent list only after it has been loaded, so the two failures leave none.
  EXPECT_EQ(editor->RecentFiles().Entries().Count(), 0);

  {
    const TModalAnswer answer = ChooseFile(good);
    editor->LoadListClick(nullptr);
  }
  EXPECT_EQ(Entries(), (std::vector<std::string>{"e0", "e1", "e2"}));
  EXPECT_EQ(editor->RecentFiles().Entries().Count(), 1);

  // A recent file that has gone leaves the list, and the working copy as it is.
  bool remove = false;
  DeleteFile(good);
  // The handler reports through the reference that the entry should go; starting at false shows
  // that it was set here.
  editor->RecentFileClick(nullptr, good, remove);
  EXPECT_TRUE(remove);
  EXPECT_EQ(Entries().size(), 3u);
}

TEST_F(ListEditorDrop, AddsOnlyFilesOfTheKind) {
  const TOwned<TVUXBitmapListEditorDlg> editor = ShownEditor<TVUXBitmapListEditorDlg>();
  // Has to come before the drop, as new entries take the flag from the list's default.
  editor->Working().SetDefaultCompressed(true);
  TStringList files;
  files.Add(WriteBitmap(folder, "A.BMP", 8, 8));
  files.Add(folder.Write("b.txt", "text"));
  files.Add(WriteBitmap(folder, "c.bmp", 4, 4));
  editor->DropFiles(files);
  ASSERT_EQ(editor->Working().Count(), 2);
  EXPECT_TRUE(editor->Working().Items(1).Compressed());
  EXPECT_EQ(editor->Working().Items(0).Ident(), 0);
  // Width 4 proves that the second entry is c.bmp, so the text file between the two was skipped
  // without leaving an empty entry.
  EXPECT_EQ(editor->Working().Items(1).Bitmap().Width(), 4);
  EXPECT_EQ(editor->List().ItemIndex(), 1);
}

TEST_F(ListEditorEntry, ChangesTheListOnlyOnOK) {
  const TOwned<TVUXStringList> list = CreateOwned<TVUXStringList>();
  FillStrings(*list, 2);
  // Used by both callbacks below, so that the two runs differ only in how the dialog is closed.
  const auto remove_first = [](HWND window) {
    auto& editor = dynamic_cast<TVUXStringListEditorDlg&>(*FindControl(window));
    editor.SetLabels(0);
    editor.DeleteClick(nullptr);
  };
  {
    // VUXCPGetStringList returns only after its dialog has closed, so the editing happens inside
    // this callback. The removal touches the editor's copy, and Cancel leaves the caller's two
    // entries in place.
    const TModalAnswer answer([&](HWND window) {
      remove_first(window);
      dynamic_cast<TForm&>(*FindControl(window)).SetModalResult(mrCancel);
    });
    EXPECT_FALSE(VUXCPGetStringList(*list));
  }
  EXPECT_EQ(list->Count(), 2);
  {
    const TModalAnswer answer([&](HWND window) {
      remove_first(window);
      // QuitClick closes with acceptance: the call returns true and the copy, now only e1,
      // replaces the contents of the caller's list.
      dynamic_cast<TVUXStringListEditorDlg&>(*FindControl(window)).QuitClick(nullptr);
    });
    EXPECT_TRUE(VUXCPGetStringList(*list));
  }
  EXPECT_EQ(Descriptions(*list), (std::vector<std::string>{"e1"}));
}

}  // namespace
}  // namespace vux

namespace vux {
namespace {

// Entry 1 is left unselected on purpose, since the command covers the whole list and not just the
// selected lines.
TEST_F(ListEditorCompression, SetsEveryEntryAndKeepsTheSelection) {
  const TOwned<TVUXStringListEditorDlg> editor = test::ShownEditor<TVUXStringListEditorDlg>();
  test::FillStrings(editor->Working(), 3);
  editor->SetLabels(-1);
  editor->MultiClick(nullptr);
  test::SelectLines(editor->List(), {0, 2});
  editor->CheckAllClick(nullptr);
  for (int index = 0; index < 3; ++index) EXPECT_TRUE(editor->Working().Items(index).Compressed()) << index;
  // The fourth field is the compressed flag and the fifth the description. The line was rewritten,
  // and the selection of 0 and 2 must survive that.
  EXPECT_EQ(editor->List().Items()[1], "1;0;0;1;e1");
  EXPECT_EQ(editor->SelectedLines(), (std::vector<int>{0, 2}));
  editor->UnCheckAllClick(nullptr);
  EXPECT_FALSE(editor->Working().Items(2).Compressed());
}

}  // namespace
}  // namespace vux
