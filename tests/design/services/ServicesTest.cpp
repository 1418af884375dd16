/*
 * Runs the design-time services for the about box, captions, graphic lists and list settings. The
 * dialog tests set up an answer object first and then make the call that opens the modal window;
 * the answer's callback works inside that window while the call is still waiting. Results are then
 * checked in the returned value, in the changed object or in the registry. The base fixture erases
 * the stored settings before and after each test, so no test sees what another one saved.
 */
#include <tests/design/services/SettingsTest.h>
#include <tests/support/TempFolder.h>
#include <vux/controls/choices/VUXCheckGroup.h>
#include <vux/core/containers/VUXGraphicList.h>
#include <vux/design/services/VUXCPGet.h>
#include <vux/design/services/VUXCPPickers.h>
#include <vux/design/services/VUXEditorSettings.h>
#include <vux/design/services/VUXEditorTexts.h>
#include <vux/design/services/VUXStrEditorDlg.h>
#include <vux/design/services/WexolanAbout.h>
#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/runtime/RegIniFile.h>
#include <vux/platform/stock/Label.h>
#include <vux/platform/stock/Memo.h>
#include <vux/platform/stock/PageControl.h>

#include <dlgs.h>

#include <algorithm>

namespace vux {
namespace {

class ServicesTest : public test::TEditorSettingsTest {
 protected:
  // Reads the registry directly instead of through the settings functions, so the section and
  // value names are tested too. A missing value comes back as nullopt and not as an empty text.
  static std::optional<std::string> Stored(std::string_view section, std::string_view ident) {
    return TRegIniFile(WEXOLAN_REGISTRYPATH(), HKEY_CURRENT_USER, true).Find(section, ident);
  }
};

TEST_F(ServicesTest, AboutBoxShowsTheCallersTextAndStoresTheSwitchesOnEveryClose) {
  // Each switch is one bit. With nothing stored all five are on, 1+2+4+8+16 = 31, and 15 is the
  // same without the 16. In 95 = 64+31 the 64 has no box of its own, and must survive being shown
  // and written back.
  const struct {
    const char* name;
    std::optional<int> stored;
    int shown;
    std::function<void(TVUXCheckGroup&)> change;
    int written;
  } rows[] = {
      {"nothing stored", std::nullopt, 31, nullptr, 31},
      {"String unticked", std::nullopt, 31, [](TVUXCheckGroup& group) { group.SetValue(15); }, 15},
      {"higher bits kept", 95, 95, nullptr, 95},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // All rows use the same registry key, and the fixture erases it just once per test, so each
    // row has to clear what the previous one wrote.
    Erase();
    if (row.stored) VUXWriteEditorSwitches(*row.stored);
    // Has to exist before the box opens, because the call below does not return until the box is
    // closed.
    const test::TModalAnswer answer([&](HWND window) {
      auto* about = dynamic_cast<TWexolanAbout*>(FindControl(window));
      ASSERT_NE(about, nullptr);
      EXPECT_EQ(about->Description().Caption(), "Component library\rComponent: TButton\r\r");
      EXPECT_EQ(about->EditorSwitches().Value(), row.shown) << row.name;
      if (row.change) row.change(about->EditorSwitches());
      test::PressKey(VK_ESCAPE);  // however it closes
    });
    VUXCPShowAboutDlg(nullptr, std::string(design::IDS_DESCRIPTION) + "\rComponent: TButton\r\r");
    EXPECT_EQ(VUXReadEditorSwitches(), row.written) << row.name;
  }
  // 15 lacks the bit worth 16, which is the one for the String editor, while the Strings editor
  // stays enabled.
  VUXWriteEditorSwitches(15);
  EXPECT_FALSE(VUXEnabledGlobalEditors().Contains(TVUXGlobalEditor::geString));
  EXPECT_TRUE(VUXEnabledGlobalEditors().Contains(TVUXGlobalEditor::geStrings));
  EXPECT_TRUE(WEXOLAN_VERSIONNAME().starts_with("Wexolan 6.0 ("));
}

TEST_F(ServicesTest, AboutBoxSwitchesUseTheBoxsOwnCheckGlyphs) {
  constexpr TColor kCheckMark = RgbColor(0x1F, 0x3F, 0x8F);  // of the artwork, in no system glyph
  int marks = 0;
  const test::TModalAnswer answer([&](HWND window) {
    auto* about = dynamic_cast<TWexolanAbout*>(FindControl(window));
    ASSERT_NE(about, nullptr);
    // The switches are on this page, so it must be in front before the screen is captured.
    about->Get<TPageControl>("Pages").SetActivePage(&about->Get<TTabSheet>("Settings"));
    // Lets the page paint; the capture takes what is on the screen at that moment.
    test::Pump();
    const TBitmap shown = test::CaptureScreen(about->EditorSwitches());
    marks = test::CountPixels(shown, kCheckMark);
    // Posted and not sent, so the callback can finish before the box handles the close.
    PostMessageA(window, WM_CLOSE, 0, 0);
  });
  VUXCPShowAboutDlg(nullptr, "");
  // Asks for more than ten pixels of the mark's colour per box on average, which leaves room for
  // differences in drawing.
  EXPECT_GT(marks, 5 * 10);  // five ticked boxes
}

TEST_F(ServicesTest, CaptionPickerLimitsTheTextOnlyWhenAskedTo) {
  const struct {
    int max_length;
    std::string typed;
    std::string result;
  } rows[] = {{-1, std::string(300, 'x'), std::string(300, 'x')}, {10, "0123456789ab", "0123456789"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "at most " << row.max_length);
    const auto answer = test::AnswerDialog<TVUXStrEditorDlg>([&](TVUXStrEditorDlg& dialog) {
      EXPECT_EQ(dialog.Caption(), "String-Editor");
      // The text is "old", three characters. Since it is selected, typing replaces it instead of
      // adding to it.
      EXPECT_EQ(dialog.Memo().SelLength(), 3);  // all of the text, selected
      EXPECT_FALSE(dialog.LongHint().Visible());
      test::TypeText(row.typed);
    });
    EXPECT_EQ(VUXCPPickCaption("old", row.max_length), row.result);
  }
  const auto cancel = test::AnswerDialog<TVUXStrEditorDlg>([](TVUXStrEditorDlg&) { test::TypeText("new"); }, "Cancel");
  // After Cancel the caller gets back the text it passed in, not the "new" that was typed.
  EXPECT_EQ(VUXCPGetCaption("old"), "old");
}

TEST_F(ServicesTest, GraphicListGetsAnItemForEachChosenFileAndReportsOneThatFailsToLoad) {
  const test::TTempFolder folder;
  TBitmap picture(8, 6, TPixelFormat::pf24bit);
  picture.SaveToFile(folder.Path("good.bmp"));
  folder.Write("bad.bmp", "no picture");
  TVUXGraphicList list;
  const test::TModalAnswer choose([&](HWND dialog) {
    // The dialog is confirmed twice: the first OK, with a folder as the name, only moves there,
    // and the second takes both quoted names relative to that folder.
    SetDlgItemTextA(dialog, cmb13, folder.Path().c_str());  // opens the folder
    SendMessageA(dialog, WM_COMMAND, IDOK, 0);
    SetDlgItemTextA(dialog, cmb13, "\"good.bmp\" \"bad.bmp\"");
    SendMessageA(dialog, WM_COMMAND, IDOK, 0);
  });
  // Answers the message about the bad file, which comes while the list is being filled. Without it
  // the test would wait for a user.
  const test::TModalAnswer report("OK");
  ASSERT_TRUE(VUXCPGetGraphicList(list));
  ASSERT_EQ(list.Graphics().Count(), 2);
  std::vector<int> widths;
  for (int index = 0; index < list.Graphics().Count(); ++index) {
    widths.push_back(list.Graphics().Items(index).Picture().Width());
  }
  // Sorted so that the result does not depend on the order in which the dialog returns the names.
  // The good picture is 8 wide, the item without a picture 0.
  std::ranges::sort(widths);
  EXPECT_EQ(widths, (std::vector<int>{0, 8}));  // the item of the bad file stays, empty
}

TEST_F(ServicesTest, ListFiltersAndFoldersByKind) {
  using enum TVUXListItemClassType;
  EXPECT_EQ(VUXCPGetFilter(icImageList), "ImageList-Files (*.iml)|*.iml");
  EXPECT_EQ(VUXCPGetFilter(icRTF), "RTFList-Files (*.rtl)|*.rtl");
  // The invalid kind gives an empty filter, not an error.
  EXPECT_EQ(VUXCPGetFilter(icInvalid), "");
  EXPECT_EQ(VUXRestoreListPath(icWave), "");
  VUXSaveListPath(icWave, "C:\\Sounds");
  // A second kind is saved before the first is read back, to show that each kind has a folder of
  // its own.
  VUXSaveListPath(icBitmap, "C:\\Pictures");
  EXPECT_EQ(VUXRestoreListPath(icWave), "C:\\Sounds");
  EXPECT_EQ(Stored("TVUXBitmapList", "Path"), "C:\\Pictures");
  // A kind for which nothing was saved still gives an empty path after others have been stored.
  EXPECT_EQ(VUXRestoreListPath(icStringList), "");
}

}  // namespace
}  // namespace vux
