/*
 * Drives the date-list and point-list editor dialogs the way a user does, then checks the list
 * that comes back. Some tests open a dialog through VUXCPGetDateList or VUXCPGetPointList, after
 * setting up an answer that edits the dialog and presses a named button. The others create the
 * dialog themselves, call its methods and send it clicks and keys. Contents are compared as one
 * flat string, so a wrong order shows up as well as a wrong entry.
 */
#include <tests/design/appearance/EditorTest.h>
#include <vux/core/buffers/VUXDateList.h>
#include <vux/design/lists/VUXCPGetLists.h>
#include <vux/design/values/VUXDateListEditorDlg.h>
#include <vux/design/values/VUXPointListEditorDlg.h>
#include <vux/editlist/edits/VUXEdit.h>
#include <vux/editlist/lists/VUXListBox.h>
#include <vux/editlist/spin/VUXExtSpinEdit.h>
#include <vux/platform/stock/DateTimePicker.h>
#include <vux/platform/windowing/Application.h>

namespace vux {
namespace {

using DateListEditorTest = test::TFormTest;
using PointListEditorTest = test::TFormTest;

TVUXDateListRecord Record(TDateTime date, std::string_view description) {
  TVUXDateListRecord record;
  record.Date = date;
  record.Description = description;
  return record;
}

// Puts a bar after each description, so an empty one still shows: "early" and "semi;colon" give
// "early|semi;colon|", and an empty list gives an empty string.
std::string Descriptions(const TVUXDateList& list) {
  std::string text;
  for (int index = 0; index < list.Count(); ++index) {
    TVUXDateListRecord record;
    list.GetDate(index, record);
    text += std::string(record.Description.Text()) + "|";
  }
  return text;
}

std::string Lines(const TVUXListBox& list) {
  std::string text;
  for (int index = 0; index < list.Items().Count(); ++index) text += list.Items()[index] + "|";
  return text;
}

// Both rounds work on the same list, and the callback adds a line in each. Had the Cancel round
// stored its line, the Ok round would end with four entries instead of three.
TEST_F(DateListEditorTest, OKReadsEveryLineBackAndCancelChangesNothing) {
  TVUXDateList list;
  const TDateTime when = EncodeDate(2024, 3, 5) + EncodeTime(10, 20, 30, 0);
  list.AddDate(Record(when, "semi;colon"));
  // TDateTime is negative before its day zero in 1899, and its fraction still counts forward from
  // midnight. Plain addition goes wrong there: -10 + 0.25 is -9.75, which reads as 18:00 on the
  // following day. ComposeDateTime takes care of the sign.
  list.AddDate(Record(ComposeDateTime(EncodeDate(1850, 1, 2), EncodeTime(6, 0, 0, 0)), "early"));
  // Five characters more than the 40 that are expected back from the stored record.
  const std::string long_text(45, 'x');
  std::string shown;
  for (const char* button : {"Cancel", "Ok"}) {
    SCOPED_TRACE(button);
    // The answer has to be in place before VUXCPGetDateList runs, because that call does not
    // return until the dialog is closed.
    const auto answer = test::AnswerDialog<TVUXDateListEditorDlg>(
        [&](TVUXDateListEditorDlg& dialog) {
          // Overwritten in each round, so the text compared after the loop is what the Ok round
          // saw, once Cancel had been through.
          shown = Lines(dialog.Lines());
          dialog.Lines().Items().Add(DateToStr(when) + ";" + TimeToStr(when) + ";" + long_text);
        },
        button);
    EXPECT_EQ(VUXCPGetDateList(list), std::string_view(button) == "Ok");
  }
  // The 1850 entry was added last and is shown first. A line reads date;time;description, and a
  // description may hold a semicolon of its own, so reading it back must not split beyond the
  // second one.
  EXPECT_EQ(shown, DateToStr(EncodeDate(1850, 1, 2)) + ";" + TimeToStr(EncodeTime(6, 0, 0, 0)) + ";early|" +
                       DateToStr(when) + ";" + TimeToStr(when) + ";semi;colon|");
  ASSERT_EQ(list.Count(), 3);
  // The added line has the same date and time as "semi;colon", yet it stays an entry of its own
  // and comes after it.
  EXPECT_EQ(Descriptions(list), "early|semi;colon|" + long_text.substr(0, 40) + "|");
  TVUXDateListRecord record;
  list.GetDate(0, record);
  // The dates went through text and back, so they are compared within a millionth of a day, about
  // 0.09 seconds.
  EXPECT_NEAR(record.Date, ComposeDateTime(EncodeDate(1850, 1, 2), EncodeTime(6, 0, 0, 0)), 1e-6);
  list.GetDate(1, record);
  EXPECT_NEAR(record.Date, when, 1e-6);
}

TEST_F(DateListEditorTest, ALineThatIsNoDateRaisesAndLeavesTheListAsItWas) {
  TVUXDateList list;
  list.AddDate(Record(EncodeDate(2024, 3, 5), "kept"));
  const auto answer = test::AnswerDialog<TVUXDateListEditorDlg>(
      [&](TVUXDateListEditorDlg& dialog) { dialog.Lines().Items().Add("no date;nor time;lost"); }, "Ok");
  // The conversion error reaches the caller of VUXCPGetDateList. The entry that was there before
  // must survive, so the list may not be cleared or half filled before the lines have been read.
  EXPECT_THROW(VUXCPGetDateList(list), EConvertError);
  EXPECT_EQ(Descriptions(list), "kept|");
}

TEST_F(DateListEditorTest, TheControlsRewriteTheirPartOfTheSelectedLine) {
  const auto dialog = CreateOwned<TVUXDateListEditorDlg>(&Application());
  dialog->Show();
  TVUXListBox& lines = dialog->Lines();
  {
    // AddLine takes its date and time from the clock, which is fixed for this block. The nine
    // o'clock line is added before the eight o'clock one, yet the lines must come out in order of
    // time.
    const TClockOverride clock(EncodeDate(2024, 6, 10) + EncodeTime(9, 0, 0, 0));
    dialog->AddLine();
  }
  {
    const TClockOverride clock(EncodeDate(2024, 6, 10) + EncodeTime(8, 0, 0, 0));
    dialog->AddLine();
  }
  const std::string day = DateToStr(EncodeDate(2024, 6, 10));
  const std::string eight = TimeToStr(EncodeTime(8, 0, 0, 0));
  const std::string nine = TimeToStr(EncodeTime(9, 0, 0, 0));
  EXPECT_EQ(Lines(lines), day + ";" + eight + ";-|" + day + ";" + nine + ";-|");

  lines.SetItemIndex(1);
  // Two pixels below the first row, so the click falls in the second one, the nine o'clock line.
  test::Click(lines.List(), TPoint{10, lines.ItemHeight() + 2});
  EXPECT_EQ(lines.ItemIndex(), 1);
  auto& date = dialog->Get<TDateTimePicker>("DateEdit");
  EXPECT_EQ(date.Date(), EncodeDate(2024, 6, 10));
  // The click picks the leftmost field of the date and Up changes it. Whether that is the day,
  // month or year depends on the date format in use, so the check asks for a different date and
  // not for a certain one.
  test::Click(date, TPoint{6, 10});
  test::PressKey(VK_UP);
  const std::string line = lines.Items()[lines.ItemIndex()];
  EXPECT_NE(line.substr(0, line.find(';')), day);
  EXPECT_EQ(line.substr(line.find(';')), ";" + nine + ";-");

  // The text replaces what follows the second semicolon and leaves the date and time in front of
  // it alone.
  dialog->Get<TVUXEdit>("Des").SetText("new;text");
  EXPECT_EQ(lines.Items()[lines.ItemIndex()], line.substr(0, line.find(';')) + ";" + nine + ";new;text");

  dialog->DeleteLine();
  EXPECT_EQ(Lines(lines), day + ";" + eight + ";-|");
}

TEST_F(DateListEditorTest, UpAndDownMoveTheSelection) {
  const auto dialog = CreateOwned<TVUXDateListEditorDlg>(&Application());
  TVUXDateList list;
  for (int day = 1; day <= 3; ++day) list.AddDate(Record(EncodeDate(2024, 1, day), "d"));
  dialog->SetDateList(list);
  TVUXListBox& lines = dialog->Lines();
  // With nothing selected, up leaves the index at -1 and down goes to the first line. At either
  // end the selection stays put: three moves down from 0 give 1, 2 and 2.
  dialog->MoveSelection(-1);
  EXPECT_EQ(lines.ItemIndex(), -1);
  dialog->MoveSelection(1);
  EXPECT_EQ(lines.ItemIndex(), 0);
  dialog->MoveSelection(-1);
  EXPECT_EQ(lines.ItemIndex(), 0);
  dialog->MoveSelection(1);
  dialog->MoveSelection(1);
  dialog->MoveSelection(1);
  EXPECT_EQ(lines.ItemIndex(), 2);
}

void SetPoints(TVUXPointList& list, std::initializer_list<TPoint> points) {
  for (const TPoint point : points) list.AddPoint(point);
}

TEST_F(PointListEditorTest, UpSwapsAndOKStoresTheOrder) {
  TVUXPointList list;
  SetPoints(list, {{1, 2}, {3, 4}, {5, 6}});
  for (const char* button : {"Cancel", "Ok"}) {
    SCOPED_TRACE(button);
    const auto answer = test::AnswerDialog<TfrmTVUXPointListEditor>(
        [&](TfrmTVUXPointListEditor& dialog) {
          auto& lines = dialog.Get<TVUXListBox>("plb");
          // Checked in both rounds, so the Ok round also proves that the moves and the new point
          // of the Cancel round were not stored.
          EXPECT_EQ(Lines(lines), "1;2;|3;4;|5;6;|");
          lines.SetItemIndex(1);
          dialog.MovePoint(-1);
          EXPECT_EQ(Lines(lines), "3;4;|1;2;|5;6;|");
          // The selection has followed the point to index 0. Had it stayed at 1, this call would
          // swap the two back.
          dialog.MovePoint(-1);  // the first stays first
          lines.SetItemIndex(2);
          dialog.MovePoint(1);
          // The new point goes to the end as {0, 0}, the fourth one expected below.
          dialog.AddPoint();
        },
        button);
    EXPECT_EQ(VUXCPGetPointList(list), std::string_view(button) == "Ok");
  }
  const std::vector<TPoint> expected{{3, 4}, {1, 2}, {5, 6}, {0, 0}};
  EXPECT_EQ(std::vector<TPoint>(list.Points().begin(), list.Points().end()), expected);
}

TEST_F(PointListEditorTest, OnlyTheUsersEditChangesTheSelectedPoint) {
  const auto dialog = CreateOwned<TfrmTVUXPointListEditor>(&Application());
  dialog->Show();
  TVUXPointList points;
  SetPoints(points, {{10, 20}, {30, 40}, {-5, 2000}});
  dialog->SetPointList(points);
  auto& lines = dialog->Get<TVUXListBox>("plb");
  auto& x = dialog->Get<TVUXExtSpinEdit>("XVal");

  // A point outside the spin edits' range is shown, not clamped.
  lines.SetItemIndex(2);
  test::Click(lines.List(), TPoint{10, 2 * lines.ItemHeight() + 2});
  // Loading a point into the spin edits must not count as an edit, or a value forced into their
  // range would be written back over -5 or 2000.
  EXPECT_EQ(dialog->Points().GetPoint(2), (TPoint{-5, 2000}));

  lines.SetItemIndex(1);
  test::Click(lines.List(), TPoint{10, lines.ItemHeight() + 2});
  EXPECT_EQ(x.Value(), 30);
  // Up in the focused spin edit is a user's edit: 30 becomes 31 in the point and in its line at
  // once, while the other points keep their values.
  x.SetFocus();
  test::PressKey(VK_UP);
  EXPECT_EQ(dialog->Points().GetPoint(1), (TPoint{31, 40}));
  EXPECT_EQ(Lines(lines), "10;20;|31;40;|-5;2000;|");

  dialog->DeletePoint();
  EXPECT_EQ(Lines(lines), "10;20;|-5;2000;|");
  EXPECT_EQ(dialog->Points().Count(), 2);
}

}  // namespace
}  // namespace vux
