// The caret, the selection and the mouse keep to the letters as they are drawn, however long the line is.

#include <tests/support/FormTest.h>
#include <vux/editlist/edits/VUXEdit.h>
#include <vux/editlist/memo/VUXMemo.h>
#include <vux/platform/graphics/Pixels.h>

#include <functional>
#include <string>

namespace vux {
namespace {

using DrawnLettersTest = test::TFormTest;

/// What the screen shows of a line: where its dark ink lies, column by column and row by row.
struct TInk {
  std::vector<bool> columns;
  int first_row = -1;
  int last_row = -1;
  int highlight_right = -1;  ///< the last column of the selection's background

  int LastColumn() const {
    for (int x = static_cast<int>(columns.size()) - 1; x >= 0; --x) {
      if (columns[x]) return x;
    }
    return -1;
  }
  int MiddleRow() const { return (first_row + last_row) / 2; }
};

TInk InkOf(TVUXBaseEdit& edit) {
  test::Pump();
  HideCaret(edit.Handle());
  const TBitmap shot = test::CaptureScreen(edit.ClientRect().Moved(edit.ClientOrigin()));
  ShowCaret(edit.Handle());
  const TPixel24 highlight = TPixel24::FromRGB(ColorToRGB(edit.HighlightBack()));
  const auto rows = shot.ReadRows<TPixel24>();
  TInk ink{std::vector<bool>(rows.Width())};
  for (int y = 0; y < rows.Height(); ++y) {
    for (int x = 0; x < rows.Width(); ++x) {
      const TPixel24 pixel = rows[y][x];
      if (pixel == highlight) ink.highlight_right = std::max(ink.highlight_right, x);
      if (pixel.red + pixel.green + pixel.blue >= 384) continue;
      ink.columns[x] = true;
      if (ink.first_row < 0) ink.first_row = y;
      ink.last_row = y;
    }
  }
  return ink;
}

int CaretColumn() {
  POINT caret{};
  GetCaretPos(&caret);
  return caret.x;
}

/// Draws `line`, puts the caret after the last letter of its last word but one, selects up to there with the keys and
/// with the mouse, and checks each against the column where the glyph of that letter ends.
void CheckTheLetterAtTheEnd(TVUXBaseEdit& edit, const char* font_name, int font_height, const std::string& line) {
  const int n = static_cast<int>(line.rfind(' '));
  edit.Font().SetName(font_name);
  edit.Font().SetHeight(font_height);
  edit.SetFocus();

  // Where the glyph of character n ends, drawn alone and then as part of the whole line.
  edit.SetText(line.substr(0, n));
  const TInk alone = InkOf(edit);
  const int glyph_end = alone.LastColumn();
  edit.SetText(line);
  const TInk whole = InkOf(edit);
  ASSERT_GT(glyph_end, 300);
  EXPECT_EQ(std::vector(whole.columns.begin(), whole.columns.begin() + glyph_end + 1),
            std::vector(alone.columns.begin(), alone.columns.begin() + glyph_end + 1));

  edit.SetCursorPos(n + 1);
  EXPECT_NEAR(CaretColumn(), glyph_end, 2);

  edit.Select({1, n});
  EXPECT_NEAR(InkOf(edit).highlight_right, glyph_end, 2);

  // Just right of the letter's ink, on the blank that follows it.
  const TPoint after_letter(glyph_end + 1, whole.MiddleRow());
  test::Drag(edit, {3, whole.MiddleRow()}, after_letter);
  EXPECT_EQ(edit.SelStart(), 1);
  EXPECT_EQ(edit.SelLength(), n);
  test::Click(edit, after_letter);
  EXPECT_EQ(edit.CursorPos(), n + 1);
  EXPECT_NEAR(CaretColumn(), glyph_end, 2);
}

// Under Wine the system draws a long line of Tahoma at 11 pixels some 35 pixels narrower than it measures it, and by
// less for the fonts that stand in for others.
TEST_F(DrawnLettersTest, TheCaretTheSelectionAndTheMouseMeetTheLetterAtTheEndOfALongLine) {
  form->SetClientWidth(820);
  const struct {
    const char* name;
    std::function<TVUXBaseEdit&()> make;
  } controls[] = {
      {"edit", [&]() -> TVUXBaseEdit& { return Add<TVUXEdit>(Bounds(8, 8, 800, 24)); }},
      {"memo",
       [&]() -> TVUXBaseEdit& {
         auto& memo = Add<TVUXMemo>(Bounds(8, 8, 800, 60));
         memo.SetWordWrap(false);
         return memo;
       }},
  };
  const struct {
    const char* name;
    int height;
  } fonts[] = {{"Tahoma", -11}, {"MS Sans Serif", -11}, {"Times New Roman", -16}};
  // The memo expands a tab to the next stop; the edit draws it as a character, without its glyph.
  const std::string lines[] = {
      "The quick brown fox jumps over the lazy dog while the caret keeps to the letters ok",
      "The quick\tbrown fox jumps over\tthe lazy dog while the caret keeps\tto the letters ok",
  };

  for (const auto& control : controls) {
    for (const auto& font : fonts) {
      for (const std::string& line : lines) {
        SCOPED_TRACE(std::string(control.name) + " in " + font.name + ": " + line);
        TVUXBaseEdit& edit = control.make();
        CheckTheLetterAtTheEnd(edit, font.name, font.height, line);
        edit.Free();
      }
    }
  }
}

}  // namespace
}  // namespace vux
