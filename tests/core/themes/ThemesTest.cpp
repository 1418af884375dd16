/*
 * Checks how the application's theme switches reach controls, the system's per-process theme
 * settings and the theme library. Spies hooked into a form and two nested panels write the
 * messages they see into one shared log, so a single string shows both who was told and in which
 * order. Tests that need an active style call UseThemedLook first, and the fixture then undoes the
 * process-wide settings at the end.
 */
#include <gtest/gtest.h>
#include <tests/support/FormTest.h>
#include <tests/support/Look.h>
#include <vsstyle.h>
#include <vux/core/application/VUXApplication.h>
#include <vux/core/base/VUXMessages.h>
#include <vux/core/themes/VUXTheme.h>
#include <vux/core/themes/VUXXPThemeManager.h>
#include <vux/platform/stock/Panel.h>
#include <vux/platform/windowing/MessageHook.h>

namespace vux {
namespace {

/// Notes which of the two theme messages a control gets.
class TThemeSpy : public TObject {
 public:
  TThemeSpy(TControl& control, std::string name, std::string& log) : name_(std::move(name)), log_(log) {
    hook_.Attach(control);
  }

 private:
  // Logs before passing the message on, so the log shows the order of arrival and the control
  // still handles the message.
  void Note(TMessage& message) {
    if (message.Msg == CM_VUXTHEMECHANGED) log_ += "CM:" + name_ + ' ';
    if (message.Msg == WM_THEMECHANGED) log_ += "WM:" + name_ + ' ';
    hook_.CallNext(message);
  }

  std::string name_;
  std::string& log_;
  TMessageHook hook_{{this, &TThemeSpy::Note}};
};

class Themes : public test::TFormTest {
 protected:
  // These properties belong to the whole process, so a test that cleared them would otherwise
  // affect the ones after it.
  ~Themes() override { uxtheme::SetThemeAppProperties(STAP_ALLOW_NONCLIENT | STAP_ALLOW_CONTROLS); }

  void UseThemedLook() {
    test::SetLook(test::TLook::kThemed);
    // Lets the messages caused by the new look arrive before the log is emptied, or they would
    // count as the test's own.
    test::Pump();
    log.clear();
  }

  static bool StylesApply() { return GetThemeAppProperties() == (STAP_ALLOW_NONCLIENT | STAP_ALLOW_CONTROLS); }

  TVUXApplication& application = VUXApplication();
  std::string log;
  TPanel& outer = Add<TPanel>(Bounds(0, 0, 90, 90));
  // Declared after log and outer, which the initializers use.
  TThemeSpy spies[3] = {
      {*form, "form", log}, {outer, "outer", log}, {Add<TPanel>(Bounds(0, 0, 9, 9), &outer), "inner", log}};
};

TEST_F(Themes, CannotBeSwitchedOnWithoutAnActiveStyle) {
  EXPECT_FALSE(application.GetUseXPThemes());
  application.InitXPSupport();
  log.clear();
  application.SetXPThemeSupport(true);
  EXPECT_FALSE(application.UseXPThemes());
  EXPECT_EQ(log, "");
}

TEST_F(Themes, ASwitchReachesTheVisibleFormsAndTheSystem) {
  UseThemedLook();
  EXPECT_TRUE(application.GetUseXPThemes());
  application.SetXPThemeSupport(false);
  // CM stops at the outer panel, while WM also reaches the inner one and finally the form.
  EXPECT_EQ(log, "CM:outer WM:outer WM:inner WM:form ");
  EXPECT_FALSE(StylesApply());

  log.clear();
  application.SetXPVUXOnly(true);
  EXPECT_EQ(log, "CM:outer WM:outer WM:inner ");
  EXPECT_TRUE(StylesApply());

  form->Hide();
  log.clear();
  application.SetXPThemeSupport(true);
  EXPECT_EQ(log, "");
}

TEST_F(Themes, AManagerOnAFormAppliesTheSettingAnew) {
  UseThemedLook();
  Add<TVUXXPThemeManager>().Init();
  // Clears the settings behind the application's back; the theme message to the form must then
  // bring them back.
  uxtheme::SetThemeAppProperties(0);
  SendMessageA(form->Handle(), WM_THEMECHANGED, 0, 0);
  EXPECT_TRUE(StylesApply());
  EXPECT_TRUE(application.UseXPThemes());
}

TEST_F(Themes, WithoutTheLibraryEverythingIsClassic) {
  UseThemedLook();
  const TRect bounds(0, 0, 80, 30);
  EXPECT_NE(TVUXTheme(nullptr, L"BUTTON").ContentRect(nullptr, BP_PUSHBUTTON, PBS_NORMAL, bounds), bounds);

  FinalizeXPStyles();
  EXPECT_FALSE(XPThemesAvailable);
  EXPECT_FALSE(application.GetUseXPThemes());
  EXPECT_EQ(TVUXTheme(nullptr, L"BUTTON").ContentRect(nullptr, BP_PUSHBUTTON, PBS_NORMAL, bounds), bounds);
  // The library state is global, so it is loaded again for later tests. The checks above don't end
  // the test on failure, so this line is still reached.
  InitializeXPStyles();
}

}  // namespace
}  // namespace vux
