/*
 * Puts memos on a form, changes them through calls, keys and window messages, and checks the text,
 * rows, caret and view that result. Two of the tests make the same change in two ways, record each
 * run in a TMemoOutcome and demand equal events, state and pixels. Many tests pump messages or
 * paint first, because rows are not counted properly until the font is measured. Caret positions,
 * TopRow and GetRowNr count from 1, with a line break as two characters, while Lines(),
 * CalcRowFromChar and the edit messages count from 0.
 */
#include <tests/support/FormTest.h>
#include <tests/support/Modal.h>
#include <tests/support/TempFolder.h>
#include <vux/controls/bars/VUXScrollBar.h>
#include <vux/core/application/VUXApplication.h>
#include <vux/editlist/memo/VUXMemo.h>
#include <vux/platform/runtime/FileStream.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace vux {
namespace {

/// What a memo has raised and what it shows after a change, for comparing two ways of making that change.
struct TMemoOutcome {
  // Kept in the order raised, so that comparing two runs compares the order of events as well as
  // their number.
  std::vector<std::string> events;
  std::string text;
  int cursor = 0;
  int top_row = 0;
  int row_nr = 0;
  TPoint caret;
  // Taken with the caret hidden; its place is compared through `caret` instead.
  TBitmap screen;
};

class MemoLinesTest : public test::TFormTest {
 protected:
  /// Wrapped lines in a memo that fills and scrolls, so that the vertical bar comes or moves while the text changes;
  /// `change` makes the change, and may add events of its own. The memo is gone afterwards.
  TMemoOutcome Outcome(std::string_view text,
                       const std::function<void(TVUXMemo&, std::vector<std::string>& events)>& change);
};

TEST_F(MemoLinesTest, LineOperationsAndTheirEdges) {
  auto& memo = Add<TVUXMemo>(Bounds(8, 8, 200, 150));
  // Before the font is measured, the row count says 1: adding still appends.
  TVUXMemoStrings& lines = memo.Lines();
  lines.Add("A");
  lines.Add("B");
  lines.Add("C");
  EXPECT_EQ(memo.Text(), "A\r\nB\r\nC");

  // The lambdas capture nothing, so they convert to plain function pointers. Changes to a missing
  // line leave the text alone, but inserting beyond the end appends.
  const struct {
    const char* name;
    void (*change)(TVUXMemoStrings&);
    const char* expected;
  } rows[] = {
      {"set", [](TVUXMemoStrings& l) { l.SetStrings(1, "b"); }, "A\r\nb\r\nC"},
      {"set a missing line", [](TVUXMemoStrings& l) { l.SetStrings(5, "x"); }, "A\r\nB\r\nC"},
      {"insert at 0", [](TVUXMemoStrings& l) { l.Insert(0, "F"); }, "F\r\nA\r\nB\r\nC"},
      {"insert beyond", [](TVUXMemoStrings& l) { l.Insert(9, "Z"); }, "A\r\nB\r\nC\r\nZ"},
      {"delete 0", [](TVUXMemoStrings& l) { l.Delete(0); }, "B\r\nC"},
      {"delete last", [](TVUXMemoStrings& l) { l.Delete(2); }, "A\r\nB"},
      {"delete a missing line", [](TVUXMemoStrings& l) { l.Delete(3); }, "A\r\nB\r\nC"},
      {"move", [](TVUXMemoStrings& l) { l.Move(0, 2); }, "B\r\nC\r\nA"},
      {"move a missing line", [](TVUXMemoStrings& l) { l.Move(4, 0); }, "A\r\nB\r\nC"},
      {"exchange", [](TVUXMemoStrings& l) { l.Exchange(2, 0); }, "C\r\nB\r\nA"},
      {"exchange a missing line", [](TVUXMemoStrings& l) { l.Exchange(0, 7); }, "A\r\nB\r\nC"},
  };
  for (const auto& row : rows) {
    // Each row starts from the same three lines, so no row depends on the one before.
    memo.SetText("A\r\nB\r\nC");
    VUXApplication().SetEditMode({});  // overwrite mode must not eat a break
    row.change(lines);
    // The edit mode belongs to the application and not to the memo, so insert mode is put back
    // before anything else runs.
    VUXApplication().SetEditMode({TVUXEditMode::emInsert});
    EXPECT_EQ(memo.Text(), row.expected) << row.name;
  }

  memo.SetText("");
  // An empty text still counts as one empty line. The first Add fills that line and puts no break
  // before it, so the result is "X\r\nY".
  EXPECT_EQ(memo.GetLineCount(), 1);
  EXPECT_EQ(lines[0], "");
  lines.Add("X");
  lines.Add("Y");
  EXPECT_EQ(memo.Text(), "X\r\nY");
}

TMemoOutcome MemoLinesTest::Outcome(std::string_view text,
                                    const std::function<void(TVUXMemo&, std::vector<std::string>& events)>& change) {
  auto& memo = Add<TVUXMemo>(Bounds(8, 8, 160, 120));
  memo.SetScrollBars(memo::TVUXScrollBarKind::skAuto);
  memo.SetWordWrap(true);
  memo.SetText(text);
  memo.SetFocus();
  // Lets the layout and painting of the starting text finish before the handlers are attached, so
  // that only events of the change are recorded.
  test::Pump();
  TMemoOutcome outcome;
  auto& events = outcome.events;
  memo.OnChange = [&](TObject*) { events.push_back("change"); };
  memo.OnTextChangedAt = [&](TObject*, int at) { events.push_back("text at " + std::to_string(at)); };
  memo.OnModified = [&](TObject*) { events.push_back("modified"); };
  memo.OnCursorPosChanged = [&](TObject*) { events.push_back("cursor " + std::to_string(memo.CursorPos())); };
  memo.OnRowCountChanged = [&](TObject*) { events.push_back("rows " + std::to_string(memo.GetRowCount())); };
  memo.OnCurrentRowChanged = [&](TObject*) { events.push_back("row " + std::to_string(memo.GetRowNr())); };
  change(memo, events);
  // Handles what the change has left in the message queue while the handlers are still recording,
  // and brings the screen up to date for the capture.
  test::Pump();
  outcome.text = memo.Text();
  outcome.cursor = memo.CursorPos();
  outcome.top_row = memo.TopRow();
  outcome.row_nr = memo.GetRowNr();
  POINT caret{};
  GetCaretPos(&caret);
  outcome.caret = {caret.x, caret.y};
  // A blinking caret would be in one capture and missing from another, and the pixels would differ
  // by chance.
  HideCaret(memo.Handle());
  outcome.screen = test::CaptureScreen(memo);
  // The handlers refer to the local `outcome`, so the memo must go before this function returns.
  // It also clears the place for the next run, which uses the same bounds.
  memo.Free();
  return outcome;
}

// Uses EXPECT throughout, so that one run shows every difference and not just the first.
void ExpectSameOutcome(const TMemoOutcome& actual, const TMemoOutcome& expected) {
  EXPECT_EQ(actual.events, expected.events);
  EXPECT_EQ(actual.text, expected.text);
  EXPECT_EQ(actual.cursor, expected.cursor);
  EXPECT_EQ(actual.top_row, expected.top_row);
  EXPECT_EQ(actual.row_nr, expected.row_nr);
  EXPECT_EQ(actual.caret, expected.caret);
  EXPECT_TRUE(test::SamePixels(actual.screen, expected.screen));
}

TEST_F(MemoLinesTest, AddingInsideAnUpdateRaisesEveryEventAndShowsTheSame) {
  const auto add_lines = [](bool bracketed) {
    return [bracketed](TVUXMemo& memo, std::vector<std::string>& events) {
      if (bracketed) memo.Lines().BeginUpdate();
      // Every fourth line, eight of the thirty, is long enough to wrap, so rows and lines do not
      // grow in step.
      for (int line = 0; line < 30; ++line) {
        const std::string text = "line " + std::to_string(line) + (line % 4 == 0 ? " that is long enough to wrap" : "");
        // The result of each Add goes into the same log as the events. Events held back until
        // EndUpdate would therefore stand in other places, and the runs would not match.
        events.push_back("added, rows " + std::to_string(memo.Lines().Add(text)));
      }
      if (bracketed) memo.Lines().EndUpdate();
    };
  };

  const TMemoOutcome one_by_one = Outcome("", add_lines(false));
  const TMemoOutcome bracketed = Outcome("", add_lines(true));
  // Equal outcomes would prove little if both runs had raised nothing or had never scrolled, so
  // this and the next check rule that out.
  EXPECT_EQ(std::ranges::count(one_by_one.events, "change"), 30);
  EXPECT_GT(one_by_one.top_row, 1);
  ExpectSameOutcome(bracketed, one_by_one);
}

/// Thirty lines with a match each, some of them wrapped.
std::string LinesToReplaceIn() {
  // Each line, the last included, ends with a break, so an empty line follows the thirty.
  std::string text;
  for (int line = 0; line < 30; ++line)
    text += "line " + std::to_string(line) + (line % 4 == 0 ? " beta wraps" : " beta") + "\r\n";
  return text;
}

bool ReplaceBeta(TVUXMemo& memo, TVUXSearchStart start, bool ask, bool all) {
  // The text has "beta" in lower case, so a match depends on the search ignoring case. The
  // replacement is longer than the match, so rows can change as well as text.
  return memo.SearchAndReplace("BETA", "gamma delta", start, false, true, TVUXSearchDirection::sdDown, ask, all);
}

// Replacing all shows only the last replacement, and the question at the end of the text shows that.
TEST_F(MemoLinesTest, ReplacingAllRaisesAndShowsWhatReplacingOneByOneDoes) {
  const TMemoOutcome one_by_one = Outcome(LinesToReplaceIn(), [](TVUXMemo& memo, auto&) {
    for (int match = 0; match < 30; ++match) EXPECT_TRUE(ReplaceBeta(memo, TVUXSearchStart::stCursor, false, false));
    // After thirty replacements the next search finds nothing and asks whether to start again.
    // That box is modal, so its answer has to be ready before the call. Replacing all meets the
    // same question at its end, and the two runs can be compared only if both have been through
    // it.
    const test::TModalAnswer no_restart(IDNO);
    EXPECT_FALSE(ReplaceBeta(memo, TVUXSearchStart::stCursor, false, false));
  });
  const TMemoOutcome all_at_once = Outcome(LinesToReplaceIn(), [](TVUXMemo& memo, auto&) {
    const test::TModalAnswer no_restart(IDNO);
    // Replacing all succeeds even though the closing question is answered with no, while a single
    // search that finds nothing returned false above.
    EXPECT_TRUE(ReplaceBeta(memo, TVUXSearchStart::stTop, false, true));
  });
  EXPECT_EQ(std::ranges::count(one_by_one.events, "change"), 30);
  EXPECT_GT(one_by_one.top_row, 1);
  ExpectSameOutcome(all_at_once, one_by_one);
}

TEST_F(MemoLinesTest, EachReplacementOfAllIsUndoneOnItsOwn) {
  auto& memo = Add<TVUXMemo>(Bounds(8, 8, 160, 120));
  const std::string text = LinesToReplaceIn();
  memo.SetText(text);
  {
    const test::TModalAnswer no_restart(IDNO);
    EXPECT_TRUE(ReplaceBeta(memo, TVUXSearchStart::stTop, false, true));
  }
  memo.Undo();
  EXPECT_EQ(memo.Lines()[28], "line 28 gamma delta wraps");
  EXPECT_EQ(memo.Lines()[29], "line 29 beta");
  EXPECT_EQ(memo.SelText(), "beta");
  // Starts at 1 because one step is already undone. Twenty-nine more make thirty, after which
  // nothing is left to undo: setting the text was not a step of its own.
  for (int match = 1; match < 30; ++match) memo.Undo();
  EXPECT_EQ(memo.Text(), text);
  EXPECT_FALSE(memo.CanUndo());
}

// The view is let go for each question, so that the user sees the match that is asked about.
TEST_F(MemoLinesTest, EachQuestionOfAReplacementShowsItsMatch) {
  auto& memo = Add<TVUXMemo>(Bounds(8, 8, 160, 120));
  memo.SetScrollBars(memo::TVUXScrollBarKind::skVertical);
  memo.SetText(LinesToReplaceIn());
  memo.SetCursorPos(memo.GetLineParas(20).start);
  test::Pump();
  // Looks for the vertical bar among the memo's controls and checks that the bar agrees with the
  // view. A view that had scrolled while its bar lagged behind would fail.
  const auto shows_match = [&] {
    TVUXScrollBar* bar = nullptr;
    for (const TWeakRef<TControl>& control : memo.Controls()) {
      if (auto* each = dynamic_cast<TVUXScrollBar*>(control.Get());
          each && each->Kind() == TVUXScrollBarKind::skVertical)
        bar = each;
    }
    return bar != nullptr && memo.TopRow() > 1 && bar->Position() == memo.TopRow() && memo.SelText() == "beta";
  };
  std::vector<bool> shown;
  const auto answer = [&](TModalResult result) {
    // The handler runs after this call has returned, so `result` is captured by value. The other
    // captures are locals of the test and outlive it.
    return [&, result](HWND box) {
      shown.push_back(shows_match());
      // The box is a form, found through its window handle; setting the modal result closes it and
      // lets the replacement go on.
      static_cast<TCustomForm*>(FindControl(box))->SetModalResult(result);
    };
  };
  {
    const test::TModalAnswer first(answer(mrYes));
    const test::TModalAnswer second(answer(mrYes));
    const test::TModalAnswer third(answer(mrCancel));
    EXPECT_FALSE(ReplaceBeta(memo, TVUXSearchStart::stCursor, true, true));
  }
  // Comparing with three entries also proves that exactly three questions were asked.
  EXPECT_EQ(shown, std::vector<bool>(3, true));
  EXPECT_EQ(memo.Lines()[21], "line 21 gamma delta");
  EXPECT_EQ(memo.Lines()[22], "line 22 beta");
}

TEST_F(MemoLinesTest, AssignedAndPastedFeedsBecomeBreaks) {
  auto& memo = Add<TVUXMemo>(Bounds(8, 8, 200, 150));
  test::Pump();
  memo.SetText("a\nb");
  EXPECT_EQ(memo.Text(), "a\r\nb");
  EXPECT_EQ(memo.GetRowCount(), 2);
  // An empty selection at position 2, between "a" and its break. The inserted text brings two
  // breaks, and the old one follows them, so an empty row stands between "c" and "b".
  memo.Select({2, 0});
  memo.SetSelText("\nc\n");
  EXPECT_EQ(memo.Text(), "a\r\nc\r\n\r\nb");
  EXPECT_EQ(memo.GetRowCount(), 4);
}

TEST_F(MemoLinesTest, EnterBreaksTheLineAtTheCaret) {
  auto& memo = Add<TVUXMemo>(Bounds(8, 8, 200, 150));
  memo.SetWantReturns(true);
  memo.SetText("abc");
  memo.SetFocus();
  // Position 3 is before the "c". The break puts two characters in front of it, so the caret moves
  // to 5 and is still before the "c", now in row 2.
  memo.SetCursorPos(3);
  test::PressKey(VK_RETURN);
  EXPECT_EQ(memo.Text(), "ab\r\nc");
  EXPECT_EQ(memo.CursorPos(), 5);
  EXPECT_EQ(memo.GetRowNr(), 2);
}

TEST_F(MemoLinesTest, TheCaretStandsBeforeTheLetter) {
  auto& memo = Add<TVUXMemo>(Bounds(8, 8, 200, 150));
  test::Click(memo);
  test::TypeText("HIH");
  test::PressKey(VK_HOME);
  test::Pump();
  // The caret's own pixels could otherwise be taken for the first ink.
  HideCaret(memo.Handle());
  // Captures just the client area, so a column of the bitmap is the same x that GetCaretPos
  // reports.
  const TBitmap shot = test::CaptureScreen(memo.ClientRect().Moved(memo.ClientOrigin()));
  // Hiding is counted by the system, so each HideCaret needs a ShowCaret before the caret can
  // appear again.
  ShowCaret(memo.Handle());
  int first_ink = -1;
  // Searches column by column from the left, within the height of one row; the first black pixel
  // ends both loops.
  for (int x = 0; x < shot.Width() && first_ink < 0; ++x) {
    for (int y = 0; y < TScreenCanvas(memo.Font()).TextHeight("H") && first_ink < 0; ++y) {
      if (test::PixelAt(shot, x, y) == clBlack) first_ink = x;
    }
  }
  POINT caret{};
  GetCaretPos(&caret);
  EXPECT_GT(first_ink, 0);
  EXPECT_LT(caret.x, first_ink);
}

TEST_F(MemoLinesTest, RowsOfATallWrappedMemo) {
  auto& memo = Add<TVUXMemo>(Bounds(0, 0, 120, 280));
  memo.SetWordWrap(true);
  std::string text;
  for (int line = 0; line < 400; ++line) text += "word word word\r\n";
  memo.SetText(text);
  memo.SetHeight(4000);  // more rows in view than a screen would have
  test::PaintToBitmap(memo);
  ASSERT_GT(memo.GetRowCount(), 400);
  // Counts from 0. The text ends with a break, so this is the empty row after it, where the caret
  // stands at GetLength() + 1.
  const int last_row = memo.GetRowCount() - 1;
  EXPECT_EQ(memo.CalcRowFromChar(memo.GetLength() + 1), last_row);

  // Scrolling to the end and typing there keep the top row where a recount puts it.
  memo.CalcRowNr(last_row + 1);
  memo.SetCursorPos(memo.GetLength() + 1);
  // The new text wraps and so adds rows at the very end. The top row must stay within the new
  // count, and the caret must still be found in the last row.
  memo.SetSelText("more words than fit in one row");
  EXPECT_LE(memo.TopRow(), memo.GetRowCount());
  EXPECT_EQ(memo.CalcRowFromChar(memo.GetLength() + 1), memo.GetRowCount() - 1);
}

TEST_F(MemoLinesTest, AMarginAsWideAsTheRangeAllowsLeavesNoRoom) {
  for (const TVUXMarginAlignment alignment : {TVUXMarginAlignment::maLeft, TVUXMarginAlignment::maRight}) {
    // Adding even 1 to the first width, or taking 1 from the second, overflows an int, so the
    // layout must limit the width before it calculates with it.
    for (const int width : {INT32_MAX, INT32_MIN}) {
      auto& memo = Add<TVUXMemo>(Bounds(8, 8, 160, 80));
      memo.Lines().SetText("first\r\nsecond");
      memo.Margin().SetAlignment(alignment);
      memo.Margin().SetWidth(width);
      memo.SetFocus();
      // Placing the caret at the end of a line and painting both need the horizontal layout, so
      // both are tried with the extreme width.
      test::PressKey(VK_END);
      test::PaintToBitmap(memo);
      EXPECT_EQ(memo.Lines()[1], "second") << width;
    }
  }
}

TEST_F(MemoLinesTest, RuledLinesAsWideAsTheRangeAllowsMakeOneRowFit) {
  auto& memo = Add<TVUXMemo>(Bounds(8, 8, 160, 80));
  memo.SetLined(true);
  memo.LineStyle().SetWidth(INT32_MAX);
  memo.Lines().SetText("first\r\nsecond");
  memo.SetFocus();
  test::PressKey(VK_DOWN);
  test::PaintToBitmap(memo);
  // As only one row fits, moving down to the second must scroll it to the top.
  EXPECT_EQ(memo.TopRow(), 2);
}

// The system measures each character of such a font as wide as the range allows, and a row of several ends there.
TEST_F(MemoLinesTest, LaysOutCharactersSpacedToTheEndOfTheRange) {
  // Wrapping has to find where a row ends and not wrapping has to measure the whole line, so both
  // ways of adding up the widths are tried.
  for (const bool wraps : {false, true}) {
    SCOPED_TRACE(wraps ? "wrapping" : "not wrapping");
    auto& memo = Add<TVUXMemo>(Bounds(8, 8, 160, 80));
    memo.SetWordWrap(wraps);
    memo.Font().SetName("No such font");
    memo.Font().SetHeight(INT32_MAX);
    memo.Font3D().SetTracing(INT32_MAX);
    memo.Lines().SetText("first line\r\nsecond");
    memo.SetFocus();
    test::PressKey(VK_END);
    test::PaintToBitmap(memo);
    EXPECT_EQ(memo.Lines()[1], "second");
  }
}

TEST_F(MemoLinesTest, AMarginInAMemoNarrowerThanItsBevelLeavesNoRoom) {
  auto& memo = Add<TVUXMemo>(Bounds(8, 8, 2, 40));
  memo.Lines().SetText("first");
  memo.Bevel().SetMode(TVUXBevelMode::bmCustom);
  // The border and the margin together exceed the 2 pixels of the memo, so a plain subtraction
  // would give the text a negative width.
  memo.Bevel().SetBorderWidth(10);
  memo.Margin().SetWidth(20);
  test::PaintToBitmap(memo);
  EXPECT_EQ(memo.Lines()[0], "first");
}

TEST_F(MemoLinesTest, TheLastLineWidensTheHorizontalRange) {
  auto& memo = Add<TVUXMemo>(Bounds(8, 8, 100, 100));
  memo.SetWordWrap(false);
  test::Pump();
  // The widest line is the last and has no break after it. Measuring lines only on reaching a
  // break would miss it and leave the range at 0.
  memo.SetText("short\r\n" + std::string(80, 'x'));
  test::PaintToBitmap(memo);
  EXPECT_GT(memo.HorizRange(), 0);
}

TEST_F(MemoLinesTest, WorksBeforeTheFontIsMeasured) {
  auto& memo = Add<TVUXMemo>(Bounds(8, 8, 200, 150));
  memo.SetText("a\tb\r\nc\td\r\nlast");
  // Nothing here may divide by a tab width or a row height that is not known yet.
  memo.CalcRowNr(2);
  memo.ScrollDown(1);
  memo.MakeCursorVisible();
  memo.Perform(EM_LINESCROLL, 1, 1);
  memo.Perform(EM_POSFROMCHAR, 3, 0);
  EXPECT_EQ(memo.Text(), "a\tb\r\nc\td\r\nlast");

  test::Pump();
  EXPECT_EQ(memo.GetRowCount(), 3);
  // The message counts lines from 0, so the third line answers 2.
  EXPECT_EQ(memo.Perform(EM_LINEFROMCHAR, memo.GetLength(), 0), 2);  // the caret's place at the end
  EXPECT_EQ(memo.Perform(EM_GETLINECOUNT, 0, 0), 3);
  // "a\tb" and its break take five characters, so the second line begins at index 5.
  EXPECT_EQ(memo.Perform(EM_LINEINDEX, 1, 0), 5);
  // The memo answers each of these messages with 0.
  for (const UINT msg : {EM_GETHANDLE, EM_GETTHUMB, EM_GETMARGINS, EM_SETMARGINS, EM_SETTABSTOPS})
    EXPECT_EQ(memo.Perform(msg, 0, 0), 0) << msg;
}

TEST_F(MemoLinesTest, PosFromCharGivesTheLeftEdgeOfACharacterCountedFrom0) {
  auto& memo = Add<TVUXMemo>(Bounds(8, 8, 200, 150));
  memo.SetText("ab\r\ncd");
  test::Pump();
  const auto point_of = [&](int index) {
    const auto answer = static_cast<DWORD>(memo.Perform(EM_POSFROMCHAR, index, 0));
    // The two coordinates come packed as 16-bit halves. They go through short to keep their sign,
    // since a place scrolled out of view can be negative.
    return TPoint(static_cast<short>(LOWORD(answer)), static_cast<short>(HIWORD(answer)));
  };
  const TPoint a = point_of(0);
  EXPECT_EQ(point_of(1), TPoint(a.x + memo.RowWidth("a"), a.y));
  EXPECT_EQ(point_of(4), TPoint(a.x, a.y + memo.RowHeight()));  // "c" begins the row below
  EXPECT_EQ(point_of(5), TPoint(a.x + memo.RowWidth("c"), a.y + memo.RowHeight()));
  // The text has six characters, so 5 is the last index. Cut down to 16 bits, 0x10000 would pass
  // for index 0.
  for (const WPARAM past_the_end : {WPARAM{6}, static_cast<WPARAM>(-1), WPARAM{0x10000}})
    EXPECT_EQ(memo.Perform(EM_POSFROMCHAR, past_the_end, 0), -1) << past_the_end;

  POINT end{};
  // In this form the first parameter points to the answer and the second is the index. It accepts
  // 6, the end of the text, which the other form refuses with -1.
  memo.Perform(EM_POSFROMCHAR, ToWParam(&end), 6);  // the place after the last character
  EXPECT_EQ(TPoint(end.x, end.y), TPoint(a.x + memo.RowWidth("cd"), a.y + memo.RowHeight()));
}

TEST_F(MemoLinesTest, KeysAndScrollMessagesMoveTheViewByRows) {
  auto& memo = Add<TVUXMemo>(Bounds(8, 8, 200, 150));
  memo.SetWordWrap(false);
  std::string text;
  for (int line = 0; line < 40; ++line) text += "line" + std::to_string(line) + "\r\n";
  text += "end";
  memo.SetText(text);
  memo.SetFocus();
  test::PaintToBitmap(memo);
  // Counts from 0, so it is one less than TopRow.
  const auto first_visible = [&] { return static_cast<int>(memo.Perform(EM_GETFIRSTVISIBLELINE, 0, 0)); };
  EXPECT_EQ(first_visible(), 0);

  // Up in the first row is swallowed, not even the edit's own handling sees it.
  memo.SetCursorPos(3);
  test::PressKey(VK_UP);
  EXPECT_EQ(memo.CursorPos(), 3);

  // From here the first visible row goes from 0 to 5, back three to 2, up one to 1, and a page up
  // then stops at 0 instead of going above the text.
  memo.Perform(EM_SCROLL, SB_PAGEDOWN, 0);
  EXPECT_EQ(first_visible(), 5);
  memo.Perform(EM_LINESCROLL, 0, -3);
  EXPECT_EQ(first_visible(), 2);
  memo.Perform(EM_SCROLL, SB_LINEUP, 0);
  EXPECT_EQ(first_visible(), 1);
  memo.Perform(EM_SCROLL, SB_PAGEUP, 0);
  EXPECT_EQ(first_visible(), 0);

  // A page is one row less than is drawn, and the cursor keeps its column and its place in the view.
  memo.SetCursorPos(memo.CalcRowStart(1) + 3);
  test::PressKey(VK_NEXT);
  // The view started at row 0, so the first visible row is now the size of the page.
  const int page = first_visible();
  EXPECT_GT(page, 1);
  EXPECT_LT(page, memo.ClientHeight() / memo.RowHeight());
  EXPECT_EQ(memo.CalcRowFromChar(memo.CursorPos()), page + 1);
  EXPECT_EQ(memo.GetColumn(), 3);

  // Down in the last row stays within the text.
  memo.SetCursorPos(memo.GetLength() - 1);
  test::PressKey(VK_DOWN);
  EXPECT_LE(memo.CursorPos(), memo.GetLength() + 1);
  EXPECT_EQ(memo.CalcRowFromChar(memo.CursorPos()), memo.GetRowCount() - 1);
}

TEST_F(MemoLinesTest, FilesKeepEveryLine) {
  auto& memo = Add<TVUXMemo>(Bounds(8, 8, 200, 150));
  const test::TTempFolder folder;
  const std::string name = folder.Path("lines.txt");
  {
    // The inner block closes the file before the memo opens it. The lone feed after "first" must
    // come back as a full break.
    TFileStream file(name, TFileMode::fmCreate);
    constexpr std::string_view kLines = "first\nsecond\r\nthird";
    file.WriteBuffer(kLines.data(), kLines.size());
  }
  memo.LoadFromFile(name);
  EXPECT_EQ(memo.Text(), "first\r\nsecond\r\nthird");
  EXPECT_EQ(memo.GetLineCount(), 3);
  // Loading a file is not a step that can be undone.
  EXPECT_FALSE(memo.CanUndo());
  memo.SaveToFile(name);
  // Emptied first, so that the text checked below can only have come from the saved file.
  memo.SetText("");
  memo.LoadFromFile(name);
  EXPECT_EQ(memo.Text(), "first\r\nsecond\r\nthird");
  // A load that fails must throw and leave the lines as they were, which the next check confirms.
  EXPECT_ANY_THROW(memo.LoadFromFile(folder.Path("missing.txt")));
  EXPECT_EQ(memo.GetLine(2), "third");
}

}  // namespace
}  // namespace vux
