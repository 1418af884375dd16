// The main function of every test program.

#include <gtest/gtest.h>
#include <tests/support/Faults.h>
#include <tests/support/Library.h>
#include <tests/support/Look.h>
#include <tests/support/Modal.h>
#include <tests/support/Timers.h>
#include <vux/platform/windowing/Form.h>

namespace vux::test {
namespace {

bool IsModalForm(HWND window) {
  const auto* form = dynamic_cast<const TCustomForm*>(FindControl(window));
  return form != nullptr && form->IsModal();
}

/// Gives every test the same start, and looks for what it has damaged.
class TTestGuard : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    RestartWatchdog();
    SetLook(TLook::kClassic);
    StartLibrary();
  }

  void OnTestEnd(const testing::TestInfo&) override {
    StopLibrary();
    EXPECT_TRUE(HeapsAreSound()) << "the heap is damaged";
    const std::string fault = TakeFault();
    EXPECT_TRUE(fault.empty()) << "the process faulted: " << fault;
  }
};

}  // namespace
}  // namespace vux::test

int main(int argc, char** argv) {
  using namespace vux::test;
  ReportCrashes();
  RestartWatchdog();
  // In this order, the timer that looks for modal windows is not among those that tests count and stop.
  WatchModalWindows(IsModalForm);
  WatchTimers();

  GTEST_FLAG_SET(brief, true);
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<TTestGuard>().release());
  const int failed = RUN_ALL_TESTS();
  // A fault between tests belongs to none of them.
  return TakeFault().empty() ? failed : 1;
}
