#include <tests/support/FormTest.h>
#include <vux/platform/windowing/HintWindow.h>
#include <vux/system/hints/VUXBalloon.h>
#include <vux/system/hints/VUXMessageHint.h>
#include <vux/system/hints/VUXShapeHint.h>
#include <vux/system/hints/VUXShapeHintWindow.h>

namespace vux {
namespace {

using enum TVUXHintPosition;
using enum TVUXHintStyle;

TEST(Balloon, GrowsTheTextByItsShapeAndShadow) {
  const std::tuple<TVUXHintStyle, TSize, TSize> rows[] = {
      {hsRect, {60, 30}, {66, 36}},          {hsRoundRect, {60, 30}, {74, 40}},
      {hsEllipse, {60, 30}, {86, 46}},       {hsNoseRect, {10, 13}, {46 + 29, 13 + 24}},
      {hsNoseRoundRect, {60, 30}, {89, 54}}, {hsNoseEllipse, {61, 31}, {61 + 30 + 21, 31 + 15 + 21}},
  };
  for (const auto& [style, text, expected] : rows) EXPECT_EQ(VUXBalloonSize(style, text, 6), expected) << Ord(style);
}

TEST(Balloon, TriesThePositionsInTurnUntilOneFitsTheScreen) {
  const TSize screen(800, 600);
  const TSize window(100, 50);
  const struct {
    TPoint point;
    TVUXHintPosition first;
    TVUXHintPosition expected;
    TPoint top_left;
  } rows[] = {
      {{400, 300}, hpBelowRight, hpBelowRight, {406, 301}},
      {{790, 590}, hpBelowRight, hpAboveLeft, {689, 539}},  // then round from the first
      {{10, 590}, hpBelowRight, hpAboveRight, {11, 539}},
      {{790, 10}, hpBelowRight, hpBelowLeft, {687, 11}},
      {{694, 300}, hpBelowRight, hpAboveLeft, {593, 249}},  // the right edge itself lies outside
      {{693, 300}, hpBelowRight, hpBelowRight, {699, 301}},
      {{400, 20}, hpAboveRight, hpBelowLeft, {297, 21}},
  };
  for (const auto& [point, first, expected, top_left] : rows) {
    const TVUXBalloonPlace place = VUXPlaceBalloon(point, window, first, screen);
    EXPECT_EQ(place.position, expected) << point.x << ", " << point.y;
    EXPECT_EQ(place.bounds, TRect(top_left, window)) << point.x << ", " << point.y;
  }
}

class ShapeHintTest : public test::TFormTest {
 protected:
  void TearDown() override { SetHintWindowClass(TClass::Of<THintWindow>()); }

  /// The window that holds the mouse, which is the balloon of a message with SetCapture.
  static HWND CapturingWindow() { return GetCapture(); }
};

TEST_F(ShapeHintTest, TheApplicationsWindowForgetsAFreedComponent) {
  auto& hint = Add<TVUXShapeHint>();
  hint.SetEnabled(true);
  int closed = 0;
  hint.OnCloseHintWindow = [&](TObject*) { ++closed; };
  TOwned<TVUXShapeHintWindow> window = CreateOwned<TVUXShapeHintWindow>();
  window->ActivateHint(TVUXShapeHintWindow::RectFor({200, 200}), "Hint");
  EXPECT_TRUE(IsWindowVisible(window->Handle()));
  window->HideHint();
  EXPECT_EQ(closed, 1);
  window->ActivateHint(TVUXShapeHintWindow::RectFor({200, 200}), "Hint");
  hint.Free();
  EXPECT_EQ(ShapeHintControl, nullptr);
  window->HideHint();
  EXPECT_EQ(closed, 1);
}

TVUXShapeHint* dying = nullptr;
void CALLBACK FreeDying(HWND, UINT, UINT_PTR, DWORD) {
  if (dying != nullptr) std::exchange(dying, nullptr)->Free();
}

TEST_F(ShapeHintTest, ShowHintSurvivesItsComponentFreedDuringTheWait) {
  dying = &Add<TVUXShapeHint>();
  dying->SetEnabled(true);
  const UINT_PTR timer = SetTimer(nullptr, 0, 20, FreeDying);
  dying->ShowHint("Going", 100, 100, 300);
  KillTimer(nullptr, timer);
  EXPECT_EQ(dying, nullptr);
  EXPECT_EQ(ShapeHintControl, nullptr);
}

TEST_F(ShapeHintTest, AClickClosesTheMessageAndTheStateStaysUntilHidden) {
  auto& hint = Add<TVUXMessageHint>();
  int closed = 0;
  hint.OnCloseHintWindow = [&](TObject* sender) {
    EXPECT_EQ(sender, &hint);
    ++closed;
  };
  hint.ShowMessage("Message", 150, 150);
  const HWND balloon = CapturingWindow();
  ASSERT_TRUE(IsWindowVisible(balloon));
  SendMessageA(balloon, WM_MOUSEMOVE, 0, 0);
  EXPECT_TRUE(IsWindow(balloon)) << "moving the mouse does not close";
  SendMessageA(balloon, WM_LBUTTONDOWN, MK_LBUTTON, 0);
  EXPECT_FALSE(IsWindow(balloon));
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(hint.GetState());
  hint.HideMessage();
  EXPECT_FALSE(hint.GetState());
  hint.SetSetCapture(false);
  hint.ShowMessage("Message", 150, 150);
  EXPECT_EQ(CapturingWindow(), nullptr);
  hint.Free();
  EXPECT_EQ(closed, 2) << "freeing the component closes its message";
}

TEST_F(ShapeHintTest, TheCloseEventMayHideOrShowAMessage) {
  auto& hint = Add<TVUXMessageHint>();
  for (const bool show_again : {false, true}) {
    SCOPED_TRACE(show_again ? "shown again" : "hidden");
    int closed = 0;
    hint.OnCloseHintWindow = [&](TObject*) {
      if (++closed > 1) return;
      show_again ? hint.ShowMessage("Again", 200, 200) : hint.HideMessage();
    };
    hint.ShowMessage("First", 150, 150);
    SendMessageA(CapturingWindow(), WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(hint.GetState(), show_again);
    EXPECT_EQ(closed, 1);
    if (show_again) {
      EXPECT_NE(CapturingWindow(), nullptr) << "the new message is shown";
      hint.HideMessage();
      EXPECT_EQ(closed, 2);
    }
    hint.ShowMessage("Replaced", 150, 150);
    hint.HideMessage();
    EXPECT_FALSE(hint.GetState());
  }
}

}  // namespace
}  // namespace vux
