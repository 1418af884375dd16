/*
 * Runs the brush editor twice over one brush, picking the same new colour and style each time, to
 * check that the brush changes with OK and not with Cancel.
 */
#include <tests/design/appearance/EditorTest.h>
#include <vux/design/appearance/VUXBrushEditorDlg.h>
#include <vux/design/services/VUXCPGet.h>
#include <vux/editlist/pickers/VUXColorPickers.h>
#include <vux/platform/graphics/Brush.h>

namespace vux {
namespace {

using BrushEditorTest = test::TFormTest;

TEST_F(BrushEditorTest, OKTakesWhatTheControlsShowAndCancelNothing) {
  TBrush brush;
  brush.SetColor(clRed);
  brush.SetStyle(TBrushStyle::bsCross);
  std::string shown;
  // Cancel has to come first: the OK pass then still finds red and bsCross in the controls, which
  // proves that the cancelled choice left no trace. After OK the brush is blue, and the check of
  // shown would fail.
  for (const char* button : {"Cancel", "OK"}) {
    SCOPED_TRACE(button);
    const auto answer = test::AnswerDialog<TVUXBrushEditorDlg>(
        [&](TVUXBrushEditorDlg& dialog) {
          auto& colors = dialog.Get<TVUXColorComboBox>("Color");
          shown = colors.SelectedColorName() + " " + dialog.Get<TControl>("Style").Text();
          test::ChooseItem(dialog.Get<TWinControl>("Style"), 4);
          colors.SetSelectedColor(clBlue);
        },
        button);
    EXPECT_EQ(VUXCPGetBrush(brush), std::string_view(button) == "OK");
    EXPECT_EQ(shown, "clRed bsCross");
  }
  EXPECT_EQ(brush.Color(), clBlue);
  EXPECT_EQ(brush.Style(), TBrushStyle::bsFDiagonal);
}

}  // namespace
}  // namespace vux
