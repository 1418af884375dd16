#include <tests/support/FormTest.h>
#include <vux/editlist/memo/VUXMemo.h>
#include <vux/editlist/memo/VUXRowIndex.h>
#include <vux/platform/windowing/Clipboard.h>

#include <random>

namespace vux {
namespace {

/// What a fresh count of the rows of `text` gives, compared with an index that has followed every change.
void ExpectSameRows(const TVUXRowIndex& index, const TVUXTextBuffer& text, const TVUXRowLayout& layout) {
  TVUXRowIndex fresh(text);
  fresh.SetLayout(layout);
  ASSERT_EQ(index.RowCount(), fresh.RowCount());
  ASSERT_EQ(index.LineCount(), fresh.LineCount());
  for (int row = 0; row < fresh.RowCount(); ++row) ASSERT_EQ(index.Row(row), fresh.Row(row)) << "row " << row;
  for (int line = 0; line < fresh.LineCount(); ++line) ASSERT_EQ(index.Line(line), fresh.Line(line)) << "line " << line;
  for (int pos = 1; pos <= text.End(); ++pos) ASSERT_EQ(index.RowOf(pos), fresh.RowOf(pos)) << "pos " << pos;
}

TVUXRowLayout NarrowLayout(bool wraps) {
  TVUXRowLayout layout{.delimiters = TVUXCharSet(" "), .text_width = 40, .wraps = wraps};
  layout.widths.fill(6);
  layout.widths['\t'] = 16;
  return layout;
}

/// Pieces that exercise wrapping at delimiters, long words, tab stops and every kind of line end.
constexpr std::string_view kPieces[] = {"a", "word ", " ", "longerthanarow", "\t", "\r\n", "\r", "\n", "xy"};

std::string RandomText(std::mt19937& random) {
  std::string text;
  for (int count = std::uniform_int_distribution(0, 4)(random); count > 0; --count)
    text += kPieces[std::uniform_int_distribution<std::size_t>(0, std::size(kPieces) - 1)(random)];
  return text;
}

TEST(RowIndex, FollowsRandomChangesAsAFullRecountWould) {
  for (const bool wraps : {true, false}) {
    for (const unsigned seed : {1u, 2u, 3u}) {
      std::mt19937 random(seed);
      TVUXTextBuffer text;
      TVUXRowIndex index(text);
      const TVUXRowLayout layout = NarrowLayout(wraps);
      index.SetLayout(layout);
      for (int step = 0; step < 600; ++step) {
        const int start = std::uniform_int_distribution(1, text.End())(random);
        const int length = std::uniform_int_distribution(0, std::min(12, text.End() - start))(random);
        const std::string inserted = RandomText(random);
        text.Replace({start, length}, inserted);
        index.Update({start, length}, static_cast<int>(inserted.size()));
        ASSERT_NO_FATAL_FAILURE(ExpectSameRows(index, text, layout)) << "seed " << seed << " step " << step;
      }
    }
  }
}

TEST(RowIndex, WrapsAfterTheLastDelimiterOrBeforeTheCharacterThatOverflows) {
  // Six characters of 6 pixels fit in 40; the seventh reaches the width.
  struct Case {
    std::string_view text;
    bool wraps;
    int text_width;
    std::vector<std::string_view> rows;
  };
  const Case cases[] = {
      {"ab cdefg", true, 40, {"ab ", "cdefg"}},  {"abcdefghij", true, 40, {"abcdef", "ghij"}},
      {"abcdefghij", false, 40, {"abcdefghij"}}, {"WW", true, 40, {"W", "W"}},
      {"ab cdefg", true, 0, {"ab cdefg"}},
  };
  for (const Case& c : cases) {
    TVUXTextBuffer text;
    TVUXRowIndex index(text);
    TVUXRowLayout layout = NarrowLayout(c.wraps);
    layout.widths['W'] = 50;
    layout.text_width = c.text_width;
    index.SetLayout(layout);
    text.Replace({1, 0}, c.text);
    index.Update({1, 0}, static_cast<int>(c.text.size()));
    std::vector<std::string> rows;
    for (int row = 0; row < index.RowCount(); ++row) rows.push_back(text.Copy(index.Row(row)));
    EXPECT_EQ(rows, std::vector<std::string>(c.rows.begin(), c.rows.end())) << c.text << " in " << c.text_width;
  }
}

TEST(RowIndex, LineEndsAndEmptyText) {
  TVUXTextBuffer text;
  TVUXRowIndex index(text);
  index.SetLayout(NarrowLayout(true));
  EXPECT_EQ(index.LineCount(), 1);
  EXPECT_EQ(index.RowCount(), 1);
  EXPECT_EQ(index.Line(0), (TVUXTextRange{1, 0}));

  // A lone CR ends a row but not a line; the row after a final break is empty.
  text.Replace({1, 0}, "ab\rc\r\n");
  index.Update({1, 0}, 6);
  EXPECT_EQ(index.LineCount(), 2);
  EXPECT_EQ(index.Line(0), (TVUXTextRange{1, 4}));
  EXPECT_EQ(index.Line(1), (TVUXTextRange{7, 0}));
  EXPECT_EQ(index.RowCount(), 3);
  EXPECT_EQ(index.Row(1), (TVUXTextRange{4, 1}));
  EXPECT_EQ(index.RowOf(text.End()), 2);
}

TEST(LineEnds, EveryLoneFeedGetsItsReturn) {
  for (const auto& [given, expected] : {std::pair{"a\nb", "a\r\nb"},
                                        {"\n\n", "\r\n\r\n"},
                                        {"a\r\nb\r", "a\r\nb\r"},
                                        {"\r\r\n\n", "\r\r\n\r\n"},
                                        {"", ""}}) {
    std::string text = given;
    VUXNormalizeLineEnds(text);
    EXPECT_EQ(text, expected) << given;
  }
}

// The memo, driven as a user would drive it, against a plain string that gets the same changes.

/// The part of `range` that a change takes away: the range within the text, grown over a CR/LF pair that it splits.
std::pair<std::size_t, std::size_t> WholePairs(const std::string& text, int start, int length) {
  const int end_of_text = static_cast<int>(text.size()) + 1;
  start = std::clamp(start, 1, end_of_text);
  int end = std::clamp(start + length, start, end_of_text);
  const auto is_pair_at = [&](int pos) {
    return pos >= 1 && pos < end_of_text - 1 && text[pos - 1] == '\r' && text[pos] == '\n';
  };
  const bool is_empty = end == start;
  if (is_pair_at(start - 1)) --start;
  if (is_empty) end = start;
  if (is_pair_at(end - 1)) ++end;
  return {static_cast<std::size_t>(start - 1), static_cast<std::size_t>(end - start)};
}

/// The plain string's side: every change is a new state, and undo and redo walk through them.
class TReferenceText {
 public:
  const std::string& Text() const { return states_[current_]; }

  void Replace(int start, int length, std::string inserted) {
    VUXNormalizeLineEnds(inserted);
    std::string text = Text();
    const auto [offset, count] = WholePairs(text, start, length);
    text.replace(offset, count, inserted);
    states_.resize(current_ + 1);
    states_.push_back(std::move(text));
    ++current_;
  }
  void Undo() {
    if (current_ > 0) --current_;
  }
  void Redo() {
    if (current_ + 1 < states_.size()) ++current_;
  }

 private:
  std::vector<std::string> states_{""};
  std::size_t current_ = 0;
};

using MemoTest = test::TFormTest;

TEST_F(MemoTest, RandomEditingKeepsTextUndoAndRowsRight) {
  auto& memo = Add<TVUXMemo>(Bounds(8, 8, 160, 200));
  memo.SetWordWrap(true);
  memo.SetFocus();
  test::Pump();  // measures the font

  for (const unsigned seed : {11u, 12u, 13u, 14u}) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    memo.SetText("");
    TReferenceText expected;
    for (int step = 0; step < 250; ++step) {
      const std::string before = expected.Text();
      const int length = static_cast<int>(expected.Text().size());
      const int start = std::uniform_int_distribution(1, length + 1)(random);
      const int count = std::uniform_int_distribution(0, std::min(8, length + 1 - start))(random);
      switch (std::uniform_int_distribution(0, 9)(random)) {
        case 0:
        case 1: {  // typing over a selection, or at the caret
          memo.Select({start, count});
          const char typed = "ab x"[std::uniform_int_distribution(0, 3)(random)];
          memo.Perform(WM_CHAR, static_cast<unsigned char>(typed));
          expected.Replace(start, count, std::string(1, typed));
          break;
        }
        case 2: {  // pasting, with line ends of every kind
          const std::string pasted = RandomText(random);
          Clipboard().SetAsText(pasted);
          memo.Select({start, count});
          memo.PasteFromClipboard();
          // An empty clipboard pastes nothing, but the change is still one to undo.
          expected.Replace(start, count, pasted);
          break;
        }
        case 3:  // deleting a selection
          memo.Select({start, count});
          memo.ClearSelection();
          expected.Replace(start, count, "");
          break;
        case 4:
          memo.Undo();
          expected.Undo();
          break;
        case 5:
          memo.Redo();
          expected.Redo();
          break;
        case 6:  // only selecting
          memo.SetCursorPos(start);
          break;
        case 7:  // Backspace: the selection, or the character or line break before the caret
          memo.SetCursorPos(start);
          memo.SetSelLength(count);
          memo.Perform(WM_KEYDOWN, VK_BACK, 0);
          if (count > 0) {
            expected.Replace(start, count, "");
          } else if (start > 1) {
            expected.Replace(start - 1, 1, "");
          }
          break;
        case 8:  // Delete: the selection, or the character or line break after the caret
          memo.SetCursorPos(start);
          memo.SetSelLength(count);
          memo.Perform(WM_KEYDOWN, VK_DELETE, 0);
          if (length > 0) expected.Replace(start, std::max(count, 1), "");
          break;
        case 9:  // Enter
          memo.SetCursorPos(start);
          memo.SetSelLength(count);
          memo.Perform(WM_KEYDOWN, VK_RETURN, 0);
          expected.Replace(start, count, "\r\n");
          break;
      }
      ASSERT_EQ(memo.Text(), expected.Text()) << "seed " << seed << " step " << step << " start " << start << " count "
                                              << count << " before " << testing::PrintToString(before);
      const TVUXTextBuffer text(memo.Text());
      TVUXRowIndex fresh(text);
      fresh.SetLayout(memo.RowLayout());
      ASSERT_EQ(memo.GetRowCount(), fresh.RowCount()) << "seed " << seed << " step " << step;
      for (int row = 0; row < fresh.RowCount(); ++row) ASSERT_EQ(memo.CalcRowStart(row), fresh.RowStart(row) - 1);
      ASSERT_EQ(memo.GetLineCount(), fresh.LineCount());
      ASSERT_LE(memo.TopRow(), fresh.RowCount());
      ASSERT_EQ(memo.CalcRowFromChar(text.End()), fresh.RowCount() - 1);
    }
  }
}

}  // namespace
}  // namespace vux
