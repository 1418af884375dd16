#pragma once

#include <vux/editlist/engine/VUXTextScanning.h>
#include <vux/editlist/memo/VUXStartList.h>

#include <algorithm>
#include <cstdint>

namespace vux {

/// Gives every LF that lacks one its CR.
void VUXNormalizeLineEnds(std::string& text);

/// All that decides where rows break.
struct TVUXRowLayout {
  /// In pixels, by character code. That of the tab is the distance of the tab stops.
  std::array<int, 256> widths{};
  TVUXCharSet delimiters;
  /// Below 1 no rows are counted: the whole text is one.
  int text_width = 0;
  bool wraps = false;

  /// Where a character ends that starts `x` pixels into its row, at most kWidestRow.
  int Advance(int x, char c) const {
    const int width = widths[static_cast<unsigned char>(c)];
    const int stop = width > 0 ? width : 1;
    const std::int64_t end = c != '\t' ? std::int64_t{x} + width : std::int64_t{x} + stop - x % stop;
    return static_cast<int>(std::min<std::int64_t>(end, kWidestRow));
  }

  int WidthOf(std::string_view text) const;

  bool operator==(const TVUXRowLayout&) const = default;
};

/// The lines of a text, which end at a CR/LF pair, and its rows, which also end where they are wrapped. Both count from
/// 0. A change costs what the rows round it cost.
///
/// A row is wrapped before the character that reaches the text width or, if it has a delimiter, after the last one. It
/// always keeps one character.
class TVUXRowIndex {
 public:
  /// `text` must outlive the index, which has to hear of every change of it through Update.
  explicit TVUXRowIndex(const TVUXTextBuffer& text);

  const TVUXRowLayout& Layout() const { return layout_; }
  /// Recounts the rows and returns true, unless the layout is the present one.
  bool SetLayout(const TVUXRowLayout& layout);

  void Update(TVUXTextRange removed, int inserted_length);

  int RowCount() const { return rows_.Count(); }
  /// A position outside the text belongs to the nearest row.
  int RowOf(int pos) const { return rows_.IndexOf(pos); }
  /// For a row that there is not, the end of the text.
  int RowStart(int row) const { return StartIn(rows_, row); }
  /// The characters without the line break; none, at the end of the text, for a row that there is not.
  TVUXTextRange Row(int row) const { return PieceOf(rows_, row); }

  int LineCount() const { return lines_.Count(); }
  TVUXTextRange Line(int line) const { return PieceOf(lines_, line); }

  /// By how much the widest line has exceeded the text width since the text or the layout was new.
  int Overhang() const;

 private:
  int StartIn(const TVUXStartList& list, int index) const;
  TVUXTextRange PieceOf(const TVUXStartList& list, int index) const;
  std::optional<int> NextLine(int start) const;
  std::optional<int> NextRow(int start);
  void RebuildRows();

  const TVUXTextBuffer& text_;
  TVUXRowLayout layout_;
  TVUXStartList lines_;
  TVUXStartList rows_;
  int widest_ = 0;
};

}  // namespace vux
