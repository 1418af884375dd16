/*
 * Shows a table of strings with fixed heading cells, a current cell and one edit laid over it on
 * demand. The text lies in cells_, by row and then column. Keys and clicks that change the cell
 * end in MoveTo, which closes the editor, scrolls and reopens it where wanted. Typing flows back
 * through EditorChanged into the cell at once, so closing the editor has nothing to save.
 * Positions are derived from top_left_, so whoever changes it must also update the scroll bars,
 * the editor and the picture.
 */
#include <vux/platform/stock/StringGrid.h>

#include <vux/platform/graphics/Canvas.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/PropertyGroups.h>

#include <algorithm>

namespace vux {

using enum TGridOption;

/// The edit that lies over the current cell. It hands the keys that move between cells to its grid.
class TStringGrid::TInplaceEdit : public TEdit {
  VUX_CLASS(TInplaceEdit, TEdit);

 public:
  // Without a grid it behaves as a plain edit, so each use of grid_ tests it first.
  explicit TInplaceEdit(TStringGrid* grid = nullptr) : grid_(grid) {
    SetBorderStyle(TBorderStyle::bsNone);
    SetAutoSelect(false);
    SetTabStop(false);
  }

 protected:
  void Dispatch(TMessage& message) override {
    Base::Dispatch(message);
    if (message.Msg == WM_GETDLGCODE && grid_) {
      // Added to what the base answered. Without these flags a dialog would take the arrows, and
      // with goTabs the Tab key, for moving between controls.
      message.Result |= DLGC_WANTARROWS | DLGC_WANTCHARS;
      if (grid_->options_.Contains(goTabs)) message.Result |= DLGC_WANTTAB;
    }
  }

  void KeyDown(WORD& key, TShiftState shift) override {
    // A handler called from the base may free this edit, so alive is tested before any member is
    // read. A key of 0 means that the handler has used it up.
    const TLifeGuard alive(this);
    Base::KeyDown(key, shift);
    if (alive && grid_ && key != 0) grid_->EditorKey(key, shift);
  }

  void KeyPress(char& key) override {
    // Enter, Escape and Tab have done their work in KeyDown; the edit would only beep at them.
    if (key == '\r' || key == '\x1b' || key == '\t') key = 0;
    Base::KeyPress(key);
  }

  void Change() override {
    const TLifeGuard alive(this);
    Base::Change();
    if (alive && grid_) grid_->EditorChanged();
  }

 private:
  TWeakRef<TStringGrid> grid_;
};

// The defaults repeat the initial values of the grid, so keep the two in step.
void TStringGrid::Describe(TClassBuilder<Self>& type) {
  type.Declare("Color").Default(clWindow);
  type.Declare("ParentColor").Default(false);
  type.Declare("TabStop").Default(true);
  type.Publish("ColCount", &Self::ColCount, &Self::SetColCount).Default(5);
  type.Publish("RowCount", &Self::RowCount, &Self::SetRowCount).Default(5);
  type.Publish("FixedCols", &Self::FixedCols, &Self::SetFixedCols).Default(1);
  type.Publish("FixedRows", &Self::FixedRows, &Self::SetFixedRows).Default(1);
  type.Publish("DefaultColWidth", &Self::DefaultColWidth, &Self::SetDefaultColWidth).Default(64);
  type.Publish("DefaultRowHeight", &Self::DefaultRowHeight, &Self::SetDefaultRowHeight).Default(24);
  type.Publish("GridLineWidth", &Self::GridLineWidth, &Self::SetGridLineWidth).Default(1);
  type.Publish("Options", &Self::Options, &Self::SetOptions)
      .Default(TGridOptions{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine});
  type.Publish({"Enabled", "PopupMenu", "Visible", "OnContextPopup"});
  type.Publish(kLayoutProperties);
  type.Publish(kColorProperties);
  type.Publish(kFontProperties);
  type.Publish(kHintProperties);
  type.Publish(kTabProperties);
  type.Publish(kClickEvents);
  type.Publish(kFocusEvents);
  type.Publish(kMouseEvents);
  type.Publish("OnSetEditText", &Self::OnSetEditText);
}

TStringGrid::TStringGrid() {
  IncludeStyle({csOpaque, csDoubleClicks});
  SetSize(320, 120);
  SetColor(clWindow);
  SetParentColor(false);
  SetTabStop(true);
  // Builds the cells and column widths for the initial counts.
  ResizeCells();
}

// Shape

void TStringGrid::ResizeCells() {
  // Text and widths within the new size survive; what lies beyond it is dropped.
  cells_.resize(row_count_);
  for (auto& row : cells_) row.resize(col_count_);
  col_widths_.resize(col_count_, default_col_width_);
  // The clamps need fixed_cols_ < col_count_ and fixed_rows_ < row_count_, which the setters of
  // the four counts uphold. Shrinking from 5 columns to 3 moves a current column of 4 to 2.
  current_.x = std::clamp(current_.x, fixed_cols_, col_count_ - 1);
  current_.y = std::clamp(current_.y, fixed_rows_, row_count_ - 1);
  top_left_.x = std::clamp(top_left_.x, fixed_cols_, col_count_ - 1);
  top_left_.y = std::clamp(top_left_.y, fixed_rows_, row_count_ - 1);
  ScrollInView(current_);
  UpdateScrollBars();
  PlaceEditor();
  Invalidate();
}

void TStringGrid::SetColCount(int value) {
  // At least one scrolling column remains: with 1 fixed column, a request for 0 gives 2.
  if (StoreIfChanged(col_count_, std::max(value, fixed_cols_ + 1))) ResizeCells();
}

void TStringGrid::SetRowCount(int value) {
  if (StoreIfChanged(row_count_, std::max(value, fixed_rows_ + 1))) ResizeCells();
}

void TStringGrid::SetFixedCols(int value) {
  // Unlike the counts, which are raised to fit, a fixed count that leaves no scrolling column is
  // refused.
  if (value < 0 || value >= col_count_) throw ERangeError("Fixed column count must be less than column count");
  if (!StoreIfChanged(fixed_cols_, value)) return;
  // The current cell and the scroll position go back to the first scrolling column, so neither can
  // end up among the fixed ones.
  current_.x = top_left_.x = fixed_cols_;
  ResizeCells();
}

void TStringGrid::SetFixedRows(int value) {
  if (value < 0 || value >= row_count_) throw ERangeError("Fixed row count must be less than row count");
  if (!StoreIfChanged(fixed_rows_, value)) return;
  current_.y = top_left_.y = fixed_rows_;
  ResizeCells();
}

void TStringGrid::SetDefaultColWidth(int value) {
  if (!StoreIfChanged(default_col_width_, std::max(value, 1))) return;
  // A new default replaces widths that were set one by one.
  std::ranges::fill(col_widths_, default_col_width_);
  ResizeCells();
}

void TStringGrid::SetDefaultRowHeight(int value) {
  if (StoreIfChanged(default_row_height_, std::max(value, 1))) ResizeCells();
}

void TStringGrid::SetColWidths(int col, int value) {
  if (col < 0 || col >= col_count_) throw ERangeError("Grid index out of range");
  // A width of 0 is allowed and hides the column: its cells get an empty rectangle, which is
  // neither painted nor hit.
  if (StoreIfChanged(col_widths_[col], std::max(value, 0))) ResizeCells();
}

void TStringGrid::SetGridLineWidth(int value) {
  if (StoreIfChanged(line_width_, std::max(value, 0))) ResizeCells();
}

void TStringGrid::SetOptions(TGridOptions value) {
  if (!StoreIfChanged(options_, value)) return;
  // The new options may forbid editing or ask for an editor that stays open, so the editor is
  // brought into line at once.
  if (!CanEdit()) HideEditor();
  if (KeepsEditor() && Focused()) ShowEditor();
  Invalidate();
}

// Reading outside the grid gives an empty string, while SetCells throws there.
std::string TStringGrid::Cells(int col, int row) const {
  return col >= 0 && col < col_count_ && row >= 0 && row < row_count_ ? cells_[row][col] : "";
}

void TStringGrid::SetCells(int col, int row, std::string_view value) {
  if (col < 0 || col >= col_count_ || row < 0 || row >= row_count_) throw ERangeError("Grid index out of range");
  if (!StoreIfChanged(cells_[row][col], value)) return;
  // The cell already holds the new text at this point, so the change coming back from the edit
  // finds nothing to store and raises no OnSetEditText.
  if (is_editing_ && current_ == TGridCoord{col, row} && editor_) editor_->SetText(value);
  const TRect rect = CellRect(col, row);
  if (WindowHandle() != nullptr && !rect.IsEmpty()) InvalidateRect(WindowHandle(), &rect, FALSE);
}

// Geometry

int TStringGrid::ColLeft(int col) const {
  int left = 0;
  for (int index = 0; index < fixed_cols_ && index < col; ++index) left += col_widths_[index] + line_width_;
  // For a fixed column this loop does not run, because top_left_.x is never below fixed_cols_. For
  // a scrolling one, the columns scrolled out on the left are left out of the sum.
  for (int index = top_left_.x; index < col; ++index) left += col_widths_[index] + line_width_;
  return left;
}

int TStringGrid::RowTop(int row) const {
  const int fixed = std::min(row, fixed_rows_);
  // With rows 24 high, lines of 1, one fixed row and row 3 on top, row 5 starts at 25 + 2 * 25 =
  // 75.
  return fixed * (RowHeight() + line_width_) + std::max(0, row - top_left_.y) * (RowHeight() + line_width_);
}

TRect TStringGrid::CellRect(int col, int row) const {
  if (col < 0 || col >= col_count_ || row < 0 || row >= row_count_) return {};
  // RowTop and ColLeft would place a scrolled-out cell right behind the fixed ones, on top of a
  // visible cell, so it is ruled out first.
  if ((col >= fixed_cols_ && col < top_left_.x) || (row >= fixed_rows_ && row < top_left_.y)) return {};
  const int left = ColLeft(col);
  const int top = RowTop(row);
  const TRect client = ClientRect();
  // A cell that starts inside the client area counts as visible, even if it is cut off at the
  // right or bottom.
  if (left >= client.right || top >= client.bottom) return {};
  return {left, top, left + col_widths_[col], top + RowHeight()};
}

bool TStringGrid::MouseToCell(int x, int y, TGridCoord& cell) const {
  for (int row = 0; row < row_count_; ++row) {
    const TRect rect = CellRect(0, row);
    // Scrolled-out rows share the top of the first visible one and would catch its clicks.
    if (rect.IsEmpty() && row >= fixed_rows_ && row < top_left_.y) continue;
    if (y < RowTop(row) || y >= RowTop(row) + RowHeight()) continue;
    for (int col = 0; col < col_count_; ++col) {
      const TRect cell_rect = CellRect(col, row);
      if (!cell_rect.IsEmpty() && x >= cell_rect.left && x < cell_rect.right) {
        cell = {col, row};
        return true;
      }
    }
    // The row is settled, so a point on a vertical line or right of the last column hits nothing.
    return false;
  }
  return false;
}

/// How many scrolling columns, from `from` on, fit wholly beside the fixed ones; at least one.
int TStringGrid::VisibleCols(int from) const {
  int width = ClientRect().Width();
  for (int index = 0; index < fixed_cols_; ++index) width -= col_widths_[index] + line_width_;
  int count = 0;
  // The last column need not have room for its line. With 255 pixels, columns of 64 and lines of
  // 1, the width goes 255, 190, 125, 60, so 3 fit.
  for (int col = from; col < col_count_ && width >= col_widths_[col]; ++col, ++count)
    width -= col_widths_[col] + line_width_;
  return std::max(count, 1);
}

// Rows share one height, so the first row does not matter and a division is enough.
int TStringGrid::VisibleRows(int) const {
  const int height = ClientRect().Height() - fixed_rows_ * (RowHeight() + line_width_);
  // Adding a line width spares the last row its line: 99 pixels hold (99 + 1) / 25 = 4 rows of 24,
  // where 99 / 25 would give 3.
  return std::max(1, (height + line_width_) / (RowHeight() + line_width_));
}

void TStringGrid::ScrollInView(TGridCoord cell) {
  TGridCoord top_left = top_left_;
  if (cell.y < top_left.y) top_left.y = cell.y;
  // Scrolls no further than needed. With 4 rows visible from row 1, going to row 5 puts row 2 on
  // top and row 5 at the bottom.
  if (cell.y >= top_left.y + VisibleRows(top_left.y)) top_left.y = cell.y - VisibleRows(top_left.y) + 1;
  if (cell.x < top_left.x) top_left.x = cell.x;
  while (top_left.x < cell.x && cell.x >= top_left.x + VisibleCols(top_left.x)) ++top_left.x;
  // Keeps the top left cell out of the fixed area, even if the cell asked for is a fixed one.
  top_left.x = std::max(top_left.x, fixed_cols_);
  top_left.y = std::max(top_left.y, fixed_rows_);
  if (top_left == top_left_) return;
  top_left_ = top_left;
  UpdateScrollBars();
  PlaceEditor();
  Invalidate();
}

void TStringGrid::SetTopRow(int value) {
  // The upper limit keeps the last page full: 20 rows with 4 visible stop at row 16. Callers can
  // therefore pass targets beyond either end.
  value = std::clamp(value, fixed_rows_, std::max(fixed_rows_, row_count_ - VisibleRows(value)));
  if (!StoreIfChanged(top_left_.y, value)) return;
  UpdateScrollBars();
  PlaceEditor();
  Invalidate();
}

void TStringGrid::SetLeftCol(int value) {
  // Columns differ in width, so the limit is simply the last column, which may come to stand
  // first.
  value = std::clamp(value, fixed_cols_, col_count_ - 1);
  if (!StoreIfChanged(top_left_.x, value)) return;
  UpdateScrollBars();
  PlaceEditor();
  Invalidate();
}

void TStringGrid::UpdateScrollBars() {
  const HWND window = WindowHandle();
  // Without a window there are no bars to set; CreateWnd calls this again once there is one.
  if (window == nullptr) return;
  const auto set = [window](int bar, int first, int count, int page, int position) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    // The range counts scrolling cells from 0 and includes its end, so 4 scrolling rows give 0 to
    // 3. Positions are shifted by the fixed count here, and Scrolled shifts them back.
    info.nMax = count - 1;
    info.nPage = static_cast<UINT>(std::min(page, count));
    info.nPos = position - first;
    SetScrollInfo(window, bar, &info, TRUE);
  };
  set(SB_VERT, fixed_rows_, row_count_ - fixed_rows_, VisibleRows(top_left_.y), top_left_.y);
  set(SB_HORZ, fixed_cols_, col_count_ - fixed_cols_, VisibleCols(top_left_.x), top_left_.x);
}

void TStringGrid::Scrolled(int bar, WORD code) {
  const bool vertical = bar == SB_VERT;
  const int first = vertical ? fixed_rows_ : fixed_cols_;
  const int position = vertical ? top_left_.y : top_left_.x;
  const int page = vertical ? VisibleRows(position) : VisibleCols(position);
  // The targets may overshoot, since SetTopRow and SetLeftCol clamp them.
  int target = position;
  switch (code) {
    case SB_LINEUP:
      target = position - 1;
      break;
    case SB_LINEDOWN:
      target = position + 1;
      break;
    case SB_PAGEUP:
      target = position - page;
      break;
    case SB_PAGEDOWN:
      target = position + page;
      break;
    case SB_TOP:
      target = first;
      break;
    case SB_BOTTOM:
      target = vertical ? row_count_ : col_count_;
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
      // The message carries the thumb position in just 16 bits, so the full value is asked for.
      SCROLLINFO info{};
      info.cbSize = sizeof info;
      info.fMask = SIF_TRACKPOS;
      GetScrollInfo(WindowHandle(), bar, &info);
      target = first + info.nTrackPos;
      break;
    }
    default:
      return;
  }
  if (vertical) {
    SetTopRow(target);
  } else {
    SetLeftCol(target);
  }
}

// The current cell

void TStringGrid::MoveTo(TGridCoord cell) {
  if (cell.x < fixed_cols_ || cell.x >= col_count_ || cell.y < fixed_rows_ || cell.y >= row_count_) {
    throw ERangeError("Grid index out of range");
  }
  if (cell == current_) return;
  // Read before HideEditor, which clears is_editing_.
  const bool keep_editor = is_editing_ && KeepsEditor();
  HideEditor();
  // Taken before current_ changes. If ScrollInView scrolls, the whole grid is repainted anyway and
  // this rectangle no longer matters.
  const TRect old_rect = CellRect(current_.x, current_.y);
  current_ = cell;
  ScrollInView(cell);
  if (WindowHandle() != nullptr) {
    if (options_.Contains(goRowSelect)) {
      // With goRowSelect the highlight covers whole rows, so two cells would not be enough.
      Invalidate();
    } else {
      const TRect new_rect = CellRect(cell.x, cell.y);
      InvalidateRect(WindowHandle(), &old_rect, FALSE);
      InvalidateRect(WindowHandle(), &new_rect, FALSE);
    }
  }
  if (keep_editor || (KeepsEditor() && Focused())) ShowEditor();
}

void TStringGrid::MoveBy(int cols, int rows) {
  // A step past an edge stops there, so it ends in MoveTo's early return when the cell is already
  // at that edge.
  MoveTo({std::clamp(current_.x + cols, fixed_cols_, col_count_ - 1),
          std::clamp(current_.y + rows, fixed_rows_, row_count_ - 1)});
}

// Goes through the scrolling cells row by row. In a grid of 5 columns with 1 fixed, Tab on column
// 4 goes to column 1 of the next row. Past the first or last cell it stays put.
void TStringGrid::TabTo(bool backwards) {
  TGridCoord cell = current_;
  if (backwards) {
    if (--cell.x < fixed_cols_) {
      cell.x = col_count_ - 1;
      if (--cell.y < fixed_rows_) return;
    }
  } else if (++cell.x >= col_count_) {
    cell.x = fixed_cols_;
    if (++cell.y >= row_count_) return;
  }
  MoveTo(cell);
}

// The editor

bool TStringGrid::EditorMode() const { return is_editing_; }

// With typing set, typed replaces the content of the cell; otherwise the present text is offered,
// fully selected.
void TStringGrid::ShowEditor(std::string_view typed, bool typing) {
  if (!CanEdit() || options_.Contains(goRowSelect)) return;
  // The edit is made on first use and then hidden and shown again.
  if (!editor_) {
    auto* editor = Create<TInplaceEdit>(nullptr, this);
    editor->SetParent(this);
    editor_ = editor;
  }
  // Kept for Escape, which puts it back.
  text_before_edit_ = cells_[current_.y][current_.x];
  // EditorChanged ignores the edit while this is false, so it is set before the typed character
  // goes in and can reach the cell.
  is_editing_ = true;
  editor_->SetFont(Font());
  editor_->SetText(typing ? typed : std::string_view(text_before_edit_));
  PlaceEditor();
  editor_->Show();
  if (Focused() || typing || !KeepsEditor()) editor_->SetFocus();
  if (typing) {
    // The caret goes behind the typed character, so that the next one follows it.
    editor_->SetSelStart(static_cast<int>(typed.size()));
  } else {
    editor_->SelectAll();
  }
}

void TStringGrid::HideEditor() {
  if (!is_editing_) return;
  // Cleared first, so that whatever hiding sets off finds the editor closed.
  is_editing_ = false;
  if (!editor_) return;
  // Asked before Hide, which can take the focus away. The grid then takes it over, so the keys
  // keep working.
  const bool had_focus = editor_->Focused();
  editor_->Hide();
  if (had_focus && WindowHandle() != nullptr) ::SetFocus(WindowHandle());
}

void TStringGrid::PlaceEditor() {
  if (!is_editing_ || !editor_) return;
  TRect rect = CellRect(current_.x, current_.y);
  // When its cell is scrolled out of view, the open edit is parked outside the client area instead
  // of being hidden, so it keeps its text and focus.
  if (rect.IsEmpty()) rect = {-1000, -1000, -1000 + col_widths_[current_.x], -1000 + RowHeight()};
  constexpr int kInset = 2;
  // The inset is taken off the left and top only. A cell of 64 by 24 at 65, 25 gives an edit of 62
  // by 22 at 67, 27, which ends flush with the cell.
  editor_->SetBounds(rect.left + kInset, rect.top + kInset, rect.Width() - kInset, rect.Height() - kInset);
}

void TStringGrid::EditorChanged() {
  if (!is_editing_ || !editor_) return;
  const std::string text = editor_->Text();
  if (!StoreIfChanged(cells_[current_.y][current_.x], text)) return;
  // Raised after the cell has been stored, so a handler that reads Cells sees the new text.
  OnSetEditText(this, current_.x, current_.y, text);
}

void TStringGrid::EditorKey(WORD& key, TShiftState shift) {
  switch (key) {
    case VK_ESCAPE:
      // The old text travels back to the cell through EditorChanged, so this must come before
      // HideEditor, which ends the editing.
      if (editor_) editor_->SetText(text_before_edit_);
      if (!KeepsEditor()) HideEditor();
      break;
    case VK_RETURN:
      if (!KeepsEditor()) {
        // The cell already holds the text, so closing is enough to accept it.
        HideEditor();
      } else if (editor_) {
        editor_->SelectAll();
      }
      break;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_HOME:
    case VK_END:
      return;  // they move the caret in the edit
    default:
      if (!MoveByKey(key, shift)) return;
  }
  // Tells the edit that the key has been used up.
  key = 0;
}

// Answers whether the key belongs to the grid, not whether the cell has moved: an arrow at the
// edge is used up too.
bool TStringGrid::MoveByKey(WORD key, TShiftState shift) {
  const bool ctrl = shift.Contains(TShiftKey::ssCtrl);
  switch (key) {
    case VK_LEFT:
      MoveBy(-1, 0);
      return true;
    case VK_RIGHT:
      MoveBy(1, 0);
      return true;
    case VK_UP:
      MoveBy(0, -1);
      return true;
    case VK_DOWN:
      MoveBy(0, 1);
      return true;
    case VK_PRIOR:
      MoveBy(0, -VisibleRows(top_left_.y));
      return true;
    case VK_NEXT:
      MoveBy(0, VisibleRows(top_left_.y));
      return true;
    case VK_HOME:
      MoveTo({fixed_cols_, ctrl ? fixed_rows_ : current_.y});
      return true;
    case VK_END:
      MoveTo({col_count_ - 1, ctrl ? row_count_ - 1 : current_.y});
      return true;
    case VK_TAB:
      // Without goTabs the key is left to others.
      if (!options_.Contains(goTabs)) return false;
      TabTo(shift.Contains(TShiftKey::ssShift));
      return true;
    default:
      return false;
  }
}

// Messages

void TStringGrid::CreateParams(TCreateParams& params) {
  Base::CreateParams(params);
  params.Style |= WS_VSCROLL | WS_HSCROLL;
  params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TStringGrid::CreateWnd() {
  Base::CreateWnd();
  // The bars could not be set while there was no window.
  UpdateScrollBars();
}

void TStringGrid::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_GETDLGCODE:
      message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS | (options_.Contains(goTabs) ? DLGC_WANTTAB : 0);
      return;
    case WM_VSCROLL:
      Scrolled(SB_VERT, message.WParamLo());
      return;
    case WM_HSCROLL:
      Scrolled(SB_HORZ, message.WParamLo());
      return;
    default:
      Base::Dispatch(message);
  }
}

void TStringGrid::Resize() {
  Base::Resize();
  UpdateScrollBars();
  PlaceEditor();
}

// OnEnter and OnExit may free the grid.

void TStringGrid::DoEnter() {
  const TLifeGuard alive(this);
  Base::DoEnter();
  // The base may already have led to an open editor, and opening it again would overwrite the text
  // kept for Escape.
  if (alive && KeepsEditor() && !is_editing_) ShowEditor();
}

void TStringGrid::DoExit() {
  const TLifeGuard alive(this);
  Base::DoExit();
  // When the focus goes to the grid's own edit, the editor must stay open.
  if (alive && editor_ && !editor_->Focused() && !KeepsEditor()) HideEditor();
}

void TStringGrid::KeyDown(WORD& key, TShiftState shift) {
  const TLifeGuard alive(this);
  Base::KeyDown(key, shift);
  if (!alive || key == 0) return;
  switch (key) {
    case VK_F2:
    case VK_RETURN:
      ShowEditor();
      break;
    default:
      if (!MoveByKey(key, shift)) return;
  }
  key = 0;
}

void TStringGrid::KeyPress(char& key) {
  const TLifeGuard alive(this);
  Base::KeyPress(key);
  // Control characters such as Backspace do not start editing. The cast matters where char is
  // signed: characters from 0x80 on would be negative and pass for control characters.
  if (!alive || static_cast<unsigned char>(key) < ' ' || !CanEdit()) return;
  // The view points at key itself, so key is cleared only afterwards.
  ShowEditor(std::string_view(&key, 1), true);
  key = 0;
}

void TStringGrid::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  const TLifeGuard alive(this);
  // Taking the focus may run OnEnter, hence the test of alive right after it. An edit that has the
  // focus counts as the grid having it.
  if (CanFocus() && !Focused() && !(editor_ && editor_->Focused())) SetFocus();
  if (!alive) return;
  Base::MouseDown(button, shift, x, y);
  if (!alive || button != TMouseButton::mbLeft) return;
  TGridCoord cell;
  if (!MouseToCell(x, y, cell) || cell.x < fixed_cols_ || cell.y < fixed_rows_) return;
  // A first click selects the cell, and a click on the cell already selected opens the editor.
  if (cell == current_) {
    ShowEditor();
  } else {
    MoveTo(cell);
  }
}

void TStringGrid::DblClick() {
  const TLifeGuard alive(this);
  Base::DblClick();
  if (alive) ShowEditor();
}

// Painting

void TStringGrid::PaintCell(TGridCoord cell, const TRect& rect) {
  TCanvas& canvas = Canvas();
  const bool fixed = cell.x < fixed_cols_ || cell.y < fixed_rows_;
  const bool current = options_.Contains(goRowSelect) ? cell.y == current_.y : cell == current_;
  // While the editor is open, the highlight is left off.
  const bool highlighted = !fixed && current && !is_editing_ && (Focused() || options_.Contains(goDrawFocusSelected));
  canvas.Font().Assign(Font());
  if (fixed) {
    canvas.FillRect(rect, clBtnFace);
    canvas.Font().SetColor(clBtnText);
    TRect edge = rect;
    DrawEdge(canvas.Handle(), &edge, BDR_RAISEDINNER, BF_RECT);
  } else if (highlighted) {
    canvas.FillRect(rect, clHighlight);
    canvas.Font().SetColor(clHighlightText);
  } else {
    canvas.FillRect(rect, Color());
  }
  canvas.Brush().SetStyle(TBrushStyle::bsClear);
  constexpr int kTextInset = 2;
  const TRect text_rect{rect.left + kTextInset, rect.top, rect.right - kTextInset, rect.bottom};
  const std::string& text = cells_[cell.y][cell.x];
  SIZE extent{};
  // The height of a fixed sample puts the text of each cell on the same line, whatever it
  // contains. In a cell 24 high, an extent of 16 starts the text 4 below the top.
  GetTextExtentPoint32A(canvas.Handle(), "Wg", 2, &extent);
  canvas.TextRect(text_rect, text_rect.left, rect.top + (rect.Height() - extent.cy) / 2, text);
  // The clear style was for the text alone; what is painted next expects a solid brush.
  canvas.Brush().SetStyle(TBrushStyle::bsSolid);
  if (current && !fixed && Focused() && !is_editing_ && !options_.Contains(goRowSelect)) {
    DrawFocusRect(canvas.Handle(), &rect);
  }
}

void TStringGrid::Paint() {
  TCanvas& canvas = Canvas();
  const TRect client = ClientRect();
  // Covers the gaps between cells whose lines are switched off, and the area beyond the last cell.
  canvas.FillRect(client, Color());
  const auto line = [&](int left, int top, int right, int bottom, TColor color) {
    if (line_width_ > 0) canvas.FillRect(TRect{left, top, right, bottom}, color);
  };
  for (int row = 0; row < row_count_; ++row) {
    if (row >= fixed_rows_ && row < top_left_.y) continue;
    const int top = RowTop(row);
    // Tops grow from row to row, so nothing further down can be visible.
    if (top >= client.bottom) break;
    for (int col = 0; col < col_count_; ++col) {
      const TRect rect = CellRect(col, row);
      if (rect.IsEmpty()) continue;
      PaintCell({col, row}, rect);
      const bool fixed = col < fixed_cols_ || row < fixed_rows_;
      const TColor color = fixed ? clBlack : clBtnFace;
      if (options_.Contains(fixed ? goFixedVertLine : goVertLine)) {
        // The lines lie in the gap right of and below the cell. Both reach into the corner, so it
        // is filled even if just one kind of line is on.
        line(rect.right, rect.top, rect.right + line_width_, rect.bottom + line_width_, color);
      }
      if (options_.Contains(fixed ? goFixedHorzLine : goHorzLine)) {
        line(rect.left, rect.bottom, rect.right + line_width_, rect.bottom + line_width_, color);
      }
    }
  }
}

}  // namespace vux
