#pragma once

#include <vux/controls/bars/VUXScrollBarObject.h>
#include <vux/editlist/engine/VUXBaseEdit.h>
#include <vux/editlist/memo/VUXMarginObject.h>
#include <vux/editlist/memo/VUXMemoStrings.h>
#include <vux/editlist/memo/VUXRowIndex.h>

namespace vux {

namespace memo {
/// Which bars a memo has. With skAuto, the horizontal one while rows are not wrapped, and the vertical one while the
/// first row is out of view.
VUX_ENUM(TVUXScrollBarKind, skHorizontal, skVertical, skBoth, skAuto, skNone);
}  // namespace memo

using TVUXOnMarginRowPaint =
    TEvent<void(TObject* sender, TCanvas& canvas, const TRect& rect, int first_char, int length)>;

/// An edit of many lines. A line ends at a CR/LF pair; a row is what is painted at one height, so a wrapped line has
/// several. Rows are counted once the font has been measured, which the first painting does at the latest.
///
/// It declares the properties that TVUXMemo publishes.
class TVUXCustomMemo : public TVUXBaseEdit {
  VUX_CLASS(TVUXCustomMemo, TVUXBaseEdit);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXCustomMemo();

  // Lines, which count from 0. A change of one that there is not does nothing; an empty memo has line 0.

  TVUXMemoStrings& Lines() { return lines_; }
  const TVUXMemoStrings& Lines() const { return lines_; }
  int GetLineCount() const { return rows_.LineCount(); }

  /// Where a line lies, without its break; for one that there is not, nothing at the end of the text.
  TVUXTextRange GetLineParas(int index) const { return rows_.Line(index); }
  std::string GetLine(int index) const { return Buffer().Copy(GetLineParas(index)); }
  void SetLine(int index, std::string_view line);
  /// Beyond the last line it appends.
  void InsertAtLine(int index, std::string_view line) { InsertLine(index, line, GetLength() == 0, {}); }
  void DeleteLine(int index);
  /// `to` counts after the removal.
  void MoveLine(int from, int to);
  void ExchangeLines(int first, int second);
  /// Appends through Add, so the cursor goes to 1 and ReadOnly does not refuse it.
  void AddLine(std::string_view line);

  void LoadFromFile(std::string_view file_name);
  void SaveToFile(std::string_view file_name) const { lines_.SaveToFile(file_name); }

  // Rows

  int GetRowCount() const { return rows_.RowCount(); }
  /// All that decides where the rows break: the measured font, the delimiters and the text width.
  const TVUXRowLayout& RowLayout() const { return rows_.Layout(); }
  /// The cursor's row and the first row in view, counted from 1.
  int GetRowNr() const { return current_row_index_ + 1; }
  int TopRow() const { return TopIndex() + 1; }
  int FirstVisibleChar() const { return rows_.RowStart(TopIndex()); }
  /// The cursor's place in its row, from 1, and the length of that row with its break.
  int GetColumn() const { return ColumnIndex() + 1; }
  int GetColumns() const { return rows_.RowStart(CursorRow() + 1) - rows_.RowStart(CursorRow()); }

  /// The start of the row that holds `pos`. `row` gets its number, from 1; 0 in an empty memo.
  int CalcCharRowStart(int pos, int& row) const;
  /// The offset of a row's start, both from 0; 0 for a row that there is not.
  int CalcRowStart(int row) const { return row >= 0 && row < GetRowCount() ? rows_.RowStart(row) - 1 : 0; }
  /// The row of a position, from 0; 0 for one beyond the end of the text.
  int CalcRowFromChar(int pos) const { return pos <= Buffer().End() ? rows_.RowOf(pos) : 0; }
  /// The same, counted from the first row in view.
  int getRow(int pos) const { return RowInView(pos); }
  /// Scrolls the row of that number, from 1, to the top, or the last row. Returns TopRow.
  int CalcRowNr(int number);

  int RowHeight(std::string_view text = {}) override;
  int RowWidth(std::string_view text) override { return rows_.Layout().WidthOf(text); }

  // The view

  void ScrollUp(int count);
  /// Does nothing when the last row is in view with room to spare.
  void ScrollDown(int count);
  void MakeCursorVisible();

  /// By how many pixels unwrapped rows are scrolled, and can be.
  int HorizOffset() const { return scroll_offset_; }
  int HorizRange() const { return rows_.Overhang(); }

  // Properties

  /// Rows that are not aligned to the left are wrapped in any case.
  bool WordWrap() const { return word_wrap_; }
  void SetWordWrap(bool value);
  bool WantTabs() const { return want_tabs_; }
  void SetWantTabs(bool value) { want_tabs_ = value; }
  /// Whether Enter is the memo's even on a form with a default button.
  bool WantReturns() const { return want_returns_; }
  void SetWantReturns(bool value) { want_returns_ = value; }
  /// Only 1..128 is accepted. The tab stops are the system's all the same.
  int TabChars() const { return tab_chars_; }
  void SetTabChars(int value);
  void SetWordDelimiters(const TVUXCharSet& value) override;

  /// Rules a line under every row.
  bool Lined() const { return lined_; }
  void SetLined(bool value);
  TPen& LineStyle() { return line_style_; }
  const TPen& LineStyle() const { return line_style_; }
  void SetLineStyle(const TPen& value) { line_style_.Assign(value); }
  TVUXMarginObject& Margin() { return margin_; }
  const TVUXMarginObject& Margin() const { return margin_; }
  void SetMargin(const TVUXMarginObject& value) { margin_.Assign(value); }

  memo::TVUXScrollBarKind ScrollBars() const { return scroll_bars_; }
  void SetScrollBars(memo::TVUXScrollBarKind value);
  TVUXScrollBarObject& HorizScrollBar() { return horizontal_.settings; }
  const TVUXScrollBarObject& HorizScrollBar() const { return horizontal_.settings; }
  void SetHorizScrollBar(const TVUXScrollBarObject& value) { horizontal_.settings.Assign(value); }
  TVUXScrollBarObject& VertScrollBar() { return vertical_.settings; }
  const TVUXScrollBarObject& VertScrollBar() const { return vertical_.settings; }
  void SetVertScrollBar(const TVUXScrollBarObject& value) { vertical_.settings.Assign(value); }

  void GetChange(TObject* sender) override;

  TNotifyEvent OnCurrentRowChanged;
  TNotifyEvent OnRowCountChanged;
  /// For every row that is painted, with its place in the margin.
  TVUXOnMarginRowPaint OnMarginRowPaint;

 protected:
  void NormalizeText(std::string& text) const override { VUXNormalizeLineEnds(text); }
  void HandleInsertText(int /*pos*/, std::string& text) override { NormalizeText(text); }
  void TextReplaced(TVUXTextRange removed, int inserted_length) override;
  void ChangedText(int at) override;
  void SetNewText() override;
  void CursorPosChanged() override;

  void GetCommandKey(WORD& key, TShiftState shift) override;
  int CalcMousePos(TPoint point) override;
  bool DoMouseWheel(TShiftState shift, int delta, TPoint screen_pos) override;
  void WMSetFocus(TMessage& message) override;
  void Dispatch(TMessage& message) override;

  void AlignControls(TControl* control, TRect& rect) override;
  void ModifyPaintRect(TRect& rect) override;
  void ModifyTextRect(TRect& rect) override;
  void DoAlignmentChange() override { LayOutRows(); }
  void DoThemeChanged() override;
  /// Measures the font.
  void DoFontChanged();

  void Paint() override;
  void PaintMargin(TCanvas& canvas);
  /// Invalidates the rows that have come to look different, so many changes cost one painting.
  void DrawText(int pos) override;
  void SetCaret() override;

 private:
  /// A scroll bar, while ScrollBars asks for it, and its settings.
  struct TBar {
    TVUXScrollBarObject settings;
    TOwned<TVUXScrollBar> control;

    bool IsShown() const { return control && control->Visible(); }
  };

  /// All that decides the pixels of a row in view, apart from what the whole memo is repainted for.
  struct TRowLook {
    std::string text;
    int left = 0;
    int highlight_left = 0;
    int highlight_right = 0;

    bool operator==(const TRowLook&) const = default;
  };

  friend class TVUXMemoStrings;

  void HoldView() override { ++view_hold_count_; }
  void ReleaseView() override;
  bool IsViewHeld() const { return view_hold_count_ > 0; }

  bool HasLine(int index) const { return index >= 0 && index < GetLineCount(); }
  TVUXTextRange LineWithBreak(int index) const;
  void InsertLine(int index, std::string_view line, bool is_only_line, TChangeRules rules);

  // Rows. From here on they count from 0.
  bool Wraps() const { return word_wrap_ || Alignment() != TAlignment::taLeftJustify; }
  void MeasureIfNeeded();
  void LayOutRows();
  void AnnounceRows();
  int TopIndex() const { return rows_.RowOf(top_anchor_); }
  int CursorRow() const { return rows_.RowOf(CursorPos()); }
  /// The row of `pos`, counted from the first row in view, which is 0.
  int RowInView(int pos) const { return rows_.RowOf(pos) - TopIndex(); }
  /// The cursor's offset in its row.
  int ColumnIndex() const { return CursorPos() - rows_.RowStart(CursorRow()); }
  int RowsThatFit();
  int DrawnRows();
  int WidthOf(int start, int end) const;
  int RowLeft(TVUXTextRange row) const;
  int XOf(int pos) const;
  TRect RowRect(int index_in_view);

  // Scrolling
  void ScrollTo(int top_index);
  void ScrollIntoViewAtBottom(int row);
  void ScrollToCursorColumn();
  void SetCaretWithoutScrolling();
  void ProvideBar(TBar& bar, bool wanted, TVUXScrollBarKind kind, TScrollEvent on_scroll);
  void UpdateBars();
  void PlaceBars();
  void VertScroll(TObject* sender, TScrollCode code, int& position);
  void HorizScroll(TObject* sender, TScrollCode code, int& position);

  // Keys and messages
  void MemoKey(WORD key);
  void EnterKey();
  void PageKey(bool down);
  void MoveToRow(int row, int column_index);
  int LastCaretPos(int row) const;
  int PosInRow(int row, int x) const;
  std::optional<LRESULT> AnswerRowMessage(const TMessage& message);
  void EMLineScroll(int columns, int rows);
  void EMScroll(WPARAM code);
  LRESULT EMPosFromChar(const TMessage& message);

  // Painting
  /// `selected` is the selection as it is shown: asking whether the memo has the focus is a call to the system.
  TRowLook LookOf(int row, TVUXTextRange selected) const;
  void UpdateLooks();
  void PaintRuledLines(TCanvas& canvas);
  void PaintRow(TCanvas& canvas, const TRowLook& look, const TRect& rect);
  void PaintRows(TCanvas& canvas, const TRect& area);

  TVUXRowIndex rows_{Buffer()};
  TVUXMemoStrings lines_{*this};
  TVUXMarginObject margin_;
  TPen line_style_;
  TBar horizontal_;
  TBar vertical_;
  std::array<int, 256> char_widths_{};
  std::optional<int> font_row_height_;
  std::vector<TRowLook> looks_;  // of the rows in view, as they are painted or about to be
  TRect margin_rect_;
  int top_anchor_ = 1;         // a position in the first row in view; it moves with the text
  int current_row_index_ = 0;  // of the cursor's row, as last announced
  int announced_row_count_ = 1;
  int tab_chars_ = 8;
  int view_hold_count_ = 0;
  memo::TVUXScrollBarKind scroll_bars_ = memo::TVUXScrollBarKind::skNone;
  bool word_wrap_ = true;
  bool want_tabs_ = false;
  bool want_returns_ = true;
  bool lined_ = false;
  bool keeps_view_ = false;  // the caret follows the view, and not the view the caret
  // What the release of the view still has to do.
  bool are_looks_stale_ = false;
  bool are_bars_stale_ = false;
  bool is_caret_stale_ = false;
};

}  // namespace vux
