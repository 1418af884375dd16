/*
 * Tests the editors for dates, date formats, masks, file filters and string lists. Most are opened
 * through the service call that a property would use, with an answer prepared beforehand that acts
 * in the modal dialog and presses its button; the caller's value must change on OK and stay as it
 * was on Cancel. The strings editor is for the most part shown without being modal, so its tests
 * click, type and read its controls directly. There the message queue has to be pumped after an
 * action before its effect is checked.
 */
#include <tests/design/appearance/EditorTest.h>
#include <tests/support/TempFolder.h>
#include <vux/controls/labels/VUXGlyphLabel.h>
#include <vux/core/appearance/VUXDateTime.h>
#include <vux/design/services/VUXCPGet.h>
#include <vux/design/services/VUXEditorSettings.h>
#include <vux/design/services/WexolanAbout.h>
#include <vux/design/texts/VUXDateTimeEditor.h>
#include <vux/design/texts/VUXDateTimePropertyEditor.h>
#include <vux/design/texts/VUXFilterPropsDlg.h>
#include <vux/design/texts/VUXMaskEditDlg.h>
#include <vux/design/texts/VUXStringEditor.h>
#include <vux/editlist/edits/VUXCustomEdit.h>
#include <vux/editlist/lists/VUXListBox.h>
#include <vux/editlist/spin/VUXCustomSpinEdit.h>
#include <vux/platform/runtime/StringList.h>
#include <vux/platform/stock/ComboBox.h>
#include <vux/platform/stock/Edit.h>
#include <vux/platform/stock/FileDialogs.h>
#include <vux/platform/stock/FindDialog.h>
#include <vux/platform/stock/Label.h>
#include <vux/platform/stock/Memo.h>
#include <vux/platform/stock/PrinterNames.h>
#include <vux/platform/stock/StringGrid.h>

#include <dlgs.h>

namespace vux {
namespace {

using TextEditorsTest = test::TFormTest;

// The fields are set one by one, so in between they can show a date that does not exist: from 30
// April, setting day 31 first gives 31 April until the month follows. This works because the date
// is put together when Ok is pressed.
void SetFields(TVUXFrmDateTimeEditor& editor, TDateParts date, TTimeParts time) {
  editor.Field("Day").SetValue(date.Day);
  editor.Field("Month").SetValue(date.Month);
  editor.Field("Year").SetValue(date.Year);
  editor.Field("Hour").SetValue(time.Hour);
  editor.Field("Minute").SetValue(time.Minute);
  editor.Field("Second").SetValue(time.Second);
}

TEST_F(TextEditorsTest, DateTimeEditorStoresAllSixFieldsAtOnce) {
  TVUXDateTime value;
  value.SetDateTime(ComposeDateTime(EncodeDate(2000, 4, 30), EncodeTime(10, 20, 30, 0)));
  const TDateTime before = value.DateTime();
  {
    // One field after the other, the day would have come first and found no 31 April.
    const auto answer = test::AnswerDialog<TVUXFrmDateTimeEditor>(
        [](TVUXFrmDateTimeEditor& editor) {
          EXPECT_EQ(editor.Field("Day").Value(), 30);
          EXPECT_EQ(editor.Field("Second").Value(), 30);
          SetFields(editor, {2001, 5, 31}, {23, 59, 58});
        },
        "Ok");
    EXPECT_TRUE(VUXCPGetDateTime(value));
  }
  EXPECT_EQ(value.DateTime(), ComposeDateTime(EncodeDate(2001, 5, 31), EncodeTime(23, 59, 58, 0)));
  // Puts the first value back, so that the failed and the cancelled session below are both
  // compared with a known state.
  value.SetDateTime(before);
  {
    const auto answer = test::AnswerDialog<TVUXFrmDateTimeEditor>(
        [](TVUXFrmDateTimeEditor& editor) {
          SetFields(editor, {2001, 2, 30}, {1, 2, 3});
        },
        "Ok");
    // 30 February passes through the fields and fails when the date is encoded. The exception
    // reaches the caller, and the value must not have been changed by then, not even in its time
    // part.
    EXPECT_THROW(VUXCPGetDateTime(value), EConvertError);
  }
  EXPECT_EQ(value.DateTime(), before);
  {
    const auto answer = test::AnswerDialog<TVUXFrmDateTimeEditor>(
        [](TVUXFrmDateTimeEditor& editor) {
          SetFields(editor, {2002, 1, 1}, {1, 2, 3});
        },
        "Cancel");
    // The date entered is a valid one, so it is Cancel alone that keeps it from being stored.
    EXPECT_FALSE(VUXCPGetDateTime(value));
  }
  EXPECT_EQ(value.DateTime(), before);
}

TEST_F(TextEditorsTest, DateTimeEditorTakesTodayAndTheTimeOnRequest) {
  // Stops the clock for the length of the test, so the two clicks and the comparison at the end
  // all see the same moment. The date is a leap day.
  const TClockOverride clock([] { return ComposeDateTime(EncodeDate(2024, 2, 29), EncodeTime(13, 14, 15, 0)); });
  TVUXDateTime value;
  const auto answer = test::AnswerDialog<TVUXFrmDateTimeEditor>(
      [](TVUXFrmDateTimeEditor& editor) {
        // Date and time have separate buttons, so both are needed to fill all six fields.
        test::Click(editor.Get<TControl>("CurrentDate"));
        test::Click(editor.Get<TControl>("CurrentTime"));
      },
      "Ok");
  ASSERT_TRUE(VUXCPGetDateTime(value));
  EXPECT_EQ(value.DateTime(), ComposeDateTime(EncodeDate(2024, 2, 29), EncodeTime(13, 14, 15, 0)));
}

TEST_F(TextEditorsTest, DateTimeFormatEditorFillsInTheChosenSample) {
  std::string format = "yyyy";
  // Cancel comes first: it must leave "yyyy" alone, since the second pass expects to find that
  // text again.
  for (const char* button : {"Cancel", "Ok"}) {
    SCOPED_TRACE(button);
    const auto answer = test::AnswerDialog<TVUXFrmDateTimePropertyEditor>(
        [](TVUXFrmDateTimePropertyEditor& editor) {
          EXPECT_EQ(editor.Edit1().Text(), "yyyy");
          // "yyyy" is none of the samples, so the box shows "Custom".
          EXPECT_EQ(editor.Get<TComboBox>("ComboBox1").Text(), "Custom");
          test::ChooseItem(editor.Get<TWinControl>("ComboBox1"), 6);
        },
        button);
    // True is expected for Ok and false for Cancel, though the same sample was chosen in both.
    EXPECT_EQ(VUXCPGetDateTimeFormat(format), std::string_view(button) == "Ok");
  }
  EXPECT_EQ(format, "dddd, dd.mm.yyyy");
}

TEST_F(TextEditorsTest, DateTimeFormatEditorShowsItsCodesInWholeRows) {
  std::string format;
  const auto answer = test::AnswerDialog<TVUXFrmDateTimePropertyEditor>([](TVUXFrmDateTimePropertyEditor& editor) {
    const auto& codes = editor.Get<TVUXListBox>("Defaults");
    EXPECT_EQ(codes.List().ClientHeight() % codes.ItemHeight(), 0);
    // A list of height 0 would pass the check for whole rows, so at least six rows are demanded as
    // well.
    EXPECT_GE(codes.List().ClientHeight(), 6 * codes.ItemHeight());
  });
  VUXCPGetDateTimeFormat(format);
}

TEST_F(TextEditorsTest, MaskEditorTakesTheMaskOfAClickedSample) {
  // A sample is the mask, a bar and a description; the part before the bar is what counts.
  EXPECT_EQ(VUXMaskOfSample("99999| German zip code"), "99999");
  std::string mask = "000";
  const auto answer = test::AnswerDialog<TVUXfrmMaskEditDlg>(
      [](TVUXfrmMaskEditDlg& editor) {
        EXPECT_EQ(editor.MaskEdit().Text(), "000");
        auto& samples = editor.Get<TVUXListBox>("MaskListBox");
        ASSERT_EQ(samples.Items().Count(), 7);
        // The last of the seven samples, counted from 0.
        samples.SetItemIndex(6);
        // Calls the click handler directly, as a user's click on the selected sample would.
        samples.OnClick(&samples);
      },
      "Ok");
  ASSERT_TRUE(VUXCPGetMask(mask));
  EXPECT_EQ(mask, "99999");
}

TEST_F(TextEditorsTest, FilterEditorShowsPairsAndDropsRowsWithABlankCell) {
  EXPECT_EQ(VUXSplitFilter("Texts|*.txt|All|*.*"), (std::vector<TVUXFilterPair>{{"Texts", "*.txt"}, {"All", "*.*"}}));
  // A name without a mask still makes a pair, with an empty second half, while an empty filter
  // makes none.
  EXPECT_EQ(VUXSplitFilter("Odd"), (std::vector<TVUXFilterPair>{{"Odd", ""}}));
  EXPECT_TRUE(VUXSplitFilter("").empty());
  // Cells are trimmed before they are judged, so " a " becomes "a" and a mask of two blanks counts
  // as empty. The second and the third pair each lack one half and are dropped.
  EXPECT_EQ(VUXJoinFilter({{" a ", " *.a "}, {"b", "  "}, {"", "*.c"}, {"d", "*.d"}}), "a|*.a|d|*.d");

  std::string filter = "Texts|*.txt|All|*.*";
  {
    const auto answer = test::AnswerDialog<TVUXFilterPropsDlg>([](TVUXFilterPropsDlg& editor) {
      const TStringGrid& grid = editor.FilterGrid();
      // Cells are addressed by column and then row. Row 0 holds the headings, so the second pair
      // is in row 2.
      EXPECT_EQ(grid.Cells(0, 0), "Filter Name");
      EXPECT_EQ(grid.Cells(1, 2), "*.*");
      EXPECT_EQ(grid.RowCount(), 100);
    });
    ASSERT_TRUE(VUXCPGetFileFilter(filter));
  }
  // Confirming without a change must give back the same text, whatever the number of empty rows in
  // the grid.
  EXPECT_EQ(filter, "Texts|*.txt|All|*.*");
  {
    const auto answer = test::AnswerDialog<TVUXFilterPropsDlg>([](TVUXFilterPropsDlg& editor) {
      // Blanking its mask removes the pair "Texts". The new pair stands in row 50, far below the
      // others, and the empty rows between them leave no trace in the result.
      editor.FilterGrid().SetCells(1, 1, "  ");
      editor.FilterGrid().SetCells(0, 50, "Pictures");
      editor.FilterGrid().SetCells(1, 50, "*.bmp");
    });
    ASSERT_TRUE(VUXCPGetFileFilter(filter));
  }
  EXPECT_EQ(filter, "All|*.*|Pictures|*.bmp");
  std::string many;
  for (int pair = 0; pair < 120; ++pair) many += "n|m|";
  // Removes the last bar, which separates pairs and does not belong after the final one.
  many.pop_back();
  const auto answer = test::AnswerDialog<TVUXFilterPropsDlg>([](TVUXFilterPropsDlg& editor) {
    // 120 pairs and the heading need 121 rows, so the grid grows from 100 by tens to 130.
    EXPECT_EQ(editor.FilterGrid().RowCount(), 130);
  });  // ten more each time the rows run out
  ASSERT_TRUE(VUXCPGetFileFilter(many));
  EXPECT_EQ(VUXSplitFilter(many).size(), 120U);
}

// The strings editor

class StringEditorTest : public test::TFormTest {
 protected:
  // Created anew for each test and released with the fixture.
  TOwned<TVUXFrmStringEditor> editor = CreateOwned<TVUXFrmStringEditor>();

  void SetUp() override {
    // Shown without blocking, so a test can go on working with the window.
    editor->Show();
    test::Pump();
  }
  // The parts are looked up by component name, so renaming one in the form breaks these tests.
  TMemo& Memo() const { return editor->Get<TMemo>("StrList"); }
  std::string Position() const { return editor->Get<TVUXGlyphLabel>("PosInfo").Caption(); }
};

TEST_F(StringEditorTest, ShowsTheLineAndColumnOfTheCaret) {
  Memo().SetText("one\r\ntwo\r\nthree");
  Memo().SetFocus();
  // A line break counts as two characters: "one" and "two" with their breaks take 0 to 9, so 10 is
  // the first letter of "three".
  Memo().SetSelStart(10);
  test::PressKey(VK_HOME);
  test::Pump();
  EXPECT_EQ(Position(), "Line:   3   Col:   1");
  test::PressKey(VK_END);
  test::Pump();
  // Columns are counted from 1, so the end of the five letters of "three" is column 6.
  EXPECT_EQ(Position(), "Line:   3   Col:   6");
}

TEST_F(StringEditorTest, FindsFromTheStartAfterSearchForAndSelectsTheHit) {
  Memo().SetText("alpha\r\nbeta alpha");
  auto& find = editor->Get<TFindDialog>("FindDialog");
  test::Click(editor->Get<TControl>("SearchBtn"));
  test::Pump();
  // The find dialog is not modal. Its handle shows that it is open and is needed to reach its
  // controls.
  ASSERT_NE(find.Handle(), nullptr);
  SetDlgItemTextA(find.Handle(), edt1, "ALPHA");
  const auto find_next = [&] {
    // IDOK is the Find Next button of the system's find dialog.
    SendMessageA(find.Handle(), WM_COMMAND, IDOK, 0);
    test::Pump();
  };
  find_next();
  EXPECT_EQ(Memo().SelStart(), 0);
  EXPECT_EQ(Memo().SelLength(), 5);
  find_next();
  // "alpha", 5 letters, and the break take 0 to 6, so the second line starts at 7 and its "alpha"
  // at 7+5 = 12.
  EXPECT_EQ(Memo().SelStart(), 12);
  find_next();  // nothing more: the selection stays
  EXPECT_EQ(Memo().SelStart(), 12);
  // Clicking the search button again starts over, so the next hit is the first one at 0, although
  // the selection was at 12.
  test::Click(editor->Get<TControl>("SearchBtn"));
  test::Pump();
  find_next();
  EXPECT_EQ(Memo().SelStart(), 0);
  find.CloseDialog();
}

TEST_F(StringEditorTest, ReplaceAllReplacesWhatWasThereOnce) {
  Memo().SetText("ab ab\r\nab");
  auto& replace = editor->Get<TReplaceDialog>("ReplaceDialog");
  test::Click(editor->Get<TControl>("ReplaceBtn"));
  test::Pump();
  ASSERT_NE(replace.Handle(), nullptr);
  // In the system's replace dialog edt1 is the text to find and edt2 the replacement; psh1 is
  // Replace and psh2 is Replace All.
  SetDlgItemTextA(replace.Handle(), edt1, "ab");
  SetDlgItemTextA(replace.Handle(), edt2, "abab");
  SendMessageA(replace.Handle(), WM_COMMAND, MAKEWPARAM(psh2, BN_CLICKED), 0);
  test::Pump();
  // The replacement contains the searched text twice. Each of the three old places is replaced
  // once, and what was put in is not searched again. The text of the lines ends with a break even
  // after the last one.
  EXPECT_EQ(Memo().Lines().Text(), "abab abab\r\nabab\r\n");
  Memo().SetSelLength(0);
  // Set up before the single Replace, so that a message box opened by it is confirmed and does not
  // block the test.
  const test::TModalAnswer notice("OK");
  SendMessageA(replace.Handle(), WM_COMMAND, MAKEWPARAM(psh1, BN_CLICKED), 0);
  test::Pump();
  replace.CloseDialog();
}

TEST_F(StringEditorTest, LoadingAsksFirstOnlyWhenThereIsText) {
  const test::TTempFolder folder;
  const std::string file = folder.Write("lines.txt", "first\r\nsecond\r\n");
  auto& open = editor->Get<TOpenDialog>("OpenDialog");
  open.SetInitialDir(folder.Path());
  // Makes a new answer for each use. It is returned by pointer so that it lives in the block of
  // the caller, for as long as the click there needs it.
  const auto choose_file = [&] {
    return std::make_unique<test::TModalAnswer>([&](HWND dialog) {
      SetDlgItemTextA(dialog, cmb13, file.c_str());
      SendMessageA(dialog, WM_COMMAND, IDOK, 0);
    });
  };
  {
    // No answer to a warning is prepared here, since an empty memo has nothing to lose.
    const auto answer = choose_file();
    test::Click(editor->Get<TControl>("LoadBtn"));
    test::Pump();
  }
  EXPECT_EQ(Memo().Lines().Count(), 2);
  Memo().SetText("kept");
  {
    // The file dialog is answered here too. If the editor went on after the cancelled warning, the
    // file would be loaded and the check for "kept" would fail.
    const auto answer = choose_file();
    const test::TModalAnswer warning("Cancel");
    test::Click(editor->Get<TControl>("LoadBtn"));
    test::Pump();
    EXPECT_EQ(warning.Title(), "Warning");
  }
  EXPECT_EQ(Memo().Text(), "kept");
}

TEST_F(StringEditorTest, PrintingWithoutAPrinterSaysSoAndKeepsTheText) {
  // An empty list of printers makes the test run alike on machines with and without one.
  const TPrinterNamesOverride no_printers({});
  Memo().SetText("kept");
  const test::TModalAnswer notice("OK");
  test::Click(editor->Get<TControl>("PrintBtn"));
  test::Pump();
  // Looks for a part of the message, and prints the whole of it on failure.
  EXPECT_NE(notice.Text().find("There is no default printer currently selected"), std::string::npos) << notice.Text();
  EXPECT_EQ(Memo().Text(), "kept");
}

TEST_F(StringEditorTest, InfoShowsTheAboutBoxWithTheEditorsCaption) {
  std::string text;
  const test::TModalAnswer about([&](HWND window) {
    // Copies the caption while the box is open, because the box is not there to ask after the
    // click has been handled.
    if (auto* box = dynamic_cast<TWexolanAbout*>(FindControl(window))) text = box->Description().Caption();
    PostMessageA(window, WM_CLOSE, 0, 0);
  });
  test::Click(editor->Get<TControl>("InfoBtn"));
  test::Pump();
  EXPECT_EQ(text, "Stringlist Editor");
  // This fixture is not the one that erases the settings, so the test clears the key itself.
  RegDeleteTreeA(HKEY_CURRENT_USER, WEXOLAN_REGISTRYPATH().c_str());  // the box has stored its switches
}

TEST_F(TextEditorsTest, GetStringsHidesTheCodeButtonAndTakesTheLinesOnOK) {
  TStringList strings;
  strings.Add("old");
  const auto answer = test::AnswerDialog<TVUXFrmStringEditor>([](TVUXFrmStringEditor& editor) {
    // Opened through the service call the editor has no use for the code button, so it is hidden,
    // and the position of the tool panel is checked along with it.
    EXPECT_FALSE(editor.Get<TControl>("Code").Visible());
    EXPECT_EQ(editor.Get<TControl>("ToolPanel").Left(), 110);
    EXPECT_EQ(editor.Lines().Text(), "old\r\n");
    // The line is added to the lines of the editor; the caller's list receives it when OK is
    // pressed.
    editor.Lines().Add("new");
  });
  ASSERT_TRUE(VUXCPGetStrings(strings));
  EXPECT_EQ(strings.Text(), "old\r\nnew\r\n");
}

}  // namespace
}  // namespace vux
