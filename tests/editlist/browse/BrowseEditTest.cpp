/*
 * Tests edits that open a dialog or keep a value behind their text, on a form with real windows
 * and focus. What an edit shows and what it stands for are checked apart: a shortened path against
 * the full one, a bare file name against its folder, a colour's text against its value. Focus
 * decides how a long path is shown, so that test moves it by hand. The dialog is answered from a
 * callback that must be in place before the click.
 */
#include <tests/support/FormTest.h>
#include <tests/support/Modal.h>
#include <vux/controls/buttons/VUXSpeedButton.h>
#include <vux/editlist/browse/VUXBrowseEdit.h>
#include <vux/editlist/browse/VUXColorEdit.h>
#include <vux/editlist/browse/VUXFileOpenEdit.h>
#include <vux/editlist/browse/VUXFileSaveEdit.h>

namespace vux {
namespace {

using BrowseEditTest = test::TFormTest;

constexpr std::string_view kLongPath = "C:\\Projects\\Customers\\North\\Quarterly reports\\2026\\summary.txt";

// ASSERT_NE returns from this helper alone, so after a failure the calling test still runs on to
// its own checks.
void ClickBrowseButton(TVUXCustomBrowseEdit& edit) {
  TVUXSpeedButton* button = edit.CustomButtons()[0].Button();
  ASSERT_NE(button, nullptr);
  test::Click(*button);
}

TEST_F(BrowseEditTest, EventsSurroundTheDialogEvenWhenItIsCancelled) {
  auto& edit = Add<TVUXFileOpenEdit>(Bounds(8, 8, 240, 24));
  edit.SetText("kept.txt");
  std::vector<std::string> steps;
  edit.OnBeforeBrowse = [&](TObject* sender) {
    EXPECT_EQ(sender, &edit);
    steps.push_back("before");
  };
  edit.OnBrowse = [&](TObject*) { steps.push_back("after"); };
  {
    const test::TModalAnswer cancel([&](HWND window) {
      steps.push_back("dialog");
      // The cancel is posted, not sent, so the callback returns before the dialog handles it.
      PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
    });
    ClickBrowseButton(edit);
  }
  EXPECT_EQ(steps, (std::vector<std::string>{"before", "dialog", "after"}));
  EXPECT_EQ(edit.Text(), "kept.txt");
  EXPECT_TRUE(edit.Focused());
}

TEST_F(BrowseEditTest, ALongNameIsShortenedOnlyWhileUnfocused) {
  auto& edit = Add<TVUXBrowseEdit>(Bounds(8, 8, 160, 24));
  // Serves only to take the focus away from the first edit.
  auto& other = Add<TVUXFileOpenEdit>(Bounds(8, 40, 160, 24));
  edit.SetMinimizeName(true);
  edit.SetPath(kLongPath);
  EXPECT_NE(edit.Text(), kLongPath);
  EXPECT_NE(edit.Text().find("..."), std::string::npos);
  EXPECT_EQ(edit.Path(), kLongPath);

  edit.SetFocus();
  EXPECT_EQ(edit.Text(), kLongPath);
  EXPECT_EQ(edit.Path(), kLongPath);
  other.SetFocus();
  EXPECT_NE(edit.Text(), kLongPath);

  // A text set from outside, while the focus is elsewhere, is the new full name.
  edit.SetText("D:\\Other");
  EXPECT_EQ(edit.Path(), "D:\\Other");
  edit.SetFocus();
  EXPECT_EQ(edit.Text(), "D:\\Other");
}

TEST_F(BrowseEditTest, TheFileEditKeepsItsFullNameToo) {
  auto& edit = Add<TVUXFileOpenEdit>(Bounds(8, 8, 160, 24));
  edit.SetMinimizeName(true);
  edit.SetFilename(kLongPath);
  EXPECT_NE(edit.Text(), kLongPath);
  EXPECT_EQ(edit.Filename(), kLongPath);
  // The full name comes back although the text was shortened, so it is kept apart from the text.
  edit.SetMinimizeName(false);
  EXPECT_EQ(edit.Text(), kLongPath);
}

TEST_F(BrowseEditTest, SaveEditWithTheNameOnly) {
  auto& edit = Add<TVUXFileSaveEdit>(Bounds(8, 8, 240, 24));
  edit.SetFile("C:\\Data\\report.txt");
  EXPECT_EQ(edit.Text(), "C:\\Data\\report.txt");
  EXPECT_EQ(edit.GetFilePath(), "C:\\Data\\");

  edit.SetShowNameOnly(true);
  edit.SetFile("C:\\Data\\report.txt");
  EXPECT_EQ(edit.Text(), "report.txt");
  EXPECT_EQ(edit.GetFilePath(), "C:\\Data\\");

  // Enter on a bare name keeps the folder; on a path it takes the new one.
  edit.SetFocus();
  // With all selected, the typed name replaces the text instead of being added to it.
  edit.SelectAll();
  test::TypeText("other.txt");
  test::PressKey(VK_RETURN);
  EXPECT_EQ(edit.Text(), "other.txt");
  EXPECT_EQ(edit.GetFilePath(), "C:\\Data\\");
  edit.SetFile("E:\\Out\\final.txt");
  EXPECT_EQ(edit.GetFilePath(), "E:\\Out\\");
}

TEST_F(BrowseEditTest, ColourEditFallsBackToRedAndPaintsItsBar) {
  auto& edit = Add<TVUXColorEdit>(Bounds(8, 8, 160, 24));
  EXPECT_TRUE(edit.ReadOnly());
  edit.SetText("");
  EXPECT_EQ(edit.SelectedColor(), clRed);
  EXPECT_EQ(edit.Text(), "clRed");
  edit.SetSelectedColor(clLime);
  EXPECT_EQ(edit.Text(), "clLime");
  // A colour without a name is written as $ and eight hex digits: 0x123456 becomes $00123456.
  edit.SetSelectedColor(TColor(0x123456));
  EXPECT_EQ(edit.Text(), "$00123456");
  EXPECT_EQ(edit.SelectedColor(), TColor(0x123456));

  const auto shade = TColor(0x2A7F3C);  // in no glyph
  edit.SetSelectedColor(shade);
  EXPECT_EQ(test::CountPixels(test::PaintToBitmap(edit), shade), 0);
  edit.SetPaintStyle(TVUXColorEditPaint::ceTextColor);
  // The count in this style is the measure for ceColor below, which must cover more than three
  // times as many pixels.
  const int bar = test::CountPixels(test::PaintToBitmap(edit), shade);
  EXPECT_GT(bar, 0);
  edit.SetReadOnly(false);
  edit.SetPaintStyle(TVUXColorEditPaint::ceColor);
  // Holds although SetReadOnly(false) was called just before the style change.
  EXPECT_TRUE(edit.ReadOnly());
  EXPECT_GT(test::CountPixels(test::PaintToBitmap(edit), shade), 3 * bar);
}

}  // namespace
}  // namespace vux
