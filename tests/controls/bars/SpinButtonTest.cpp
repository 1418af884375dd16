#include <tests/support/FormTest.h>
#include <tests/support/Look.h>
#include <tests/support/Timers.h>
#include <vux/controls/bars/VUXSpinButton.h>
#include <vux/core/application/VUXApplication.h>

namespace vux {
namespace {

using enum TVUXSingleSpinButton;

constexpr TPoint kUpper(4, 4);
constexpr TPoint kLower(15, 15);

class SpinButtonTest : public test::TFormTest {
 protected:
  SpinButtonTest() {
    spin.SetBtns({sbUp, sbDown});
    spin.OnTopClick = [this](TObject*) { clicks += 'u'; };
    spin.OnBottomClick = [this](TObject*) { clicks += 'd'; };
    spin.OnLeftClick = [this](TObject*) { clicks += 'l'; };
  }

  test::TManualTimers timers;
  TVUXSpinButton& spin = Add<TVUXSpinButton>(Bounds(30, 40, 20, 20));
  std::string clicks;
};

TEST_F(SpinButtonTest, OnlyThePressedPartClicks) {
  test::Click(spin, TPoint(14, 2));
  test::MouseDown();  // again, without a move
  test::MouseUp();
  test::Click(spin, TPoint(17, 6));
  EXPECT_EQ(clicks, "uud");

  test::SetLook(test::TLook::kThemed);
  test::Click(spin, TPoint(17, 9));
  test::Click(spin, TPoint(2, 10));
  EXPECT_EQ(clicks, "uudud");
}

TEST_F(SpinButtonTest, IsDeadWhenDisabledOrWithoutALayout) {
  spin.SetEnabled(false);
  test::Click(spin, kUpper);
  EXPECT_EQ(spin.PartState(sbDown), TVUXButtonPartState::bpsDisabled);
  spin.SetEnabled(true);
  spin.SetBtns({sbLeft, sbRight});
  test::Click(spin, kUpper);
  EXPECT_EQ(clicks, "");
}

TEST_F(SpinButtonTest, RepeatsWhileHeldOnThePart) {
  test::MoveMouse(spin, kLower);
  test::MouseDown();
  timers.Advance(250);
  EXPECT_EQ(clicks, "d");
  timers.Advance(250);
  EXPECT_EQ(clicks, "dddd");
  test::MoveMouse(spin, TPoint(60, 60));
  timers.Advance(500);
  test::MoveMouse(spin, kLower);
  timers.Advance(100);
  test::MouseUp();
  timers.Advance(500);
  EXPECT_EQ(clicks, "ddddd");
}

TEST_F(SpinButtonTest, StepsOnceWhenThePoolIsFull) {
  while (VUXApplication().AddTimer(60'000, {}) != 0) {
  }
  test::MoveMouse(spin, kUpper);
  test::MouseDown();
  timers.Advance(500);
  EXPECT_EQ(clicks, "u");
}

TEST_F(SpinButtonTest, TheArrowUnderTheMouseIsRed) {
  test::MoveMouse(spin, kUpper);
  EXPECT_GT(test::CountPixels(test::CaptureScreen(spin), clRed), 0);
  test::MoveMouse(*form);
  EXPECT_EQ(test::CountPixels(test::CaptureScreen(spin), clRed), 0);
}

TEST_F(SpinButtonTest, ARepeatMayFreeTheButton) {
  const TLifeGuard alive(&spin);
  test::MoveMouse(spin, kUpper);
  test::MouseDown();
  spin.OnTopClick = [this](TObject*) { spin.Free(); };
  timers.Advance(500);
  EXPECT_FALSE(alive);
}

}  // namespace

}  // namespace vux
