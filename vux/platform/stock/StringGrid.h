#pragma once

#include <vux/platform/stock/Edit.h>
#include <vux/platform/windowing/CustomControl.h>

#include <string>
#include <vector>

namespace vux {

VUX_ENUM(TGridOption, goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goDrawFocusSelected, goEditing, goTabs,
         goRowSelect, goAlwaysShowEditor);
using TGridOptions = TSet<TGridOption>;

/// A cell of a grid: its column and its row, both from 0.
struct TGridCoord {
  int x = 0;
  int y = 0;

  bool operator==(const TGridCoord&) const = default;
};

/// A table of texts. The fixed rows and columns at the top and at the left stay in view as the rest scrolls, and hold
/// the headings. One cell is the current one; with goEditing the user edits it in place: by typing, F2, Enter or a
/// click on it, and with goAlwaysShowEditor whenever the grid has the focus. With goTabs, Tab and Shift+Tab move
/// from cell to cell.
class TStringGrid : public TCustomControl {
  VUX_CLASS(TStringGrid, TCustomControl);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TStringGrid();

  /// Growing keeps the texts; shrinking drops those that no longer fit. The fixed ones always leave one to scroll.
  int ColCount() const { return col_count_; }
  void SetColCount(int value);
  int RowCount() const { return row_count_; }
  void SetRowCount(int value);
  int FixedCols() const { return fixed_cols_; }
  void SetFixedCols(int value);
  int FixedRows() const { return fixed_rows_; }
  void SetFixedRows(int value);

  int DefaultColWidth() const { return default_col_width_; }
  void SetDefaultColWidth(int value);
  int DefaultRowHeight() const { return default_row_height_; }
  void SetDefaultRowHeight(int value);
  void SetColWidths(int col, int value);
  int GridLineWidth() const { return line_width_; }
  void SetGridLineWidth(int value);

  TGridOptions Options() const { return options_; }
  void SetOptions(TGridOptions value);

  /// Empty outside the grid. Setting a cell outside it raises ERangeError.
  std::string Cells(int col, int row) const;
  void SetCells(int col, int row, std::string_view value);

  /// The current cell. Moving it outside the scrolling cells raises ERangeError. Each move closes the editor.
  int Col() const { return current_.x; }
  int Row() const { return current_.y; }
  void SetRow(int value) { MoveTo({current_.x, value}); }

  /// The first scrolling row and column in view.
  int TopRow() const { return top_left_.y; }
  void SetTopRow(int value);
  void SetLeftCol(int value);

  /// Whether the current cell is being edited in place.
  bool EditorMode() const;

  /// The cell under a client position; false between or beyond the cells.
  bool MouseToCell(int x, int y, TGridCoord& cell) const;
  /// In client coordinates; empty for a cell out of view.
  TRect CellRect(int col, int row) const;

  /// The user has changed the text of a cell.
  TEvent<void(TObject* sender, int col, int row, const std::string& value)> OnSetEditText;

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void Dispatch(TMessage& message) override;
  void Paint() override;
  void KeyDown(WORD& key, TShiftState shift) override;
  void KeyPress(char& key) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void DblClick() override;
  void DoEnter() override;
  void DoExit() override;
  void Resize() override;

 private:
  class TInplaceEdit;
  friend class TInplaceEdit;

  bool CanEdit() const { return options_.Contains(TGridOption::goEditing); }
  bool KeepsEditor() const { return CanEdit() && options_.Contains(TGridOption::goAlwaysShowEditor); }
  void ResizeCells();
  void MoveTo(TGridCoord cell);
  void MoveBy(int cols, int rows);
  void TabTo(bool backwards);
  /// Moves the current cell as the key asks; false for a key that moves nothing.
  bool MoveByKey(WORD key, TShiftState shift);
  void ScrollInView(TGridCoord cell);
  int RowHeight() const { return default_row_height_; }
  int VisibleCols(int from) const;
  int VisibleRows(int from) const;
  int ColLeft(int col) const;
  int RowTop(int row) const;
  void UpdateScrollBars();
  void Scrolled(int bar, WORD code);
  void PaintCell(TGridCoord cell, const TRect& rect);
  void ShowEditor(std::string_view typed = {}, bool typing = false);
  void HideEditor();
  void PlaceEditor();
  void EditorChanged();
  void EditorKey(WORD& key, TShiftState shift);

  std::vector<std::vector<std::string>> cells_;  // by row, then column
  std::vector<int> col_widths_;
  TWeakRef<TEdit> editor_;  // a child, which the grid frees
  std::string text_before_edit_;
  TGridCoord current_{1, 1};
  TGridCoord top_left_{1, 1};
  int col_count_ = 5;
  int row_count_ = 5;
  int fixed_cols_ = 1;
  int fixed_rows_ = 1;
  int default_col_width_ = 64;
  int default_row_height_ = 24;
  int line_width_ = 1;
  TGridOptions options_{TGridOption::goFixedVertLine, TGridOption::goFixedHorzLine, TGridOption::goVertLine,
                        TGridOption::goHorzLine};
  bool is_editing_ = false;
};

}  // namespace vux
