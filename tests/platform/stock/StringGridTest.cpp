/*
 * Tests a string grid as a store of texts, as an editor and as a scrolling view. Coordinates are
 * column first, then row, and the first column and row are fixed, so the current cell starts at
 * (1, 1). Typed keys travel through the focused grid or its in-place editor into the cells, which
 * is why the queue is pumped before the cells are read.
 */
#include <tests/support/FormTest.h>
#include <vux/platform/stock/Button.h>
#include <vux/platform/stock/StringGrid.h>

namespace vux {
namespace {

using enum TGridOption;
using StringGridTest = test::TFormTest;

TEST_F(StringGridTest, KeepsTextsWhenItGrowsAndDropsThemWhenItShrinks) {
  auto& grid = Add<TStringGrid>(TRect(8, 8, 300, 200));
  grid.SetCells(2, 3, "kept");
  grid.SetCells(4, 4, "dropped");
  grid.SetRowCount(20);
  EXPECT_EQ(grid.Cells(2, 3), "kept");
  // Column 4 goes with this call, and growing back to 5 columns gives empty cells instead of the
  // old text.
  grid.SetColCount(3);
  grid.SetColCount(5);
  EXPECT_EQ(grid.Cells(4, 4), "");
  EXPECT_EQ(grid.Cells(2, 3), "kept");
  // Reading outside the grid gives an empty text, while writing outside it raises.
  EXPECT_EQ(grid.Cells(9, 0), "");
  EXPECT_THROW(grid.SetCells(5, 0, "x"), ERangeError);
  // With 20 rows, 20 fixed ones would leave no row that can scroll or be current.
  EXPECT_THROW(grid.SetFixedRows(20), ERangeError);
}

TEST_F(StringGridTest, TypingEditsTheCurrentCellAndEscapeTakesItBack) {
  auto& grid = Add<TStringGrid>(TRect(8, 8, 300, 200));
  grid.SetOptions(grid.Options() + goEditing);
  grid.SetCells(1, 1, "old");
  std::string reported;
  // Called as the text grows, so reported ends up with the last value, "new".
  grid.OnSetEditText = [&](TObject*, int col, int row, const std::string& value) {
    if (col == 1 && row == 1) reported = value;
  };
  grid.SetFocus();
  test::TypeText("new");
  test::Pump();
  EXPECT_TRUE(grid.EditorMode());
  EXPECT_EQ(grid.Cells(1, 1), "new");
  EXPECT_EQ(reported, "new");
  test::PressKey(VK_ESCAPE);
  test::Pump();
  EXPECT_EQ(grid.Cells(1, 1), "old");
  EXPECT_FALSE(grid.EditorMode());
}

TEST_F(StringGridTest, TabMovesFromCellToCellAndOnToTheNextRow) {
  auto& grid = Add<TStringGrid>(TRect(8, 8, 380, 200));
  grid.SetColCount(3);
  grid.SetOptions(grid.Options() + TGridOptions{goEditing, goTabs, goAlwaysShowEditor});
  grid.SetFocus();
  test::Pump();
  // goAlwaysShowEditor opens the editor with the focus alone, before any key is typed.
  EXPECT_TRUE(grid.EditorMode());
  // "a" goes into (1, 1) and the tab moves to (2, 1) for "b". That is the last of three columns,
  // so the next tab skips the fixed column and lands on (1, 2) for "c". Shift+Tab then goes back
  // to (2, 1).
  test::TypeText("a\tb\tc");
  test::PressKey(VK_TAB, {TShiftKey::ssShift});
  test::Pump();
  EXPECT_EQ(grid.Cells(1, 1), "a");
  EXPECT_EQ(grid.Cells(2, 1), "b");
  EXPECT_EQ(grid.Cells(1, 2), "c");
  EXPECT_EQ(grid.Col(), 2);
  EXPECT_EQ(grid.Row(), 1);
}

TEST_F(StringGridTest, ScrollsTheCurrentRowIntoViewAndAnswersCellsUnderTheMouse) {
  auto& grid = Add<TStringGrid>(TRect(8, 8, 300, 150));
  grid.SetRowCount(100);
  grid.SetRow(80);
  EXPECT_GT(grid.TopRow(), 1);
  EXPECT_FALSE(grid.CellRect(1, 80).IsEmpty());
  // Row 2 has been scrolled out above the view, and a cell that is not visible has an empty
  // rectangle.
  EXPECT_TRUE(grid.CellRect(1, 2).IsEmpty());
  const TRect rect = grid.CellRect(2, 80);
  TGridCoord cell;
  ASSERT_TRUE(grid.MouseToCell(rect.left + 3, rect.top + 3, cell));
  EXPECT_EQ(cell, (TGridCoord{2, 80}));
  test::Click(grid, TPoint(rect.left + 3, rect.top + 3));
  EXPECT_EQ(grid.Col(), 2);
  // Row 0 is fixed and cannot become the current one.
  EXPECT_THROW(grid.SetRow(0), ERangeError);
}

TEST_F(StringGridTest, MayBeFreedFromItsOnEnterAndOnExit) {
  auto& other = Add<TButton>(TRect(8, 200, 80, 225));
  for (const bool on_exit : {false, true}) {
    TWeakRef<TStringGrid> grid = &Add<TStringGrid>(TRect(8, 8, 300, 150));
    (on_exit ? grid->OnExit : grid->OnEnter) = [&](TObject*) { grid->Free(); };
    test::Click(*grid, TPoint(100, 60));
    // In the OnEnter round the first click has already freed the grid. In the OnExit round it is
    // still there, and moving the focus to the button frees it.
    if (grid) test::Click(other);
    EXPECT_FALSE(grid) << (on_exit ? "OnExit" : "OnEnter");
  }
}

}  // namespace
}  // namespace vux
