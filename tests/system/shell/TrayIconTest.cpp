#include <tests/support/FormTest.h>
#include <tests/support/Timers.h>
#include <vux/core/containers/VUXImageList.h>
#include <vux/platform/windowing/Application.h>
#include <vux/system/shell/VUXTrayIcon.h>

namespace vux {
namespace {

constexpr int kFrame = 200;  // the default interval

class TrayIconTest : public test::TFormTest {
 protected:
  /// What the shell sends for `mouse_message`, with the icon id 0 in WParam as the shell has it.
  void Notify(TVUXTrayIcon& tray, UINT mouse_message) {
    SendMessageA(tray.CallbackWindow(), TVUXTrayIcon::kCallbackMessage, 0, mouse_message);
  }

  /// An animated icon whose list 0 holds `frames` pictures.
  TVUXTrayIcon& Animated(int frames) {
    auto& list = Add<TVUXImageList>();
    TVUXImageListItem& pictures = list.AddItem();
    const TBitmap picture(16, 16);
    for (int i = 0; i < frames; ++i) pictures.Add(picture);
    auto& tray = Add<TVUXTrayIcon>();
    tray.SetImageList(&list);
    tray.SetAnimated(true);
    return tray;
  }
};

TEST_F(TrayIconTest, ReportsTheButtonsInTheirOrder) {
  auto& tray = Add<TVUXTrayIcon>();
  std::string log;
  const auto button = [](TMouseButton b) { return std::string(1, "LRM"[static_cast<int>(b)]); };
  tray.OnClick = [&](TObject*) { log += "click "; };
  tray.OnDblClick = [&](TObject*) { log += "dbl "; };
  tray.OnMouseDown = [&](TObject*, TMouseButton b, TShiftState shift, int, int) {
    log += "down" + button(b) + (shift.Contains(TShiftKey::ssDouble) ? "2 " : " ");
  };
  tray.OnMouseUp = [&](TObject*, TMouseButton b, TShiftState, int, int) { log += "up" + button(b) + ' '; };
  tray.OnMouseMove = [&](TObject*, TShiftState, int, int) { log += "move "; };
  const std::pair<UINT, const char*> rows[] = {
      {WM_MOUSEMOVE, "move "},           {WM_LBUTTONDOWN, "downL "},        {WM_LBUTTONUP, "click upL "},
      {WM_LBUTTONDBLCLK, "dbl downL2 "}, {WM_RBUTTONDOWN, "downR "},  // without a popup menu nothing more
      {WM_RBUTTONUP, "click upR "},      {WM_RBUTTONDBLCLK, "dbl downR2 "}, {WM_MBUTTONDOWN, "downM "},
      {WM_MBUTTONUP, "click upM "},      {WM_MBUTTONDBLCLK, "dbl downM2 "}, {WM_KEYDOWN, ""},
  };
  for (const auto& [message, expected] : rows) {
    log.clear();
    Notify(tray, message);
    EXPECT_EQ(log, expected) << message;
  }
}

TEST_F(TrayIconTest, TakesTheShiftStateFromTheKeyboard) {
  auto& tray = Add<TVUXTrayIcon>();
  TShiftState seen;
  tray.OnMouseDown = [&](TObject*, TMouseButton, TShiftState shift, int, int) { seen = shift; };
  Notify(tray, WM_LBUTTONDOWN);
  EXPECT_FALSE(seen.Contains(TShiftKey::ssShift));
  test::KeyDown(VK_SHIFT);
  test::KeyDown(VK_CONTROL);
  Notify(tray, WM_LBUTTONDOWN);
  test::ReleaseInput();
  EXPECT_TRUE(seen.Contains(TShiftKey::ssShift));
  EXPECT_TRUE(seen.Contains(TShiftKey::ssCtrl));
  EXPECT_FALSE(seen.Contains(TShiftKey::ssAlt));
}

TEST_F(TrayIconTest, AnimatesThroughThePicturesOfItsList) {
  test::TManualTimers timers;
  auto& tray = Animated(3);
  for (const int expected : {1, 2, 0, 1}) {
    timers.Advance(kFrame);
    EXPECT_EQ(tray.NextFrame(), expected);
  }
}

TEST_F(TrayIconTest, ChangingTheTimerModeKeepsTheAnimationRunning) {
  test::TManualTimers timers;
  auto& tray = Animated(3);
  tray.SetTimerMode(TVUXTimerMode::tmHiTimer);
  tray.SetTimerMode(TVUXTimerMode::tmGlobalTimer);
  timers.Advance(kFrame);
  EXPECT_EQ(tray.NextFrame(), 1);
  tray.SetAnimated(false);
  tray.SetTimerMode(TVUXTimerMode::tmHiTimer);
  tray.SetTimerMode(TVUXTimerMode::tmGlobalTimer);
  timers.Advance(kFrame);
  EXPECT_EQ(tray.NextFrame(), 1) << "a stopped animation stays stopped";
}

TEST_F(TrayIconTest, ATickWithoutPicturesDoesNothing) {
  test::TManualTimers timers;
  auto& tray = Animated(4);
  timers.Advance(3 * kFrame);
  ASSERT_EQ(tray.NextFrame(), 3);
  TVUXImageListItem& pictures = static_cast<TVUXImageList*>(tray.ImageList())->Items(0);
  pictures.Delete(3);
  pictures.Delete(2);
  timers.Advance(kFrame);
  EXPECT_EQ(tray.NextFrame(), 1) << "a counter beyond the shrunken list starts again";
  tray.SetListIndex(5);
  timers.Advance(kFrame);
  EXPECT_EQ(tray.NextFrame(), 1);
  tray.SetListIndex(0);
  pictures.Clear();
  timers.Advance(kFrame);
  EXPECT_EQ(tray.NextFrame(), 1);
}

TEST_F(TrayIconTest, WithNoCloseTheCloseButtonOnlyHidesTheForm) {
  auto& tray = Add<TVUXTrayIcon>();
  tray.SetNoClose(true);
  tray.SetActive(false);
  tray.SetActive(true);
  bool closed = false;
  form->OnClose = [&](TObject*, TCloseAction&) { closed = true; };
  SendMessageA(form->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_FALSE(closed);
  EXPECT_FALSE(form->Visible());
  EXPECT_FALSE(IsWindowVisible(Application().Handle()));
  tray.SetActive(false);
  EXPECT_TRUE(Application().ShowMainForm());
}

}  // namespace
}  // namespace vux
