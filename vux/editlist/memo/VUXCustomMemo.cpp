// The memo: its properties, its rows and its lines.

#include <vux/editlist/memo/VUXCustomMemo.h>

#include <algorithm>
#include <cstdint>

namespace vux {
namespace {

constexpr std::string_view kLineBreak = "\r\n";

}  // namespace

void TVUXCustomMemo::Describe(TClassBuilder<Self>& type) {
  // The defaults here repeat the initial values of the members in the class, so change both
  // together.
  type.Declare("Lines", &Self::Lines).Stored(false);
  type.Declare("WordWrap", &Self::WordWrap, &Self::SetWordWrap).Default(true);
  type.Declare("WantTabs", &Self::WantTabs, &Self::SetWantTabs).Default(false);
  type.Declare("WantReturns", &Self::WantReturns, &Self::SetWantReturns).Default(true);
  type.Declare("Lined", &Self::Lined, &Self::SetLined).Default(false);
  type.Declare("LineStyle", &Self::LineStyle);
  type.Declare("TabChars", &Self::TabChars, &Self::SetTabChars).Default(8);
  type.Declare("Margin", &Self::Margin);
  type.Declare("ScrollBars", &Self::ScrollBars, &Self::SetScrollBars).Default(memo::TVUXScrollBarKind::skNone);
  type.Declare("HorizScrollBar", &Self::HorizScrollBar);
  type.Declare("VertScrollBar", &Self::VertScrollBar);
  type.Declare("OnCurrentRowChanged", &Self::OnCurrentRowChanged);
  type.Declare("OnRowCountChanged", &Self::OnRowCountChanged);
  type.Declare("OnMarginRowPaint", &Self::OnMarginRowPaint);
}

TVUXCustomMemo::TVUXCustomMemo() {
  ForwardChangesOf(horizontal_.settings, vertical_.settings, line_style_, margin_);
  // Calls the base's setter by name, because the memo's own one would lay out the rows during
  // construction.
  Base::SetWordDelimiters(TVUXCharSet("\t\n\r !,.;=?"));
  SetSize(185, 89);
}

// Properties

void TVUXCustomMemo::SetWordWrap(bool value) {
  if (!StoreIfChanged(word_wrap_, value)) return;
  // Laying out the rows can fire OnRowCountChanged, and a handler may destroy the memo. The same
  // guard stands wherever members are used after such a call.
  const TLifeGuard alive(this);
  LayOutRows();
  if (alive) SetCaret();
}

void TVUXCustomMemo::SetTabChars(int value) {
  constexpr int kMostTabChars = 128;
  // A value out of range is dropped, not clamped: 200 leaves the old one in place.
  if (value < 1 || value > kMostTabChars || !StoreIfChanged(tab_chars_, value)) return;
  if (HandleAllocated()) PostMessageA(WindowHandle(), CM_FONTCHANGED, 0, 0);
}

void TVUXCustomMemo::SetWordDelimiters(const TVUXCharSet& value) {
  Base::SetWordDelimiters(value);
  LayOutRows();
}

void TVUXCustomMemo::SetLined(bool value) {
  if (StoreIfChanged(lined_, value)) Invalidate();
}

void TVUXCustomMemo::GetChange(TObject* sender) {
  for (const TBar* bar : {&horizontal_, &vertical_}) {
    if (sender == &bar->settings && bar->control) bar->settings.AssignToScrollBar(*bar->control);
  }
  const TLifeGuard alive(this);
  // Before the first measurement there is nothing to renew, as MeasureIfNeeded will take the
  // spacing in.
  if (sender == &Font3D() && font_row_height_) DoFontChanged();  // its spacing is part of every width
  if (alive) Base::GetChange(sender);
}

// Rows

void TVUXCustomMemo::DoFontChanged() {
  constexpr int kRowGap = 2;
  int height = 0;
  {
    // The canvas lives only in this block, so it is gone before the layout below can run event
    // handlers.
    TScreenCanvas canvas(Font());
    const int old_tracing = SetTextCharacterExtra(canvas.Handle(), Font3D().Tracing());
    // Control characters keep the width 0, apart from the tab, which is measured below.
    for (std::size_t code = ' '; code < char_widths_.size(); ++code) {
      const TSize size = canvas.TextExtent(std::string(1, static_cast<char>(code)));
      char_widths_[code] = std::clamp<int>(size.cx, 0, kWidestRow);
      // The lower bound is the height so far, so it only grows: 13, 16 and 15 leave 16, and a row
      // height of 18 with the gap.
      height = std::clamp<int>(size.cy, height, kWidestRow);
    }
    const int tab = canvas.DrawText("\t", {}, DT_CALCRECT | DT_EXPANDTABS | DT_SINGLELINE).Width();
    char_widths_['\t'] = std::clamp(tab, 0, kWidestRow);
    SetTextCharacterExtra(canvas.Handle(), old_tracing);
  }
  // Must be set before LayOutRows, which takes the font as not yet measured while this is empty.
  font_row_height_ = height + kRowGap;
  Invalidate();
  LayOutRows();
}

void TVUXCustomMemo::MeasureIfNeeded() {
  if (!font_row_height_) DoFontChanged();
}

int TVUXCustomMemo::RowHeight(std::string_view) {
  // Taller than any screen, and small enough that the rows in view add up within the range, whatever the pen of the
  // ruled lines is.
  constexpr std::int64_t kTallestRow = 1 << 16;
  // Added in 64 bits, since a very wide pen could overflow an `int`. Before the measurement the
  // result is still at least 1, so RowsThatFit can divide by it.
  const std::int64_t height = std::int64_t{font_row_height_.value_or(0)} + (lined_ ? line_style_.Width() : 0);
  return static_cast<int>(std::clamp<std::int64_t>(height, 1, kTallestRow));
}

void TVUXCustomMemo::LayOutRows() {
  const bool can_count = font_row_height_ && !IsLoading();
  // The width stays 0 until the font is measured and loading is over. If the layout has changed,
  // the old horizontal offset no longer fits the rows, so it starts again at 0.
  if (rows_.SetLayout({char_widths_, WordDelimiters(), can_count ? TextRect().Width() : 0, Wraps()})) {
    scroll_offset_ = 0;
    Invalidate();
  }
  AnnounceRows();
}

void TVUXCustomMemo::AnnounceRows() {
  const TLifeGuard alive(this);
  UpdateBars();
  // The new count is stored before the event fires, so a handler that leads back here with the
  // same count does not fire it again.
  if (alive && StoreIfChanged(announced_row_count_, GetRowCount())) OnRowCountChanged(this);
}

void TVUXCustomMemo::TextReplaced(TVUXTextRange removed, int inserted_length) {
  // The index still describes the old text.
  top_anchor_ = FirstVisibleChar();
  if (top_anchor_ > removed.start) {
    // With 5 characters removed at 10 and 2 inserted, an anchor at 20 moves to 17, one at 12 falls
    // back to 10, and one at 10 or before stays.
    top_anchor_ = top_anchor_ >= removed.End() ? top_anchor_ + inserted_length - removed.length : removed.start;
  }
  rows_.Update(removed, inserted_length);
}

void TVUXCustomMemo::ChangedText(int at) {
  // The cursor moves next, and takes the view along.
  if (top_anchor_ > GetLength()) top_anchor_ = 1;
  const TLifeGuard alive(this);
  AnnounceRows();
  if (alive) Base::ChangedText(at);
}

void TVUXCustomMemo::SetNewText() {
  const TLifeGuard alive(this);
  scroll_offset_ = 0;
  ChangedText(1);
  if (alive) SetCaretWithoutScrolling();
}

int TVUXCustomMemo::CalcCharRowStart(int pos, int& row) const {
  // A position past the last character is answered like that character, so after a closing line
  // break it is the row of the break.
  const int index = rows_.RowOf(std::min(pos, GetLength()));
  row = GetLength() > 0 ? index + 1 : 0;
  return rows_.RowStart(index);
}

// An exact fit counts one row less: with rows of 18 pixels, a height of 90 gives 4 and 91 gives 5.
// A text area lower than one row still counts 1.
int TVUXCustomMemo::RowsThatFit() { return std::max((TextRect().Height() - 1) / RowHeight(), 1); }

int TVUXCustomMemo::DrawnRows() { return std::min(RowsThatFit(), GetRowCount() - TopIndex()); }

int TVUXCustomMemo::WidthOf(int start, int end) const {
  int x = 0;
  // Advance gets the x reached so far, so a width is only right for its place in the row when
  // `start` is the start of the row, as in RowLeft and XOf.
  for (int pos = start; pos < std::min(end, Buffer().End()); ++pos) x = rows_.Layout().Advance(x, Buffer().At(pos));
  return x;
}

int TVUXCustomMemo::RowLeft(TVUXTextRange row) const {
  const bool is_left_aligned = Alignment() == TAlignment::taLeftJustify;
  // Only centred and right-aligned rows need their width, so the walk through the row is spared
  // for the others.
  return AlignedLeft(is_left_aligned ? 0 : WidthOf(row.start, row.End())) - scroll_offset_;
}

int TVUXCustomMemo::XOf(int pos) const {
  const TVUXTextRange row = rows_.Row(rows_.RowOf(pos));
  return RowLeft(row) + WidthOf(row.start, pos);
}

TRect TVUXCustomMemo::RowRect(int index_in_view) {
  return Bounds(TextRect().left, TextRect().top + index_in_view * RowHeight(), TextRect().Width(), RowHeight());
}

// Lines

void TVUXCustomMemo::SetLine(int index, std::string_view line) {
  if (HasLine(index)) ReplaceKeepingSelection(GetLineParas(index), line, {});
}

void TVUXCustomMemo::InsertLine(int index, std::string_view line, bool is_only_line, TChangeRules rules) {
  std::string text(line);
  // The break goes before the new line, except at index 0, where it goes after it. Inserting "x"
  // at 1 into "a" and "b" puts break and "x" right behind "a". Beyond the last line, GetLineParas
  // gives the end of the text, which makes this an append.
  if (!is_only_line) text.insert(index > 0 ? 0 : text.size(), kLineBreak);
  ChangeText({index > 0 ? GetLineParas(index - 1).End() : 1, 0}, text, rules);
}

TVUXTextRange TVUXCustomMemo::LineWithBreak(int index) const {
  // The first line takes the break after it, as it has none before it; for an only line this is
  // the whole text. Later lines take the break before them, so removing the last one leaves no
  // empty line behind.
  if (index == 0) return TVUXTextRange::Between(1, GetLineParas(1).start);
  return TVUXTextRange::Between(GetLineParas(index - 1).End(), GetLineParas(index).End());
}

void TVUXCustomMemo::DeleteLine(int index) {
  if (HasLine(index)) ChangeText(LineWithBreak(index), {}, {});
}

void TVUXCustomMemo::MoveLine(int from, int to) {
  if (!HasLine(from)) return;
  const TLifeGuard alive(this);
  const std::string line = GetLine(from);
  // Asked before the removal, because an empty text afterwards can also be one remaining empty
  // line. Moving "a" below an empty line needs the break, although the length is 0 by then.
  const bool is_only_line = GetLineCount() == 1;
  // If the removal is refused, nothing is inserted, or the line would be there twice. The length
  // limit is ignored so that the text taken out can go back in whole.
  if (ChangeText(LineWithBreak(from), {}, {}) && alive)
    InsertLine(to, line, is_only_line, {.ignores_max_length = true});
}

void TVUXCustomMemo::ExchangeLines(int first, int second) {
  if (!HasLine(first) || !HasLine(second)) return;
  const TLifeGuard alive(this);
  const std::string first_line = GetLine(first);
  const std::string second_line = GetLine(second);
  // Both lines are copied first, and the range of the other line is looked up only after this
  // change. In between the text can be longer than before and after: lines of 10 and 2 characters
  // briefly hold 20, hence no length limit.
  ReplaceKeepingSelection(GetLineParas(second), first_line, {.ignores_max_length = true});
  if (alive) ReplaceKeepingSelection(GetLineParas(first), second_line, {.ignores_max_length = true});
}

void TVUXCustomMemo::AddLine(std::string_view line) {
  Add(std::string(GetLength() > 0 ? kLineBreak : "").append(line));
}

void TVUXCustomMemo::LoadFromFile(std::string_view file_name) {
  const TLifeGuard alive(this);
  // Cursor and selection are reset while the old text is still there, so neither points into the
  // new one.
  SetCursorPos(1);
  if (alive) Select({});
  if (alive) lines_.LoadFromFile(file_name);
}

}  // namespace vux
