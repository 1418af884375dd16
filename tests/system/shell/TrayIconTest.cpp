#include <tests/support/FormTest.h>
#include <vux/platform/windowing/Application.h>
#include <vux/system/shell/VUXTrayIcon.h>

namespace vux {
namespace {

using TrayIcon = test::TFormTest;

TEST_F(TrayIcon, ButtonsOnTheIconRaiseTheirEventsWithTheKeysHeldNow) {
  auto& tray = Add<TVUXTrayIcon>();
  std::string log;
  TShiftState last_shift;
  tray.OnClick = [&](TObject*) { log += "click "; };
  tray.OnDblClick = [&](TObject*) { log += "double "; };
  tray.OnMouseDown = [&](TObject*, TMouseButton button, TShiftState shift, int, int) {
    log += "down" + std::to_string(Ord(button)) + ' ';
    last_shift = shift;
  };
  tray.OnMouseUp = [&](TObject*, TMouseButton button, TShiftState, int, int) {
    log += "up" + std::to_string(Ord(button)) + ' ';
  };
  const auto send = [&](UINT mouse_message) {
    SendMessageA(tray.CallbackWindow(), TVUXTrayIcon::kCallbackMessage, 0, mouse_message);
  };
  // Without a popup menu a right press raises OnMouseDown alone.
  for (const UINT message : {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_MBUTTONDBLCLK}) send(message);
  EXPECT_EQ(log, "down1 click up1 double down2 ");
  EXPECT_TRUE(last_shift.Contains(TShiftKey::ssDouble));

  test::KeyDown(VK_CONTROL);
  send(WM_LBUTTONDOWN);
  test::KeyUp(VK_CONTROL);
  EXPECT_TRUE(last_shift.Contains(TShiftKey::ssCtrl));
  EXPECT_FALSE(last_shift.Contains(TShiftKey::ssDouble));
}

TEST_F(TrayIcon, CloseOnlyHidesTheFormWithNoClose) {
  auto& tray = Add<TVUXTrayIcon>();
  tray.Loaded();
  tray.SetNoClose(true);
  SendMessageA(form->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_FALSE(form->Visible());
  EXPECT_FALSE(Application().Terminated());
  tray.SetActive(false);
  EXPECT_TRUE(Application().ShowMainForm());
}

}  // namespace
}  // namespace vux
