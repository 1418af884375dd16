/*
 * Divides the text into lines, which end at a line feed, and into rows, which also end where a
 * line wraps. Both are lists of start positions, filled by NextLine and NextRow. A new layout
 * rebuilds only the rows, since widths do not affect lines; an edit updates both lists from near
 * the place of the change.
 */
#include <vux/editlist/memo/VUXRowIndex.h>

#include <algorithm>

namespace vux {

void VUXNormalizeLineEnds(std::string& text) {
  std::string repaired;
  std::size_t copied = 0;
  for (std::size_t feed = text.find('\n'); feed != std::string::npos; feed = text.find('\n', feed + 1)) {
    if (feed > 0 && text[feed - 1] == '\r') continue;
    repaired.append(text, copied, feed - copied).push_back('\r');
    // The feed itself is copied with the next piece: "a\nb" gives "a\r" first and then "\nb". A
    // text without lone feeds is left untouched.
    copied = feed;
  }
  if (!repaired.empty()) text = std::move(repaired.append(text, copied));
}

int TVUXRowLayout::WidthOf(std::string_view text) const {
  int x = 0;
  for (const char c : text) x = Advance(x, c);
  return x;
}

TVUXRowIndex::TVUXRowIndex(const TVUXTextBuffer& text) : text_(text) {
  lines_.Rebuild(text_.End(), [this](int start) { return NextLine(start); });
  RebuildRows();
}

bool TVUXRowIndex::SetLayout(const TVUXRowLayout& layout) {
  if (layout == layout_) return false;
  layout_ = layout;
  RebuildRows();
  return true;
}

void TVUXRowIndex::RebuildRows() {
  // NextRow only ever raises this value, so it has to start again from 0.
  widest_ = 0;
  rows_.Rebuild(text_.End(), [this](int start) { return NextRow(start); });
}

void TVUXRowIndex::Update(TVUXTextRange removed, int inserted_length) {
  // A row ends because of the character that did not fit, and that may be the first of the next row but one.
  constexpr int kRowsThatLookAhead = 2;
  if (inserted_length == text_.Length()) widest_ = 0;
  // The text has already changed but the lists still hold the old starts, so the line and the
  // first row are looked up before either list is updated.
  const int line = lines_.IndexOf(removed.start);
  // Nothing after a line break decides the row that it ends, so the rows of the lines before stay.
  int first_row = std::max(RowOf(removed.start) - kRowsThatLookAhead, 0);
  const int line_start = StartIn(lines_, line);
  // An edit in row 10 normally starts again at row 8. If its line begins in row 9 after a full
  // line break, row 9 is early enough.
  if (line_start <= removed.start && text_.IsPairAt(line_start - 2)) first_row = std::max(first_row, RowOf(line_start));
  lines_.Update(line, removed, inserted_length, [this](int start) { return NextLine(start); });
  rows_.Update(first_row, removed, inserted_length, [this](int start) { return NextRow(start); });
}

int TVUXRowIndex::Overhang() const {
  return layout_.wraps ? 0 : std::max(widest_ - std::max(layout_.text_width, 0), 0);
}

int TVUXRowIndex::StartIn(const TVUXStartList& list, int index) const {
  return index >= 0 && index < list.Count() ? list[index] : text_.End();
}

TVUXTextRange TVUXRowIndex::PieceOf(const TVUXStartList& list, int index) const {
  const int start = StartIn(list, index);
  if (index < 0 || index >= list.Count() - 1) return TVUXTextRange::Between(start, text_.End());
  const int next = list[index + 1];
  // The break belongs to neither piece: a pair takes two characters off, a lone return or feed
  // one, and a soft wrap none.
  const int break_length = text_.IsPairAt(next - 2) ? 2 : IsOneOf(text_.At(next - 1), '\r', '\n') ? 1 : 0;
  return TVUXTextRange::Between(start, next - break_length);
}

std::optional<int> TVUXRowIndex::NextLine(int start) const {
  for (int pos = start; pos < text_.End(); ++pos) {
    if (text_.At(pos) == '\n') return pos + 1;
  }
  return std::nullopt;
}

std::optional<int> TVUXRowIndex::NextRow(int start) {
  if (layout_.text_width < 1) return std::nullopt;
  std::optional<int> after_delimiter;
  int x = 0;
  int pos = start;
  for (; pos < text_.End() && text_.At(pos) != '\r'; ++pos) {
    const char c = text_.At(pos);
    x = layout_.Advance(x, c);
    // The row breaks after its last delimiter, or before the character that does not fit if there
    // is none. Testing pos > start gives every row at least one character; otherwise a very narrow
    // memo would return the same start forever.
    if (layout_.wraps && x >= layout_.text_width && pos > start) return after_delimiter.value_or(pos);
    if (layout_.delimiters.Contains(c)) after_delimiter = pos + 1;
  }
  // Only rows that end at a break or at the text's end get here, so wrapped ones do not count
  // towards the widest.
  widest_ = std::max(widest_, x);
  if (pos == text_.End()) return std::nullopt;
  return pos + (text_.IsPairAt(pos) ? 2 : 1);
}

}  // namespace vux
