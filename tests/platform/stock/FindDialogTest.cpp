/*
 * Plays the user on the find and replace dialogs. Two tests open a dialog with Execute, write into
 * its fields and send it button commands through its window handle; the third sets a text without
 * calling Execute. The dialogs do not block their caller, so results arrive through OnFind,
 * OnReplace and OnClose, and the message queue is pumped before the outcome is checked.
 */
#include <tests/support/FormTest.h>
#include <vux/platform/stock/FindDialog.h>

#include <dlgs.h>

namespace vux {
namespace {

using enum TFindOption;
using FindDialogTest = test::TFormTest;

HWND Button(HWND dialog, int id) { return GetDlgItem(dialog, id); }

TEST_F(FindDialogTest, RaisesOnFindWithWhatTheUserHasChosenAndOnCloseOnce) {
  auto& dialog = Add<TFindDialog>();
  dialog.SetFindText("start");
  std::string found;
  TFindOptions options;
  int closes = 0;
  dialog.OnFind = [&](TObject*) {
    found = dialog.FindText();
    options = dialog.Options();
  };
  dialog.OnClose = [&](TObject*) { ++closes; };
  ASSERT_TRUE(dialog.Execute());
  ASSERT_NE(dialog.Handle(), nullptr);
  // Overwrites the "start" set before Execute, so the value read in OnFind must come from the
  // window and not from the stored property.
  SetDlgItemTextA(dialog.Handle(), edt1, "needle");
  SendMessageA(Button(dialog.Handle(), chx2), BM_SETCHECK, BST_CHECKED, 0);  // match case
  SendMessageA(dialog.Handle(), WM_COMMAND, IDOK, 0);
  test::Pump();
  EXPECT_EQ(found, "needle");
  EXPECT_TRUE(options.Contains(frFindNext));
  EXPECT_TRUE(options.Contains(frMatchCase));
  // No step touches the direction, so this option is there by default.
  EXPECT_TRUE(options.Contains(frDown));
  EXPECT_TRUE(dialog.Execute());  // the open one comes to the front
  dialog.CloseDialog();
  test::Pump();
  EXPECT_EQ(dialog.Handle(), nullptr);
  EXPECT_EQ(closes, 1);
}

TEST_F(FindDialogTest, ReplaceDialogTellsReplaceFromReplaceAll) {
  auto& dialog = Add<TReplaceDialog>();
  std::vector<std::pair<std::string, bool>> replaced;
  dialog.OnReplace = [&](TObject*) {
    replaced.emplace_back(dialog.ReplaceText(), dialog.Options().Contains(frReplaceAll));
  };
  ASSERT_TRUE(dialog.Execute());
  SetDlgItemTextA(dialog.Handle(), edt1, "a");
  SetDlgItemTextA(dialog.Handle(), edt2, "b");
  // psh1 is the dialog's Replace button and psh2 its Replace All button. Both raise OnReplace, and
  // frReplaceAll in the options is what tells them apart.
  SendMessageA(dialog.Handle(), WM_COMMAND, MAKEWPARAM(psh1, BN_CLICKED), 0);
  SendMessageA(dialog.Handle(), WM_COMMAND, MAKEWPARAM(psh2, BN_CLICKED), 0);
  test::Pump();
  EXPECT_EQ(replaced, (std::vector<std::pair<std::string, bool>>{{"b", false}, {"b", true}}));
  dialog.Free();  // an open dialog closes with its component
  test::Pump();
}

TEST_F(FindDialogTest, CutsATextThatIsTooLongForItsField) {
  auto& dialog = Add<TFindDialog>();
  dialog.SetFindText(std::string(1000, 'x'));
  // 1000 characters go in and 255 come back; the cut applies to the property itself, before any
  // dialog is open.
  EXPECT_EQ(dialog.FindText().size(), 255U);
}

}  // namespace
}  // namespace vux
