#include <vux/platform/runtime/Win32.h>

#include <commdlg.h>
#include <designer/FormFile.h>
#include <designer/MainWindow.h>
#include <designer/ObjectInspector.h>
#include <designer/PaletteBar.h>
#include <designer/PropertyGrid.h>
#include <designer/TabStrip.h>
#include <dlgs.h>
#include <gtest/gtest.h>
#include <tests/support/Input.h>
#include <tests/support/Modal.h>
#include <tests/support/Pump.h>
#include <tests/support/TempFolder.h>
#include <vux/controls/choices/VUXRadioGroup.h>
#include <vux/controls/labels/VUXLabel.h>
#include <vux/controls/panels/VUXSimplePanel.h>
#include <vux/core/appearance/VUXBevel.h>
#include <vux/design/registration/VUXPackage.h>
#include <vux/design/registration/VUXPages.h>
#include <vux/design/services/WexolanAbout.h>
#include <vux/editlist/combos/VUXComboBox.h>
#include <vux/platform/ide/ComponentPalette.h>
#include <vux/platform/ide/IdeStartup.h>
#include <vux/platform/stock/Label.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/Messages.h>
#include <vux/platform/windowing/WinControl.h>

#include <algorithm>

namespace vux {
namespace {

using namespace test;

/// A first session in the designer, with the mouse and the keys: a panel and a label from the library's page, the panel
/// renamed in the inspector and its bevel restyled in the bevel editor, the label's caption given in its component
/// editor, the form saved under a name asked for, and the saved form run by a program.
class NewUserTest : public testing::Test {
 protected:
  void SetUp() override {
    window_->Show();
    window_->NewForm();
    Pump();
  }

  designer::TPropertyGrid& Grid() { return window_->Inspector().Grid(); }

  void ClickRow(std::string_view path) {
    ASSERT_GE(Grid().IndexOf(path), 0) << path;
    Grid().SelectRow(Grid().IndexOf(path));
    Grid().SelectRow(-1);
    Click(Grid(), Grid().NameRect(Grid().IndexOf(path)).CenterPoint());
  }

  /// Opens the library's page of the palette and picks a class from it.
  void Pick(std::string_view page_name, const TClassInfo& type) {
    const auto& pages = PalettePages();
    const auto page = std::ranges::find(pages, page_name, &TPalettePage::name);
    ASSERT_NE(page, pages.end());
    designer::TTabStrip& tabs = window_->Palette().Tabs();
    Click(tabs, tabs.TabRect(static_cast<int>(page - pages.begin())).CenterPoint());
    const auto entry = std::ranges::find(page->entries, &type, [](const TPaletteEntry& e) { return &e.type.Info(); });
    ASSERT_NE(entry, page->entries.end());
    Click(window_->Palette(),
          window_->Palette().CellRect(static_cast<int>(entry - page->entries.begin())).CenterPoint());
  }

  const TStartup startup_{IdeInitializations(), PackageInitializations()};
  TTempFolder folder_;
  TOwned<designer::TMainWindow> window_{Application().CreateForm<designer::TMainWindow>()};
};

TEST_F(NewUserTest, BuildsAFormRestylesItInTheEditorsSavesItAndRunsIt) {
  Pick(CTRL_STANDARD, TVUXSimplePanel::StaticClass());
  TForm& form = window_->FormDesigner().Form();
  Click(form, TPoint(40, 40));
  auto& panel = form.Get<TVUXSimplePanel>("VUXSimplePanel1");
  Pick(CTRL_STANDARD, TVUXLabel::StaticClass());
  Click(form, TPoint(40, 160));
  auto& label = form.Get<TVUXLabel>("VUXLabel1");

  // The inspector: a new name, and the panel's bevel in its editor.
  Click(form, panel.BoundsRect().CenterPoint());
  ClickRow("Name");
  PressKey('A', {TShiftKey::ssCtrl});
  TypeText("Banner");
  PressKey(VK_RETURN);
  EXPECT_EQ(panel.Name(), "Banner");

  const TVUXBevelStyle before = panel.Bevel().StyleOuter();
  ClickRow("Bevel");
  {
    const TModalAnswer restyle([](HWND window) {
      auto* dialog = dynamic_cast<TForm*>(FindControl(window));
      ASSERT_NE(dialog, nullptr);
      auto& outer = dialog->Get<TVUXComboBox>("StyleOuter");
      outer.SetFocus();
      PressKey(VK_DOWN);
      Click(dialog->Get<TControl>("OK"));
    });
    Click(Grid(), Grid().DialogButtonRect().CenterPoint());
  }
  EXPECT_NE(panel.Bevel().StyleOuter(), before);

  // The label's component editor: a double click opens its first verb, the caption.
  {
    const TModalAnswer caption([](HWND window) {
      ASSERT_NE(dynamic_cast<TForm*>(FindControl(window)), nullptr);
      TypeText("welcome");
      PressKey(VK_TAB);
      PressKey(VK_RETURN);
    });
    DoubleClick(form, label.BoundsRect().CenterPoint());
  }
  EXPECT_EQ(label.Caption(), "welcome");
  EXPECT_TRUE(window_->FormDesigner().IsModified());

  // Ctrl+S asks for a file name the first time.
  const std::string file_name = folder_.Path("Banner.form");
  {
    const TModalAnswer save([file_name](HWND dialog) {
      SendMessageA(dialog, CDM_SETCONTROLTEXT, cmb13, ToLParam(file_name.c_str()));
      SendMessageA(dialog, CDM_SETCONTROLTEXT, edt1, ToLParam(file_name.c_str()));
      PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    });
    PressKey('S', {TShiftKey::ssCtrl});
  }
  EXPECT_EQ(window_->FormDesigner().FileName(), file_name);
  EXPECT_FALSE(window_->FormDesigner().IsModified());
  const std::string designed_style(EnumName(panel.Bevel().StyleOuter()));

  const auto running = CreateOwned<TForm>();
  designer::ReadFormFile(file_name, *running);
  running->Show();
  Pump();
  const auto& shown = running->Get<TVUXSimplePanel>("Banner");
  EXPECT_EQ(EnumName(shown.Bevel().StyleOuter()), designed_style);
  EXPECT_TRUE(shown.Showing());
  EXPECT_EQ(running->Get<TVUXLabel>("VUXLabel1").Caption(), "welcome");
}

/// The strings editor opens in the middle of the screen, ready for typing. It has no border icons; Escape in its text
/// cancels it.
TEST_F(NewUserTest, TheStringsEditorOpensInTheMiddleOfTheScreenForTypingAndEscapeCancelsIt) {
  Pick(CTRL_STANDARD, TVUXRadioGroup::StaticClass());
  TForm& form = window_->FormDesigner().Form();
  Click(form, TPoint(40, 40));
  auto& group = form.Get<TVUXRadioGroup>("VUXRadioGroup1");
  ClickRow("Items");
  TRect bounds;
  LONG style = 0;
  std::string typed;
  const TModalAnswer escape([&](HWND window) {
    GetWindowRect(window, &bounds);
    style = GetWindowLongA(window, GWL_STYLE);
    TypeText("one");
    typed = dynamic_cast<TForm&>(*FindControl(window)).Get<TWinControl>("StrList").Text();
    PressKey(VK_ESCAPE);
  });
  Click(Grid(), Grid().DialogButtonRect().CenterPoint());
  const TPoint offset =
      bounds.CenterPoint() - TPoint(GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2);
  EXPECT_LE(std::abs(offset.x) + std::abs(offset.y), 2) << bounds.left << ", " << bounds.top;
  EXPECT_EQ(style & WS_SYSMENU, 0);
  EXPECT_EQ(typed, "one");
  EXPECT_EQ(group.Items().Count(), 0);
}

/// The About value opens the about box on the library's description and the class of the component.
TEST_F(NewUserTest, TheAboutValueNamesTheComponentsClassInTheAboutBox) {
  Pick(CTRL_STANDARD, TVUXLabel::StaticClass());
  Click(window_->FormDesigner().Form(), TPoint(40, 40));
  ClickRow("About");
  std::string description;
  const TModalAnswer close([&](HWND window) {
    if (auto* about = dynamic_cast<TWexolanAbout*>(FindControl(window))) description = about->Description().Caption();
    PressKey(VK_ESCAPE);
  });
  Click(Grid(), Grid().DialogButtonRect().CenterPoint());
  EXPECT_EQ(description, "Component library\rComponent: TVUXLabel\r\r");
}

/// The value of an object, such as "(TStrings)", takes no typing: its dialog edits it.
TEST_F(NewUserTest, TheValueOfAnObjectTakesNoTyping) {
  Pick(CTRL_STANDARD, TVUXRadioGroup::StaticClass());
  TForm& form = window_->FormDesigner().Form();
  Click(form, TPoint(40, 40));
  ClickRow("Items");
  TypeText("two");
  PressKey(VK_RETURN);
  EXPECT_EQ(form.Get<TVUXRadioGroup>("VUXRadioGroup1").Items().Count(), 0);
}

/// In a window of its smallest width the palette puts its icons in rows, so that each can be reached.
TEST_F(NewUserTest, EveryIconOfThePaletteCanBeClickedInANarrowWindow) {
  window_->SetWidth(window_->Constraints().MinWidth());
  designer::TPaletteBar& palette = window_->Palette();
  const auto& pages = PalettePages();
  const auto widest = std::ranges::max_element(pages, {}, [](const TPalettePage& page) { return page.entries.size(); });
  const TClass& last = widest->entries.back().type;
  Pick(widest->name, last.Info());
  const TRect cell = palette.CellRect(static_cast<int>(widest->entries.size()) - 1);
  EXPECT_TRUE(palette.ClientRect().Contains(cell.BottomRight() - TPoint(1, 1))) << cell.left << ", " << cell.top;
  EXPECT_EQ(palette.Picked(), last);
}

}  // namespace
}  // namespace vux
