#include <designer/FormDesigner.h>
#include <gtest/gtest.h>
#include <tests/support/Faults.h>
#include <tests/support/Modal.h>
#include <tests/support/Pump.h>
#include <tests/support/TempFolder.h>
#include <vux/design/components/VUXHideNonVCfrm.h>
#include <vux/design/registration/VUXPackage.h>
#include <vux/design/registration/VUXPages.h>
#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/ide/ComponentPalette.h>
#include <vux/platform/ide/EditorRegistry.h>
#include <vux/platform/ide/IdeStartup.h>
#include <vux/platform/runtime/FormStreams.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/Form.h>
#include <vux/platform/windowing/Screen.h>
#include <vux/platform/windowing/WinControl.h>

#include <set>

namespace vux {
namespace {

/// A dialog of the library opens in the middle of the screen or of its work area, and has a close box but for the
/// strings editor, which has no border icons.
void ExpectCentredAndClosable(HWND window) {
  TRect bounds;
  GetWindowRect(window, &bounds);
  const auto is_centred_in = [&](const TRect& area) {
    const TPoint offset = bounds.CenterPoint() - area.CenterPoint();
    return std::abs(offset.x) + std::abs(offset.y) <= 2;
  };
  const std::string name(FindControl(window)->ClassName());
  EXPECT_TRUE(is_centred_in(Screen().DesktopRect()) || is_centred_in(Screen().WorkAreaRect()))
      << name << " at " << bounds.left << ", " << bounds.top;
  if (name != "TVUXFrmStringEditor") EXPECT_NE(GetWindowLongA(window, GWL_STYLE) & WS_SYSMENU, 0) << name;
}

/// Cancels whatever modal window comes up, the dialogs of the library and those of the system alike.
void CancelWindow(HWND window) {
  if (auto* form = dynamic_cast<TCustomForm*>(FindControl(window))) {
    ExpectCentredAndClosable(window);
    return form->SetModalResult(mrCancel);
  }
  PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
}

/// Keeps one answer waiting, so that any action may or may not bring up a dialog.
class TStandingCancel {
 public:
  TStandingCancel() { Arm(); }
  ~TStandingCancel() {
    // The last answer must be used before it goes.
    Application().MessageBox("The sweep is over.", "Sweep", MB_OK);
  }

  /// After each action: an answer that has been used gives way to a new one.
  void Rearm() {
    if (is_used_) Arm();
  }

 private:
  void Arm() {
    is_used_ = false;
    answer_ = std::make_unique<test::TModalAnswer>([this](HWND window) {
      is_used_ = true;
      CancelWindow(window);
    });
  }

  std::unique_ptr<test::TModalAnswer> answer_;
  bool is_used_ = false;
};

/// Verbs that start something that is no dialog, that stays open beside the designer, or that adds components to the
/// form (their own tests cover them), as "verb [class]" where only one class's verb is meant.
const std::set<std::string, std::less<>> kVerbsLeftOut = {"&Test...",
                                                          "Editor [TVUXHideNonVC]",
                                                          "DateTime [TVUXStatusBar]",
                                                          "Caps [TVUXStatusBar]",
                                                          "Num [TVUXStatusBar]",
                                                          "Scroll [TVUXStatusBar]",
                                                          "System Info [TVUXStatusBar]",
                                                          "Normal Info [TVUXStatusBar]",
                                                          "&New Page"};

class DesignerSweepTest : public testing::TestWithParam<const char*> {
 protected:
  void ReadAll(const TPropertyEditors& editors, int depth = 0) {
    constexpr int kDepthLimit = 4;
    TBitmap cell(TSize{160, 16}, TPixelFormat::pf24bit);
    for (const auto& editor : editors) {
      SCOPED_TRACE(editor->GetName());
      editor->GetValue();
      editor->PropDrawName(cell.Canvas(), cell.Rect(), false);
      editor->PropDrawValue(cell.Canvas(), cell.Rect(), false);
      if (editor->GetAttributes().Contains(TPropertyAttribute::paValueList)) editor->GetValues();
      if (editor->GetAttributes().Contains(TPropertyAttribute::paSubProperties) && depth < kDepthLimit) {
        ReadAll(editor->GetProperties(), depth + 1);
      }
    }
  }

  void OpenAll(const TPropertyEditors& editors, TStandingCancel& cancel) {
    for (const auto& editor : editors) {
      if (!editor->GetAttributes().Contains(TPropertyAttribute::paDialog) || !editor->IsAlive()) continue;
      SCOPED_TRACE(editor->GetName());
      editor->Edit();
      test::Pump();
      cancel.Rearm();
    }
  }

  void RunVerbs(TComponent& component, designer::TFormDesigner& designer, TStandingCancel& cancel) {
    const int count = GetComponentEditor(component, designer)->GetVerbCount();
    for (int index = 0; index < count; ++index) {
      const auto editor = GetComponentEditor(component, designer);
      if (editor->GetVerbCount() <= index) break;
      const std::string verb = editor->GetVerb(index);
      if (kVerbsLeftOut.contains(verb) ||
          kVerbsLeftOut.contains(verb + " [" + std::string(component.ClassName()) + "]"))
        continue;
      SCOPED_TRACE(verb);
      editor->ExecuteVerb(index);
      test::Pump();
      cancel.Rearm();
      if (VUXHideNonVCfrm() != nullptr) VUXHideNonVCfrm()->Free();
    }
  }

  const TStartup startup_{IdeInitializations(), PackageInitializations()};
  test::TTempFolder folder_;
};

/// Every class of a palette page: placed, its properties read and drawn, its editors opened and cancelled without a
/// change, its verbs run and cancelled, and the form saved and opened again as it was.
TEST_P(DesignerSweepTest, PlacesEveryClassOfThePageAndOpensEachOfItsEditors) {
  TStandingCancel cancel;
  for (const TPalettePage& page : PalettePages()) {
    if (page.name != GetParam()) continue;
    for (const TPaletteEntry& entry : page.entries) {
      SCOPED_TRACE(entry.type.Name());
      test::RestartWatchdog();  // a page takes long; each class must end within the limit
      const std::string file_name = folder_.Path() + "\\" + std::string(entry.type.Name()) + ".form";
      std::string saved;
      {
        designer::TFormDesigner designer;
        designer.Show();
        TComponent& component = designer.Place(entry.type);
        const TWeakRef<TComponent> placed(&component);
        ReadAll(GetComponentProperties({&component}, designer));
        test::Pump();  // some components settle their properties when they are first shown
        designer.Save(file_name);
        const std::string placed_text = ComponentToText(designer.Form());
        OpenAll(GetComponentProperties({&component}, designer), cancel);
        ASSERT_TRUE(placed);
        // Cancel changes nothing.
        EXPECT_EQ(ComponentToText(designer.Form()), placed_text);
        EXPECT_FALSE(designer.IsModified());
        RunVerbs(component, designer, cancel);
        ASSERT_TRUE(placed);

        designer.Save(file_name);
        saved = ComponentToText(designer.Form());
      }  // some components allow one of them in a program
      const designer::TFormDesigner reopened(file_name);
      EXPECT_EQ(ComponentToText(reopened.Form()), saved);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Pages, DesignerSweepTest,
                         testing::Values(CTRL_STANDARD, CTRL_EDIT, CTRL_EXTENDED, CTRL_DIALOG, CTRL_SYSTEM,
                                         CTRL_MULTIMEDIA, CTRL_FORM, CTRL_CONTAINER, CTRL_SHELL, CTRL_LIST),
                         [](const testing::TestParamInfo<const char*>& info) {
                           std::string name = std::string(info.param).substr(4);
                           std::erase(name, ' ');
                           return name;
                         });

}  // namespace
}  // namespace vux
