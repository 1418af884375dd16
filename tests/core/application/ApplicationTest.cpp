/*
 * Exercises the application-wide object returned by VUXApplication(), together with the platform's
 * Application(), and the check that limits a component class to one instance per owner. Both
 * application objects are shared state, so the tests set titles, handlers and bitmaps on them
 * directly and read the effect back. Calls that would leave the process, such as ending the
 * Windows session or showing an error box, go through a replaced function or a prepared answer.
 */
#include <gtest/gtest.h>
#include <tests/support/Look.h>
#include <tests/support/Modal.h>
#include <vux/core/application/VUXApplication.h>
#include <vux/core/application/VUXOneInstance.h>
#include <vux/core/timers/VUXTimerPool.h>
#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/DataModule.h>
#include <vux/platform/windowing/Form.h>

namespace vux {
namespace {

TEST(Application, TheBrushBitmapIsOneCheckerThatChangesColour) {
  EXPECT_EQ(VUXApplication().GetBrushBitmap(clNone).Width(), 8);

  const TBitmap& pattern = VUXApplication().GetBitmap();
  const TBitmap& brush = VUXApplication().GetBrushBitmap(clRed);
  // Asking again for the same colour returns the same object. Squares with an odd x + y take the
  // colour, so (1, 0) is red and (0, 0) white; the plain pattern stays black and white even after
  // a red brush was requested.
  EXPECT_EQ(&VUXApplication().GetBrushBitmap(clRed), &brush);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      EXPECT_EQ(brush.Canvas().Pixel(x, y), (x + y) % 2 != 0 ? clRed : clWhite);
      EXPECT_EQ(pattern.Canvas().Pixel(x, y), (x + y) % 2 != 0 ? clBlack : clWhite);
    }
  }
}

TEST(Application, TheBrushBitmapOfASystemColourFollowsItsValue) {
  // The brush is requested once before the system colour changes, so a bitmap remembered under
  // clBtnShadow alone would still show the old shade at (1, 0).
  VUXApplication().GetBrushBitmap(clBtnShadow);
  const test::TSystemColorChange shadow(COLOR_BTNSHADOW, RGB(10, 20, 30));
  EXPECT_EQ(VUXApplication().GetBrushBitmap(clBtnShadow).Canvas().Pixel(1, 0), RgbColor(10, 20, 30));
}

TEST(Application, KnowsTheSizesOfCheckMarks) {
  EXPECT_NEAR(VUXApplication().CheckSize().cx, 13, 1);
  EXPECT_NEAR(VUXApplication().CheckSize().cy, 13, 1);
  EXPECT_EQ(VUXApplication().GetCheckCustomWidth(), 0);
  VUXApplication().SetCheckBitmap(TBitmap(64, 12));
  // The custom width is a part of the bitmap's width, 10 out of 64, whereas the height is the full
  // 12.
  EXPECT_EQ(VUXApplication().GetCheckCustomWidth(), 10);
  EXPECT_EQ(VUXApplication().GetCheckCustomHeight(), 12);
}

TEST(Application, TheRegistryPathLeavesOutBlankParts) {
  Application().SetTitle("Demo");
  VUXApplication().SetCompany("Acme");
  EXPECT_EQ(VUXApplication().GetDefaultRegPath(), "Software\\Acme\\Demo\\");

  // A blank title falls back to the program's name, a blank company drops out together with its
  // backslash, and a version is added as the last part.
  Application().SetTitle(" ");
  VUXApplication().SetCompany(" ");
  VUXApplication().SetVersion("2");
  EXPECT_EQ(VUXApplication().GetDefaultRegPath(), "Software\\" + Application().ExeName() + "\\2\\");
}

TEST(Application, ASecondInstanceSeesTheFirst) {
  // This call comes first so that the shared object exists before the second one is created; the
  // second then reports a predecessor.
  EXPECT_FALSE(VUXApplication().PrevInstance());
  EXPECT_TRUE(CreateOwned<TVUXApplication>()->PrevInstance());
}

TEST(Application, TheEditModeReportsChangesOnly) {
  int changes = 0;
  VUXApplication().OnEditModeChange = [&](TObject*) { ++changes; };
  VUXApplication().SetEditMode({TVUXEditMode::emInsert});
  VUXApplication().SetEditMode({});
  // One call for two assignments means that emInsert was already the mode, so only the switch to
  // the empty set counts.
  EXPECT_EQ(changes, 1);
}

TEST(Application, TheStopwatchAnswersOnce) {
  VUXApplication().STWStart();
  // The pause is long enough to show up even on a coarse millisecond clock. Stopping also resets
  // the watch, so a second stop gives 0.
  Sleep(60);
  EXPECT_GT(VUXApplication().STWStop(), 0U);
  EXPECT_EQ(VUXApplication().STWStop(), 0U);
}

TEST(Application, AnErrorIsShownUnlessTheHandlerCancels) {
  Application().OnException = {&VUXApplication(), &TVUXApplication::HandleException};
  VUXApplication().OnException = [](TObject*, const Exception& error, bool& cancel) {
    cancel = error.Message() == "quiet";
  };
  // The prepared answer keeps the message box from waiting for a user and records its text.
  const test::TModalAnswer answer(IDOK);
  Application().OnException(nullptr, Exception("quiet"));
  Application().OnException(nullptr, Exception("loud"));
  EXPECT_NE(answer.Text().find("loud"), std::string::npos);
}

UINT exit_flags;
// Stands in for the Windows call, so that no session really ends. It records the flags and agrees
// only if they equal EWX_LOGOFF, which is 0.
BOOL WINAPI AgreeToLogOffOnly(UINT asked, DWORD) { return (exit_flags = asked) == EWX_LOGOFF; }

TEST(Application, QuitWindowsTerminatesOnlyIfWindowsAgrees) {
  VUXApplication().ExitWindowsProc = AgreeToLogOffOnly;
  EXPECT_FALSE(VUXApplication().QuitWindows(TVUXExitCode::ecQuit));
  // 5 is EWX_SHUTDOWN (1) with EWX_FORCE (4); the 6 below is EWX_REBOOT (2) with EWX_FORCE.
  EXPECT_EQ(exit_flags, 5U);
  EXPECT_FALSE(VUXApplication().QuitWindows(TVUXExitCode::ecReboot));
  EXPECT_EQ(exit_flags, 6U);
  EXPECT_FALSE(Application().Terminated());
  EXPECT_TRUE(VUXApplication().QuitWindows(TVUXExitCode::ecRestart));
  EXPECT_TRUE(Application().Terminated());
}

TEST(OneInstance, NeedsAFormWithoutASecondOfTheClass) {
  const TClassInfo* type = &TVUXCustomComponent::StaticClass();
  const TOwned<TDataModule> module = CreateOwned<TDataModule>();
  // True means that the component must be refused. A missing owner is refused even with the last
  // argument true; that argument only admits owners that are not forms, such as a data module.
  EXPECT_TRUE(VUXCheckForSameClass(nullptr, type, true));
  EXPECT_TRUE(VUXCheckForSameClass(module.Get(), type, false));
  EXPECT_FALSE(VUXCheckForSameClass(module.Get(), type, true));

  const TOwned<TForm> form = CreateOwned<TForm>();
  Create<TVUXTimerPool>(form.Get());
  EXPECT_FALSE(VUXCheckForSameClass(form.Get(), type, false));
  Create<TVUXTimerPool>(form.Get());
  // The timer pools count although the class asked for is their ancestor: one on the form is
  // accepted, the second makes the check fail. Without a class there is nothing to compare, and
  // the answer is false.
  EXPECT_TRUE(VUXCheckForSameClass(form.Get(), type, false));
  EXPECT_FALSE(VUXCheckForSameClass(form.Get(), nullptr, false));

  EXPECT_STREQ(VUXEOneInstError("TTray", kOnePerProject).what(), "TTray:\rAlready one TTray control in this project!");
}

}  // namespace
}  // namespace vux
