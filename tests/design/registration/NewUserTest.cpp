#include <designer/FormFile.h>
#include <designer/MainWindow.h>
#include <designer/ObjectInspector.h>
#include <designer/PaletteBar.h>
#include <designer/PropertyGrid.h>
#include <designer/TabStrip.h>
#include <gtest/gtest.h>
#include <tests/support/Input.h>
#include <tests/support/Modal.h>
#include <tests/support/Pump.h>
#include <tests/support/TempFolder.h>
#include <vux/controls/panels/VUXSimplePanel.h>
#include <vux/core/appearance/VUXBevel.h>
#include <vux/design/registration/VUXPackage.h>
#include <vux/design/registration/VUXPages.h>
#include <vux/editlist/combos/VUXComboBox.h>
#include <vux/platform/ide/ComponentPalette.h>
#include <vux/platform/ide/IdeStartup.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/WinControl.h>

#include <algorithm>

namespace vux {
namespace {

using namespace test;

TPoint CenterOf(const TRect& rect) { return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}; }

/// A first session in the designer, with the mouse and the keys: a panel from the library's page, renamed in the
/// inspector and its bevel restyled in the bevel editor, and the saved form run by a program.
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
    Click(Grid(), CenterOf(Grid().NameRect(Grid().IndexOf(path))));
  }

  /// Opens the library's page of the palette and picks a class from it.
  void Pick(std::string_view page_name, const TClassInfo& type) {
    const auto& pages = PalettePages();
    const auto page = std::ranges::find(pages, page_name, &TPalettePage::name);
    ASSERT_NE(page, pages.end());
    designer::TTabStrip& tabs = window_->Palette().Tabs();
    Click(tabs, CenterOf(tabs.TabRect(static_cast<int>(page - pages.begin()))));
    const auto entry = std::ranges::find(page->entries, &type, [](const TPaletteEntry& e) { return &e.type.Info(); });
    ASSERT_NE(entry, page->entries.end());
    Click(window_->Palette(), CenterOf(window_->Palette().CellRect(static_cast<int>(entry - page->entries.begin()))));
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
    Click(Grid(), CenterOf(Grid().DialogButtonRect()));
  }
  EXPECT_NE(panel.Bevel().StyleOuter(), before);
  EXPECT_TRUE(window_->FormDesigner().IsModified());

  const std::string file_name = folder_.Path("Banner.form");
  window_->FormDesigner().Save(file_name);
  const std::string designed_style(EnumName(panel.Bevel().StyleOuter()));

  const auto running = CreateOwned<TForm>();
  designer::ReadFormFile(file_name, *running);
  running->Show();
  Pump();
  const auto& shown = running->Get<TVUXSimplePanel>("Banner");
  EXPECT_EQ(EnumName(shown.Bevel().StyleOuter()), designed_style);
  EXPECT_TRUE(shown.Showing());
}

}  // namespace
}  // namespace vux
