/*
 * Tests components that act on the whole program: one that copies settings and handlers to the
 * application, one that allows a single instance, and a stop watch that writes to a control. The
 * single-instance check starts this same test program again as a second process and judges it by
 * its exit code.
 */
#include <tests/support/FormTest.h>
#include <vux/core/application/VUXOneInstance.h>
#include <vux/platform/runtime/Files.h>
#include <vux/platform/stock/Label.h>
#include <vux/platform/windowing/Screen.h>
#include <vux/system/application/VUXApplicationCtrl.h>
#include <vux/system/application/VUXOneInstance.h>
#include <vux/system/application/VUXStopWatch.h>

namespace vux {
namespace {

using ApplicationComponents = test::TFormTest;

TEST_F(ApplicationComponents, TheControlCopiesItsSettingsAndTakesItsHandlersBack) {
  // Set before the control exists. The control has no help file of its own, so Loaded must leave
  // this one alone.
  Application().SetHelpFile("C:\\Help\\Own.hlp");
  auto& control = Add<TVUXApplicationCtrl>();
  control.SetTitle("Ledger");
  control.SetLogName("Trace");
  control.SetHintPause(70);
  control.OnHint = control.OnRestore = control.OnActiveFormChange = [](TObject*) {};

  // The settings and handlers reach the application here, not in the setters above.
  control.Loaded();
  EXPECT_EQ(Application().Title(), "Ledger");
  EXPECT_EQ(Application().HintPause(), 70);
  EXPECT_EQ(Application().HelpFile(), "C:\\Help\\Own.hlp");
  EXPECT_TRUE(VUXApplication().LogName().ends_with("Trace.LOG"));
  EXPECT_EQ(Application().OnHint, control.OnHint);
  EXPECT_FALSE(Application().OnException);

  // Replaces one handler after the control gave its own. Free must clear only handlers that are
  // still the control's, so this one stays.
  Application().OnRestore = [](TObject*) {};
  control.Free();
  EXPECT_FALSE(Application().OnHint || Screen().OnActiveFormChange || VUXApplication().OnEditModeChange);
  EXPECT_TRUE(Application().OnRestore);
}

TEST_F(ApplicationComponents, SecondOnesAreRefused) {
  Add<TVUXOneInstance>().Loaded();
  EXPECT_FALSE(Application().Terminated());
  EXPECT_THROW(CreateOwned<TVUXOneInstance>(), VUXEOneInstError);

  // In design mode a second application control on the form is refused as well.
  form->SetDesigning(true);
  Add<TVUXApplicationCtrl>();
  EXPECT_THROW(Add<TVUXApplicationCtrl>(), VUXEOneInstError);
}

// The next test runs this one in a second process.
TEST(OneInstance, DISABLED_AsTheSecondInstance) {
  const auto guard = CreateOwned<TVUXOneInstance>();
  bool was_asked = false;
  guard->SetMode(TVUXOneInstanceMode::oiCustom);
  guard->OnCustom = [&](TObject*) { was_asked = true; };
  // In custom mode Loaded has to call OnCustom and also leave the application terminated.
  guard->Loaded();
  EXPECT_TRUE(was_asked && Application().Terminated());
}

TEST(OneInstance, EndsASecondProcess) {
  // The quotes keep a program path with spaces in one piece. The string is not const because
  // CreateProcess wants a command line it may write to.
  std::string command =
      '"' + ProgramFileName() + "\" --gtest_also_run_disabled_tests --gtest_filter=*AsTheSecondInstance";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  ASSERT_TRUE(
      CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started));
  const TKernelHandle process(started.hProcess);
  const TKernelHandle thread(started.hThread);

  while (WaitForSingleObject(process.Get(), 20) == WAIT_TIMEOUT) test::Pump();
  // Starts at 1, so the test also fails if the exit code cannot be fetched. A run whose tests pass
  // ends with 0.
  DWORD exit_code = 1;
  GetExitCodeProcess(process.Get(), &exit_code);
  EXPECT_EQ(exit_code, 0u);
}

TEST_F(ApplicationComponents, TheStopWatchGivesLapTimesOnItsControl) {
  auto& label = Add<TLabel>();
  auto& watch = Add<TVUXStopWatch>();
  watch.SetControl(&label);
  watch.SetSuffix(" s");
  EXPECT_EQ(watch.Stop(), 0);

  watch.Start();
  EXPECT_EQ(label.Caption(), "Time: ");
  EXPECT_FALSE(label.Enabled());
  const double first_lap = watch.Stop();
  Sleep(20);
  // Stop does not end the measuring: a second call gives a longer time from the same start. The
  // margin is 10 ms for a sleep of 20, as Sleep is not exact.
  EXPECT_GT(watch.Stop(), first_lap + 0.01);
  EXPECT_EQ(label.Caption(), "Time: " + watch.GetTimeString() + " s");
  EXPECT_TRUE(label.Enabled());

  // The watch must forget the freed label, or this Start would write to a control that is gone.
  label.Free();
  watch.Start();
}

}  // namespace
}  // namespace vux
