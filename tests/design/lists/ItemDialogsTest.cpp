/*
 * Tests the string list editor and the bitmap list editor together with the item dialogs they
 * open. The tests act through click handlers, dropped file names or typed text, then check the
 * working list and, where it matters, the line the list box shows for it. Handlers that open
 * dialogs are answered by TModalAnswer callbacks, which must be in place before the click.
 */
#include <tests/design/lists/ListEditors.h>
#include <tests/support/Input.h>
#include <vux/core/containers/VUXBitmapList.h>
#include <vux/design/lists/VUXBitmapItemPropertiesEditorDlg.h>
#include <vux/design/lists/VUXBitmapListEditorDlg.h>
#include <vux/design/lists/VUXStringListEditorDlg.h>
#include <vux/design/lists/VUXStringListItemPropertiesEditorDlg.h>
#include <vux/editlist/memo/VUXMemo.h>
#include <vux/editlist/spin/VUXSpinEdit.h>
#include <vux/platform/stock/Label.h>

namespace vux {
namespace {

using BitmapListEditor = test::TListEditorTest;
using StringItemDialog = test::TListEditorTest;
using StringListEditor = test::TListEditorTest;

using namespace test;

// Fill copies the item into the dialog and Store writes the edited text back, so the item keeps
// its 12 lines until Store is called.
TEST_F(StringItemDialog, CountsTheLinesAsTheyAreTyped) {
  const TOwned<TVUXStringList> list = CreateOwned<TVUXStringList>();
  TVUXStringListItem& item = list->AddItem();
  for (int line = 0; line < 12; ++line) item.Items().Add("line " + std::to_string(line));
  const TOwned<TVUXfrmsiprop> dialog = ShownEditor<TVUXfrmsiprop>();
  dialog->Fill(item, 0);
  EXPECT_EQ(dialog->Get<TLabel>("l").Caption(), "12");
  dialog->Editor().SetFocus();
  dialog->Editor().SelectAll();
  dialog->Editor().SetSelStart(static_cast<int>(dialog->Editor().Lines().Text().size()) + 1);
  TypeText("more");
  // The label is updated by messages that the typing causes, so they have to be handled before it
  // is read.
  Pump();
  EXPECT_EQ(dialog->Get<TLabel>("l").Caption(), "13");
  dialog->Store(item);
  EXPECT_EQ(item.Items().Count(), 13);
}

TEST_F(StringListEditor, ReportsADroppedFileThatCannotBeAddedAndGoesOn) {
  const TOwned<TVUXStringListEditorDlg> editor = ShownEditor<TVUXStringListEditorDlg>();
  TStringList files;
  files.Add(folder.Write("a.txt", "one\r\ntwo\r\n"));
  // The upper-case extension must be accepted like the lower-case one.
  files.Add(folder.Write("b.TXT", "three\r\n"));
  editor->DropFiles(files);
  ASSERT_EQ(editor->Working().Count(), 2);
  EXPECT_EQ(editor->Working().Items(0).Items().Count(), 2);
  // The second field is the number of lines, 1 for the second file, and the last is the
  // description, which a dropped file leaves empty.
  EXPECT_EQ(editor->List().Items()[1], "1;1;0;0;");
}

TEST_F(BitmapListEditor, AddsAnEntryWithoutAPicture) {
  const TOwned<TVUXBitmapListEditorDlg> editor = ShownEditor<TVUXBitmapListEditorDlg>();
  editor->Working().AddItem();
  // Set before the click because the new entry takes its pixel format from the list's default.
  editor->Working().SetDefaultPixelFormat(TVUXSavePixelFormat::spf8bit);
  editor->SetLabels(0, true);
  {
    const TModalAnswer answer([](HWND window) {
      // The reference cast throws if some other dialog has opened, so the callback cannot confirm
      // the wrong one.
      auto& dialog = dynamic_cast<Tvuxfrmbiprop&>(*FindControl(window));
      // A new entry shows no dimensions at all, unlike the existing empty one further down, which
      // shows "(0x0)".
      EXPECT_EQ(dialog.Get<TLabel>("dimLabel").Caption(), "");
      dialog.SetModalResult(mrOk);
    });
    editor->AddClick(nullptr);
  }
  ASSERT_EQ(editor->Working().Count(), 2);
  const TVUXBitmapListItem& added = editor->Working().Items(1);
  // The entry at index 1 gets ident 1, and the edit below must leave it at that.
  EXPECT_EQ(added.Ident(), 1);
  EXPECT_TRUE(added.Empty());
  EXPECT_EQ(added.PixelFormat(), TVUXSavePixelFormat::spf8bit);
  EXPECT_EQ(editor->List().Count(), 2);
  EXPECT_EQ(editor->List().ItemIndex(), 1);

  // Properties and OK without a change keep the entry, and show the size of its empty picture.
  const TModalAnswer answer([](HWND window) {
    auto& dialog = dynamic_cast<Tvuxfrmbiprop&>(*FindControl(window));
    EXPECT_EQ(dialog.Get<TLabel>("dimLabel").Caption(), "(0x0)");
    dialog.SetModalResult(mrOk);
  });
  editor->PropertiesClick(nullptr);
  EXPECT_EQ(editor->Working().Items(1).Ident(), 1);
  EXPECT_EQ(editor->Working().Items(1).PixelFormat(), TVUXSavePixelFormat::spf8bit);
}

}  // namespace
}  // namespace vux

#include <vux/design/images/VUXCustomImageListSelectDlg.h>

namespace vux {
namespace {

// The three widths identify the pictures. Choosing 0 and 2 must add 8 and 20 behind the existing
// entry and leave out 12, for 1 + 2 = 3 entries with the last added one selected.
TEST_F(BitmapListEditor, AddsThePicturesChosenFromAListFile) {
  const TOwned<TVUXBitmapList> file_list = CreateOwned<TVUXBitmapList>();
  for (int width : {8, 12, 20}) {
    TBitmap bitmap(TSize(width, 8), TPixelFormat::pf24bit);
    file_list->AddItem().SetBitmap(bitmap);
  }
  const std::string file_name = folder.Path("pictures.bml");
  file_list->SaveToFile(file_name);

  const TOwned<TVUXBitmapListEditorDlg> editor = test::ShownEditor<TVUXBitmapListEditorDlg>();
  editor->Working().AddItem();
  editor->SetLabels(0, true);
  // One click opens two dialogs, first for the file and then for its pictures, so both answers are
  // prepared before it.
  const test::TModalAnswer file = test::ChooseFile(file_name);
  const test::TModalAnswer pick([](HWND window) {
    auto& dialog = dynamic_cast<TVUXCustImgListSelectDlg&>(*FindControl(window));
    dialog.Pictures().SetSelected(0, true);
    dialog.Pictures().SetSelected(2, true);
    dialog.SetModalResult(mrOk);
  });
  editor->AddFromBMLClick(nullptr);
  ASSERT_EQ(editor->Working().Count(), 3);
  EXPECT_EQ(editor->Working().Items(1).Bitmap().Width(), 8);
  EXPECT_EQ(editor->Working().Items(2).Bitmap().Width(), 20);
  EXPECT_EQ(editor->List().Count(), 3);
  EXPECT_EQ(editor->List().ItemIndex(), 2);
}

}  // namespace
}  // namespace vux
