#include <tests/support/FormTest.h>
#include <tests/support/Modal.h>
#include <tests/support/Timers.h>
#include <vux/platform/runtime/DateTime.h>
#include <vux/system/process/VUXStarter.h>

namespace vux {
namespace {

class StarterTest : public testing::Test {
 protected:
  StarterTest() {
    starter->SetStartOption(TVUXStarterOptions::soSW_HIDE);
    starter->OnBeforeStart = [this](TObject*) { log += "before "; };
    starter->OnAfterStart = [this](TObject*) { log += "after "; };
    starter->OnFinished = [this](TObject*) { log += "finished "; };
    starter->OnError = [this](TObject* sender) { log += sender == nullptr ? "error " : "? "; };
  }

  TOwned<TVUXStarter> starter = CreateOwned<TVUXStarter>();
  std::string log;
};

TEST_F(StarterTest, ReportsTheEndEvenWithTheCodeForStillActive) {
  starter->SetCommand("cmd.exe");
  starter->SetParameters("/c exit 259");
  starter->SetWait(true);
  starter->Execute();
  EXPECT_TRUE(test::PumpUntil([this] { return log == "before after finished "; })) << log;
}

TEST_F(StarterTest, ReportsEveryRefusalOfTheShell) {
  test::TManualTimers timers;
  // Refused with a code that is not among the shell's own errors, so the system's code is kept.
  const test::TModalAnswer shell_complains(IDOK);
  starter->Execute();
  timers.Advance(1000);
  EXPECT_EQ(log, "before error after ");
  EXPECT_NE(starter->GetLastError(), 0);
}

TEST_F(StarterTest, WatchesAProcessUntilItIsTerminated) {
  test::TManualTimers timers;
  starter->SetCommand("notepad.exe");
  starter->SetStartOption(TVUXStarterOptions::soSW_SHOW);
  starter->Execute();
  timers.Advance(2000);
  EXPECT_EQ(log, "before after ");

  starter->TerminateProcess();
  EXPECT_TRUE(test::PumpUntil([&] {
    timers.Advance(500);
    return log == "before after finished ";
  }));
}

TEST_F(StarterTest, StartsByItselfOnceEvenIfNoTickHitsTheSecond) {
  constexpr double kSecond = 1.0 / 86400;
  test::TManualTimers timers;
  TDateTime now = 40000.5;
  const TClockOverride clock([&now] { return now; });
  const auto pass = [&](int seconds) {
    now += seconds * kSecond;
    timers.Advance(1000);
  };
  starter->SetCommand("C:\\no such program.exe");
  const test::TModalAnswer shell_complains(IDOK);
  starter->StartTime().SetDateTime(now - 5 * kSecond);
  starter->SetAutoStart(true);
  pass(1);
  EXPECT_EQ(log, "");

  starter->StartTime().SetDateTime(now + 2 * kSecond);
  pass(7);
  pass(1);
  EXPECT_EQ(log, "before error after ");
  EXPECT_EQ(starter->GetLastError(), ERROR_FILE_NOT_FOUND);
}

}  // namespace
}  // namespace vux
