/*
 * Checks the text model by itself, then word scanning and search over it, and last the edit
 * controls, which sit on a form and are driven by calls, window messages, keys and the mouse.
 * Positions count from 1, so a text of n characters ends at n + 1, while the window messages count
 * from 0. The insert mode belongs to the application and the clipboard to the system, so both
 * reach across edits. Where a second thread asks an edit, the test's own thread has to pump
 * messages meanwhile.
 */
#include <tests/support/FormTest.h>
#include <tests/support/Modal.h>
#include <vux/core/application/VUXApplication.h>
#include <vux/editlist/edits/VUXEdit.h>
#include <vux/editlist/engine/VUXBoundLabel.h>
#include <vux/editlist/engine/VUXTextScanning.h>
#include <vux/editlist/memo/VUXMemo.h>
#include <vux/editlist/spin/VUXExtSpinEdit.h>
#include <vux/platform/windowing/Clipboard.h>

#include <atomic>
#include <thread>

namespace vux {
namespace {

using enum TVUXSearchDirection;

TVUXTextRange Range(int start, int length) { return {start, length}; }

// The text model

TEST(TextBuffer, ChangesAnywhereKeepTheTextWhole) {
  TVUXTextBuffer text("hello world");
  // Position 7 is the 'w', so the empty range there inserts in front of it. Once the 'J' is in,
  // the text has 15 characters, End() is 16, and an empty range at 16 appends.
  text.Replace({7, 0}, "big ");
  text.Replace({1, 1}, "J");
  text.Replace({text.End(), 0}, "!");
  EXPECT_EQ(text.Copy({1, text.Length()}), "Jello big world!");
  EXPECT_EQ(text.At(0), '\0');
  EXPECT_EQ(text.At(text.End()), '\0');
  EXPECT_EQ(text.Copy({14, 50}), "ld!");
  EXPECT_EQ(text.View(), "Jello big world!");
}

TEST(TextBuffer, ViewsOfAPartHoldWhatSurroundsTheLastChange) {
  TVUXTextBuffer text("hello world");
  text.Replace({7, 0}, "big ");
  EXPECT_EQ(text.ViewFrom(3), "llo big world");
  text.Replace({1, 1}, "J");
  EXPECT_EQ(text.ViewBefore(10), "Jello big");
  EXPECT_EQ(text.ViewFrom(11), "world");
  EXPECT_EQ(text.ViewFrom(text.End()), "");
  EXPECT_EQ(text.ViewBefore(1), "");
  EXPECT_EQ(text.ViewFrom(-5), "Jello big world");  // positions outside the text are held to it
  EXPECT_EQ(text.ViewBefore(99), "Jello big world");
}

// The text is a, CR, LF, b, CR, c, LF, d at positions 1 to 8, so the pair stands at 2 and 3. A
// range that would cut it grows to take in both characters, as {3, 1} becomes {2, 2}.
TEST(TextBuffer, OnlyARealPairWidensARange) {
  const TVUXTextBuffer text("a\r\nb\rc\nd");
  const struct {
    TVUXTextRange given, expected;
  } rows[] = {
      {{3, 0}, {2, 0}},                    // between CR and LF: in front of the pair
      {{3, 1}, {2, 2}},                    // starting on the LF
      {{1, 2}, {1, 3}},                    // ending on the CR
      {{5, 1}, {5, 1}},                    // a lone CR
      {{7, 1}, {7, 1}},                    // a lone LF
      {{6, 2}, {6, 2}}, {{9, 4}, {9, 0}},  // beyond the end
  };
  for (const auto& row : rows) EXPECT_EQ(text.WithWholePairs(row.given), row.expected) << row.given.start;
}

// Words and search

struct TScannerCase {
  std::string text;
  // Initialised from text, so text has to stay declared before it: members are built in the order
  // of their declaration.
  TVUXTextBuffer buffer{text};
  TVUXCharSet delimiters{" ,"};
  TVUXTextScanner Scanner() const { return {buffer, delimiters}; }
};

TEST(TextScanner, CountsRunsOfWordCharacters) {
  for (const auto& [text, words] : {std::pair{"", 0}, {"one", 1}, {" a  b ", 2}, {"a,b", 2}, {",,", 0}}) {
    EXPECT_EQ(TScannerCase{text}.Scanner().CountWords(), words) << text;
  }
}

TEST(TextScanner, WordsStayInsideTheText) {
  const struct {
    const char* text;
    int pos;
    TVUXTextRange word, left;
    int word_end;
  } rows[] = {
      {"", 1, {1, 0}, {1, 0}, 1},      {"ab cd", 1, {1, 2}, {1, 0}, 3},
      {"ab cd", 3, {1, 2}, {3, 0}, 3},  // before a delimiter: nothing to the left
      {"ab cd", 6, {4, 2}, {4, 2}, 6},  // at the end: nothing to the right
      {" ab", 1, {1, 0}, {1, 0}, 1},    // a delimiter at 1 is no part of a word
      {"ab,", 4, {4, 0}, {4, 0}, 4},
  };
  // A position just behind a word still belongs to it: in "ab cd" position 3 is the blank, yet
  // WordAt gives {1, 2}. In "ab," position 4 follows the comma and gets an empty range at 4
  // itself.
  for (const auto& row : rows) {
    const TScannerCase scan{row.text};
    EXPECT_EQ(scan.Scanner().WordAt(row.pos), row.word) << row.text << " at " << row.pos;
    EXPECT_EQ(scan.Scanner().WordLeftOf(row.pos), row.left) << row.text << " at " << row.pos;
    EXPECT_EQ(scan.Scanner().WordEnd(row.pos), row.word_end) << row.text << " at " << row.pos;
  }
}

TEST(TextScanner, WordStopsOfTheCaret) {
  const TScannerCase scan{"ab cd"};
  // Going right, the caret stops where words end: at 3, then over the blank at 6. Going left from
  // 6 it passes "cd" and the blank and stops at 3 again.
  EXPECT_EQ(scan.Scanner().NextWordStop(1), 3);
  EXPECT_EQ(scan.Scanner().NextWordStop(3), 6);
  EXPECT_EQ(scan.Scanner().PrevWordStop(6), 3);
  EXPECT_EQ(scan.Scanner().WordAt(5), Range(4, 2));
  const TScannerCase lines{"ab\r\ncd"};
  EXPECT_EQ(lines.Scanner().ParaStart(6), 5);
  EXPECT_EQ(lines.Scanner().ParaEnd(1), 3);
}

TEST(TextScanner, FindsInBothDirectionsWithWholeWordsAtTheEnds) {
  const TScannerCase scan{"cat scatter Cat"};
  const struct {
    TVUXSearchQuery query;
    int from;
    std::optional<TVUXTextRange> match;
  } rows[] = {
      {{"cat"}, 1, Range(1, 3)},
      {{"cat"}, 2, Range(6, 3)},
      {{"cat", true}, 7, std::nullopt},
      {{"CAT", false, true}, 2, Range(13, 3)},  // the text's end is a word boundary
      {{"cat", false, true, sdUp}, 12, Range(1, 3)},
      {{"cat", false, false, sdUp}, 16, Range(13, 3)},
      {{"cat", false, false, sdUp}, 2, std::nullopt},  // no match ends at or before 2
      {{"cats"}, 13, std::nullopt},
      {{""}, 1, std::nullopt},
  };
  // Downwards a match must start at or after the given position; upwards it must end at or before
  // it, so from 16 the "Cat" at 13 to 15 still counts. Looking up from 12 for whole words passes
  // over the "cat" inside "scatter" and reaches the one at 1.
  for (const auto& row : rows) EXPECT_EQ(scan.Scanner().Find(row.query, row.from), row.match) << row.query.text;
  EXPECT_EQ(TScannerCase{""}.Scanner().Find({"a"}, 1), std::nullopt);
  EXPECT_EQ(TScannerCase{"abc"}.Scanner().Find({"abc", false, true, sdUp}, 0), std::nullopt);
}

// The edit

using EditTest = test::TFormTest;

TEST_F(EditTest, NothingOverwritesButTypingAndPastingOverNothing) {
  auto& edit = Add<TVUXEdit>(Bounds(8, 8, 200, 24));
  VUXApplication().SetEditMode({});  // overwrite
  const struct {
    const char* name;
    void (*change)(TVUXEdit&);
    const char* expected;
  } rows[] = {
      {"insert", [](TVUXEdit& e) { e.Insert(2, "X"); }, "aXbcd"},
      {"insert nothing", [](TVUXEdit& e) { e.Insert(2, ""); }, "abcd"},
      {"replace", [](TVUXEdit& e) { e.Replace(2, 0, "X"); }, "aXbcd"},
      {"clear selection", [](TVUXEdit& e) { e.ClearSelection(); }, "abcd"},
      {"cut to clipboard", [](TVUXEdit& e) { e.CutToClipboard(); }, "abcd"},
      {"selected text", [](TVUXEdit& e) { e.SetSelText(""); }, "abcd"},
      {"typing", [](TVUXEdit& e) { e.Perform(WM_CHAR, 'X'); }, "aXcd"},
  };
  for (const auto& row : rows) {
    // Set again for each row, because the row before may have changed the text. The caret stands
    // in front of the 'b', which gives way to the typed X but is pushed aside by Insert.
    edit.SetText("abcd");
    edit.Select({2, 0});
    row.change(edit);
    EXPECT_EQ(edit.Text(), row.expected) << row.name;
  }
}

TEST_F(EditTest, UndoAndRedoWalkBackAndForth) {
  auto& edit = Add<TVUXEdit>(Bounds(8, 8, 200, 24));
  edit.SetText("one");
  edit.Select({4, 0});
  edit.SetSelText(" two");
  edit.Select({1, 3});
  edit.SetSelText("1");
  EXPECT_EQ(edit.Text(), "1 two");
  // Each SetSelText is one step, whether it inserted " two" or put "1" in place of "one". Steps
  // come back in reverse, so this one restores "one" and leaves " two" alone.
  edit.Undo();
  EXPECT_EQ(edit.Text(), "one two");
  EXPECT_EQ(edit.SelStart(), 1);
  EXPECT_EQ(edit.SelLength(), 3);  // what came back is selected
  edit.Undo();
  EXPECT_EQ(edit.Text(), "one");
  EXPECT_FALSE(edit.CanUndo());
  edit.Redo();
  edit.Redo();
  EXPECT_EQ(edit.Text(), "1 two");
  EXPECT_FALSE(edit.CanRedo());

  // A new text ends all undoing; appending does not.
  edit.Add("!");
  EXPECT_TRUE(edit.CanUndo());
  edit.SetText("fresh");
  EXPECT_FALSE(edit.CanUndo());
  edit.Undo();
  EXPECT_EQ(edit.Text(), "fresh");
}

TEST_F(EditTest, RefusedUndoKeepsEverything) {
  auto& edit = Add<TVUXEdit>(Bounds(8, 8, 200, 24));
  edit.SetText("abc");
  edit.Select({4, 0});
  edit.SetSelText("d");
  edit.SetReadOnly(true);
  edit.Undo();
  EXPECT_EQ(edit.Text(), "abcd");
  // The refused undo keeps its step, so it can still be done once the edit may be changed again.
  // Redo follows the same rule below.
  EXPECT_TRUE(edit.CanUndo());
  edit.SetReadOnly(false);
  edit.Undo();
  EXPECT_EQ(edit.Text(), "abc");
  edit.SetReadOnly(true);
  edit.Redo();
  EXPECT_EQ(edit.Text(), "abc");
  EXPECT_TRUE(edit.CanRedo());
}

TEST_F(EditTest, TextThatWasThereIgnoresMaxLength) {
  auto& edit = Add<TVUXEdit>(Bounds(8, 8, 200, 24));
  edit.SetText("abcdef");
  edit.Select({2, 2});
  edit.ClearSelection();
  edit.SetMaxLength(3);
  // The limit of 3 applies to text that comes in new. Undo puts back "bc" and makes the text 6
  // long, and changing the case adds no characters, so neither is cut.
  edit.Undo();
  EXPECT_EQ(edit.Text(), "abcdef");
  edit.Upper(1, 6);
  EXPECT_EQ(edit.Text(), "ABCDEF");
  edit.Lower(2, 2);
  EXPECT_EQ(edit.Text(), "AbcDEF");
  edit.Undo();
  edit.Undo();
  edit.Redo();
  EXPECT_EQ(edit.Text(), "ABCDEF");

  // New text still obeys it, and the deletion stands.
  edit.Select({1, 1});
  // Deleting the 'A' leaves 5 characters, still over the limit of 3, so there is no room for
  // "xyz".
  edit.SetSelText("xyz");
  EXPECT_EQ(edit.Text(), "BCDEF");

  // Appending to such a text loses none of it, nor what can be undone.
  edit.Add("xyz");
  EXPECT_EQ(edit.Text(), "BCDEF");
  EXPECT_TRUE(edit.CanUndo());
  edit.SetMaxLength(7);
  edit.Add("xyz");
  EXPECT_EQ(edit.Text(), "BCDEFxy");
}

TEST_F(EditTest, CopyAndCutOfNothingLeaveTheClipboard) {
  auto& edit = Add<TVUXEdit>(Bounds(8, 8, 200, 24));
  Clipboard().SetAsText("kept");
  edit.SetText("text");
  edit.Select({2, 0});
  edit.CopyToClipboard();
  edit.CutToClipboard();
  EXPECT_EQ(Clipboard().AsText(), "kept");
  edit.Select({2, 2});
  edit.CutToClipboard();
  EXPECT_EQ(Clipboard().AsText(), "ex");
  EXPECT_EQ(edit.Text(), "tt");
  edit.Select({2, 0});
  edit.PasteFromClipboard();
  EXPECT_EQ(edit.Text(), "text");
}

TEST_F(EditTest, ReplacingAllUpwardsEndsAndARefusalIsNoSuccess) {
  auto& edit = Add<TVUXEdit>(Bounds(8, 8, 200, 24));
  edit.SetText("a-a-a");
  edit.SetCursorPos(6);
  {
    // Answers the modal question of the search with No. It has to live through the call, which
    // would otherwise wait for an answer, and its block ends it right afterwards.
    const test::TModalAnswer no_restart(IDNO);
    // The new text contains the one looked for, so the search has to go on in front of what it
    // just put in; finding its own "aa" again would never end.
    EXPECT_TRUE(edit.SearchAndReplace("a", "aa", TVUXSearchStart::stCursor, false, false, sdUp, false, true));
  }
  EXPECT_EQ(edit.Text(), "aa-aa-aa");

  edit.SetText("a-b");
  edit.SetReadOnly(true);
  // The "b" is there to be found, but the read-only edit refuses the change, and the result tells
  // about the replacing, not the finding.
  EXPECT_FALSE(edit.SearchAndReplace("b", "c", TVUXSearchStart::stTop, false, false, sdDown, false, false));
  EXPECT_EQ(edit.Text(), "a-b");
}

TEST_F(EditTest, SearchSelectsTheMatchAndWordCommandsStayInTheText) {
  auto& edit = Add<TVUXEdit>(Bounds(8, 8, 200, 24));
  edit.SetText("find the word");
  EXPECT_TRUE(edit.Search("WORD", TVUXSearchStart::stTop, false, true, sdDown));
  EXPECT_EQ(edit.SelText(), "word");
  EXPECT_EQ(edit.CountWords(), 3);
  // No restart question for an empty text to find: none is answered here.
  EXPECT_FALSE(edit.Search("", TVUXSearchStart::stTop, false, false, sdDown));
  EXPECT_EQ(edit.SelText(), "word");

  edit.SetCursorPos(edit.GetLength() + 1);
  edit.SelectRightWord();
  EXPECT_EQ(edit.SelLength(), 0);
  edit.SetCursorPos(5);
  edit.SelectLeftWord();
  EXPECT_EQ(edit.SelLength(), 0);
  edit.SetText("");
  edit.SelectCurrentWord();
  EXPECT_EQ(edit.GetCurrentWord(), "");
  EXPECT_EQ(edit.CountWords(), 0);
}

TEST_F(EditTest, PosFromCharAnswersAnIndexAndFillsAPoint) {
  auto& edit = Add<TVUXEdit>(Bounds(8, 8, 200, 24));
  edit.SetText("abc");
  POINT point{-1, -1};
  // The message comes in two forms. Here WParam points to a POINT to fill and LParam is the index,
  // so 1 means the 'b'; the answer packs the same point, x in the low word and y in the high one.
  const LRESULT second = edit.Perform(EM_POSFROMCHAR, ToWParam(&point), 1);
  EXPECT_GT(point.x, 0);
  EXPECT_EQ(point.y, 0);
  EXPECT_EQ(second, MAKELRESULT(point.x, point.y));
  POINT untouched{-7, -7};
  EXPECT_EQ(edit.Perform(EM_POSFROMCHAR, ToWParam(&untouched), 4), -1);
  EXPECT_EQ(untouched.x, -7);

  // As an EDIT window is asked: the index in WParam and the point in the answer, which is -1 at or past the end.
  // None of these may be written through.
  const std::string long_text(70000, 'x');
  const struct {
    std::string_view text;
    WPARAM index;
    bool has_point;
  } rows[] = {
      {"abc", 1, true},
      {"abc", 3, false},
      {"abc", static_cast<WPARAM>(-1), false},
      {"abc", 0x10000, false},
      {"abc", 0x80000000, false},
      {long_text, 65536, true},  // a character whose index is also the lowest address
  };
  for (const auto& row : rows) {
    edit.SetText(row.text);
    edit.SetCursorPos(1);
    const LRESULT answer = edit.Perform(EM_POSFROMCHAR, row.index, 0);
    POINT expected{};
    // The form with a POINT supplies the expected value for the form without. MAKELRESULT keeps 16
    // bits of each coordinate, so the expected point is packed the same way before the two are
    // compared.
    if (row.has_point) edit.Perform(EM_POSFROMCHAR, ToWParam(&expected), static_cast<LPARAM>(row.index));
    EXPECT_EQ(answer, row.has_point ? MAKELRESULT(expected.x, expected.y) : -1) << row.index;
  }
  EXPECT_EQ(edit.Perform(EM_POSFROMCHAR, 1, 0), second);

  // Another program's index past the end may be an address of this one that can be written.
  edit.SetText("abc");
  POINT victim{-7, -7};
  DWORD_PTR answers[2] = {0, 0};
  std::atomic<bool> done = false;
  std::thread sender([&] {
    SendMessageTimeoutA(edit.Handle(), EM_POSFROMCHAR, ToWParam(&victim), 0, SMTO_BLOCK, 5000, &answers[0]);
    SendMessageTimeoutA(edit.Handle(), EM_POSFROMCHAR, 1, 0, SMTO_BLOCK, 5000, &answers[1]);
    done = true;
  });
  // A message sent from another thread is handled when the thread that owns the window looks for
  // messages. Joining first would let both sends run into their 5000 ms; the 10 seconds here cover
  // the two together.
  EXPECT_TRUE(test::PumpUntil([&] { return done.load(); }, std::chrono::seconds(10)));
  sender.join();
  EXPECT_EQ(static_cast<LRESULT>(answers[0]), -1);
  EXPECT_EQ(victim.x, -7);
  EXPECT_EQ(static_cast<LRESULT>(answers[1]), second);
}

TEST_F(EditTest, LimitTextKeepsTheLargestLimitOfAnEdit) {
  auto& edit = Add<TVUXEdit>(Bounds(8, 8, 200, 24));
  const struct {
    WPARAM limit;
    // 0 is reported back as 0, while values above 0x7FFFFFFE, such as 0x80000000 or all bits set,
    // come down to it, so the limit fits a signed int.
    LRESULT kept;
  } rows[] = {
      {0, 0}, {5, 5}, {0x7FFFFFFE, 0x7FFFFFFE}, {0x80000000, 0x7FFFFFFE}, {static_cast<WPARAM>(-1), 0x7FFFFFFE}};
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "limit " << row.limit);
    edit.Perform(EM_LIMITTEXT, row.limit, 0);
    EXPECT_EQ(edit.Perform(EM_GETLIMITTEXT, 0, 0), row.kept) << row.limit;
    EXPECT_EQ(edit.MaxLength(), row.kept);
  }
  edit.SetText("abc");
  edit.SetCursorPos(4);
  edit.SetSelText("d");
  EXPECT_EQ(edit.Text(), "abcd");
}

TEST_F(EditTest, LosingTheFocusEndsTheModifiers) {
  auto& edit = Add<TVUXEdit>(Bounds(8, 8, 200, 24));
  auto& other = Add<TVUXEdit>(Bounds(8, 40, 200, 24));
  edit.SetFocus();
  // A Shift left over in these shared modes could turn the later SetCursorPos into selecting,
  // which is why the selection is checked at the end. Insert is a lasting setting and no held key,
  // so it survives the change of focus.
  VUXApplication().SetEditMode({TVUXEditMode::emInsert, TVUXEditMode::emShift, TVUXEditMode::emCtrl});
  other.SetFocus();
  const TVUXEditModes modes = VUXApplication().EditMode();
  EXPECT_FALSE(modes.Contains(TVUXEditMode::emShift));
  EXPECT_FALSE(modes.Contains(TVUXEditMode::emCtrl));
  EXPECT_TRUE(modes.Contains(TVUXEditMode::emInsert));
  edit.SetText("abcd");
  edit.SetCursorPos(3);
  EXPECT_EQ(edit.SelLength(), 0);
}

TEST_F(EditTest, OverwritingUndoesAsOneChange) {
  auto& edit = Add<TVUXEdit>(Bounds(8, 8, 200, 24));
  edit.SetText("abc");
  edit.SetFocus();
  edit.SetCursorPos(1);
  VUXApplication().SetEditMode({});
  test::TypeText("x");
  EXPECT_EQ(edit.Text(), "xbc");
  // Typing over the 'a' removes one character and adds another, but it is recorded as one step. A
  // single undo therefore brings the 'a' back, and selects it.
  edit.Undo();
  EXPECT_EQ(edit.Text(), "abc");
  EXPECT_EQ(edit.SelText(), "a");
  edit.Redo();
  EXPECT_EQ(edit.Text(), "xbc");

  // A new change after undoing ends all redoing.
  edit.Undo();
  edit.Select({4, 0});
  edit.SetSelText("d");
  EXPECT_FALSE(edit.CanRedo());
}

TEST_F(EditTest, AFullEditDeletesButInsertsNothing) {
  auto& edit = Add<TVUXEdit>(Bounds(8, 8, 200, 24));
  edit.SetText("abcde");
  edit.SetMaxLength(5);
  Clipboard().SetAsText("123");
  // The edit holds 5 of 5 characters and counts as full before the paste: the selected "cd" goes,
  // and none of "123" comes in, although two places have become free.
  edit.Select({3, 2});
  edit.PasteFromClipboard();
  EXPECT_EQ(edit.Text(), "abe");
  edit.Undo();
  EXPECT_EQ(edit.Text(), "abcde");
}

TEST_F(EditTest, EventsOfChanges) {
  auto& edit = Add<TVUXEdit>(Bounds(8, 8, 200, 24));
  int modified = 0;
  int changes = 0;
  edit.OnModified = [&](TObject*) { ++modified; };
  edit.OnChange = [&](TObject*) { ++changes; };
  edit.Insert(1, "a");
  edit.Insert(1, "b");
  // OnModified follows the flag and not the text: the first insert sets it and the second finds it
  // set. Clearing it is the second change, the next insert the third.
  EXPECT_EQ(modified, 1);
  EXPECT_EQ(changes, 2);
  edit.SetModified(false);  // a change of Modified as well
  edit.Insert(1, "c");
  EXPECT_EQ(modified, 3);

  edit.BeginUpdate();
  edit.Insert(1, "d");
  EXPECT_EQ(changes, 3);
  edit.EndUpdate();

  edit.SetCursorPos(3);
  edit.SetText(edit.Text());  // the same text: nothing happens
  EXPECT_EQ(edit.CursorPos(), 3);
  EXPECT_TRUE(edit.CanUndo());
  edit.ClearUndo();
  EXPECT_FALSE(edit.CanUndo());
  EXPECT_FALSE(edit.CanRedo());
}

TEST_F(EditTest, SelectedTextIntoABuffer) {
  auto& edit = Add<TVUXEdit>(Bounds(8, 8, 200, 24));
  edit.SelectAll();
  EXPECT_EQ(edit.SelLength(), 0);
  edit.SetText("0123456789");
  edit.SelectAll();
  // The size includes the closing zero, so 4 leaves room for three characters. The 'x' fill shows
  // that the call itself wrote the zero, which the result does not count.
  char buffer[4] = {'x', 'x', 'x', 'x'};
  EXPECT_EQ(edit.GetSelTextBuf(buffer, 4), 3);
  EXPECT_EQ(std::string(buffer), "012");
}

TEST_F(EditTest, AnswersTheMessagesOfAnEditWindow) {
  auto& edit = Add<TVUXEdit>(Bounds(8, 8, 200, 24));
  edit.SetText("abcde");
  edit.Perform(EM_SETSEL, 0, -1);
  EXPECT_EQ(edit.SelLength(), 5);
  edit.SetCursorPos(3);
  edit.Perform(EM_SETSEL, static_cast<WPARAM>(-1), 0);
  EXPECT_EQ(edit.SelLength(), 0);
  EXPECT_EQ(edit.CursorPos(), 3);
  edit.Select({2, 3});
  DWORD start = 0;
  DWORD end = 0;
  // The end that comes back lies behind the last selected character: {2, 3} covers positions 2 to
  // 4, which is 1 to 3 counted from 0, hence 1 and 4.
  edit.Perform(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 1u);
  EXPECT_EQ(end, 4u);

  // EM_GETLINE reads the room from the first word of the buffer, here 3 characters, and writes no
  // closing zero for it. The text is therefore taken with an explicit length below.
  char buffer[8] = {};
  *reinterpret_cast<WORD*>(buffer) = 3;
  EXPECT_EQ(edit.Perform(EM_GETLINE, 0, reinterpret_cast<LPARAM>(buffer)), 3);
  EXPECT_EQ(std::string(buffer, 3), "abc");
}

// Automation and accessibility read a control's text as they read an EDIT window's, from a thread of their own.
TEST_F(EditTest, TheWindowTextIsTheTextOfEveryEdit) {
  const std::vector<TVUXBaseEdit*> edits{static_cast<TVUXBaseEdit*>(&Add<TVUXEdit>(Bounds(8, 8, 120, 24))),
                                         &Add<TVUXExtSpinEdit>(Bounds(8, 40, 120, 24)),
                                         &Add<TVUXMemo>(Bounds(8, 72, 120, 60))};
  for (TVUXBaseEdit* edit : edits) {
    SCOPED_TRACE(edit->ClassName());
    edit->SetText("12");
    std::string read(8, 'x');
    std::string cut(8, 'x');
    std::atomic<bool> done = false;
    std::thread reader([&] {
      read.resize(GetWindowTextA(edit->Handle(), read.data(), static_cast<int>(read.size())));
      cut.resize(GetWindowTextA(edit->Handle(), cut.data(), 2));  // room for one character and the zero
      done = true;
    });
    // GetWindowText asks a window of its own process with a message, so the thread of the edit has
    // to pump until the reader is done before it can join it.
    EXPECT_TRUE(test::PumpUntil([&] { return done.load(); }, std::chrono::seconds(10)));
    reader.join();
    EXPECT_EQ(read, "12");
    EXPECT_EQ(cut, "1");

    EXPECT_TRUE(SetWindowTextA(edit->Handle(), "345"));
    EXPECT_EQ(edit->Text(), "345");
    // Code written for the platform's controls goes through its own names of the text.
    TControl& control = *edit;
    control.SetCaption("67");
    EXPECT_EQ(edit->Text(), "67");
    EXPECT_EQ(control.Text(), "67");
  }
  // The memo is the last of the three; its line break counts as two characters, 3 + 2 + 3.
  edits.back()->SetText("one\r\ntwo");
  EXPECT_EQ(GetWindowTextLengthA(edits.back()->Handle()), 8);
  EXPECT_EQ(edits.back()->Caption(), "one\r\ntwo");
}

TEST_F(EditTest, InsertSwitchesEveryEditUnlessCtrlOrAltIsHeld) {
  auto& edit = Add<TVUXEdit>(Bounds(8, 8, 200, 24));
  edit.SetText("abc");
  edit.SetFocus();
  edit.Select({1, 2});
  const auto inserting = [] { return VUXApplication().EditMode().Contains(TVUXEditMode::emInsert); };
  test::PressKey(VK_INSERT);
  EXPECT_FALSE(inserting());
  Clipboard().SetAsText("");
  test::PressKey(VK_INSERT, {TShiftKey::ssCtrl});
  EXPECT_FALSE(inserting());
  EXPECT_EQ(Clipboard().AsText(), "ab");
  test::PressKey(VK_INSERT, {TShiftKey::ssAlt});
  EXPECT_FALSE(inserting());
  test::PressKey(VK_INSERT);
  EXPECT_TRUE(inserting());
}

TEST_F(EditTest, BackspaceAtTheStartAndOverAll) {
  auto& edit = Add<TVUXEdit>(Bounds(8, 8, 200, 24));
  edit.SetText("abc");
  edit.SetFocus();
  edit.SetCursorPos(1);
  test::PressKey(VK_BACK);
  EXPECT_EQ(edit.Text(), "abc");
  EXPECT_FALSE(edit.CanUndo());
  edit.SelectAll();
  test::PressKey(VK_BACK);
  EXPECT_EQ(edit.Text(), "");
}

TEST_F(EditTest, DraggingTheSelectionMovesIt) {
  auto& edit = Add<TVUXEdit>(Bounds(8, 8, 200, 24));
  edit.SetText("abc def");
  edit.SetFocus();
  edit.Select({1, 3});
  const auto point_of = [&](int offset) {
    POINT point{};
    edit.Perform(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&point), offset);
    return TPoint(point.x, edit.ClientHeight() / 2);
  };
  // Offset 1 is the 'b', inside the selection, so pressing there starts a drag instead of a new
  // selection. Offset 6 is the 'f', and 8 pixels further the drop falls behind it.
  const TPoint inside = point_of(1);
  const TPoint after_end = point_of(6) + TPoint(8, 0);
  test::Drag(edit, inside, after_end);
  EXPECT_EQ(edit.Text(), " defabc");
  // The three letters leave first, so the drop goes to 5 in " def", and the caret stays in front
  // of them.
  EXPECT_EQ(edit.CursorPos(), 5);
  // A move is two changes.
  edit.Undo();
  EXPECT_EQ(edit.Text(), " def");
  edit.Undo();
  EXPECT_EQ(edit.Text(), "abc def");
  edit.Redo();
  edit.Redo();

  // Dropped inside its own selection, it stays.
  edit.Select({5, 3});
  test::Drag(edit, point_of(5), point_of(6));
  EXPECT_EQ(edit.Text(), " defabc");
  EXPECT_EQ(edit.SelLength(), 0);
}

TEST_F(EditTest, TheBoundLabelFollowsTheEdit) {
  auto& edit = Add<TVUXEdit>(Bounds(100, 40, 120, 21));
  edit.SetLabelPosition(TLabelPosition::lpLeft);  // without a label: not remembered
  edit.SetHasLabel(true);
  TVUXBoundLabel* label = edit.EditLabel();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(edit.LabelPosition(), TLabelPosition::lpAbove);
  label->SetAutoSize(false);
  // With automatic sizing off these numbers stay fixed. The label ends 3 pixels left of the edit,
  // 100 - 50 - 3 = 47, and is centred on its height, 40 + (21 - 13) / 2 = 44. The moved edit gives
  // 67 and 64 the same way.
  label->SetSize(50, 13);
  edit.SetLabelPosition(TLabelPosition::lpLeft);
  EXPECT_EQ(label->BoundsRect().TopLeft(), TPoint(47, 44));
  edit.SetBounds(120, 60, 120, 21);
  EXPECT_EQ(label->BoundsRect().TopLeft(), TPoint(67, 64));

  edit.SetHasLabel(false);
  EXPECT_EQ(edit.EditLabel(), nullptr);
}

}  // namespace
}  // namespace vux
