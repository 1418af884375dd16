#include <tests/support/FormTest.h>
#include <vux/system/input/VUXGlobalHotKey.h>

namespace vux {
namespace {

using enum TShiftKey;

/// Whether some window of the system holds the combination: a second registration is then refused.
bool IsTaken(UINT modifiers, UINT key) {
  constexpr int kProbe = 0x7F00;
  if (!RegisterHotKey(nullptr, kProbe, modifiers, key)) return true;
  UnregisterHotKey(nullptr, kProbe);
  return false;
}

using GlobalHotKeyTest = test::TFormTest;

TEST_F(GlobalHotKeyTest, HoldsOnlyTheCurrentKeyWhileActive) {
  auto& hot_key = Add<TVUXGlobalHotKey>();
  hot_key.SetHotKey(ShortCut('A', {ssCtrl, ssAlt}));
  EXPECT_TRUE(IsTaken(MOD_CONTROL | MOD_ALT, 'A'));
  hot_key.SetHotKey(ShortCut('B', {ssShift}));
  EXPECT_FALSE(IsTaken(MOD_CONTROL | MOD_ALT, 'A')) << "the old key is given up";
  EXPECT_TRUE(IsTaken(MOD_SHIFT, 'B'));
  hot_key.SetActive(false);
  EXPECT_FALSE(IsTaken(MOD_SHIFT, 'B'));
  hot_key.SetHotKey(ShortCut('C', {ssCtrl}));
  EXPECT_FALSE(IsTaken(MOD_CONTROL, 'C')) << "an inactive one only stores";
  hot_key.SetActive(true);
  EXPECT_TRUE(IsTaken(MOD_CONTROL, 'C'));
  hot_key.SetHotKey(scNone);
  EXPECT_FALSE(IsTaken(MOD_CONTROL, 'C'));
  hot_key.SetHotKey(ShortCut('D', {ssAlt}));
  hot_key.Free();
  EXPECT_FALSE(IsTaken(MOD_ALT, 'D')) << "freeing gives the key up";
}

TEST_F(GlobalHotKeyTest, ReportsThePressedKey) {
  auto& hot_key = Add<TVUXGlobalHotKey>();
  hot_key.SetHotKey(ShortCut(VK_F9, {ssCtrl, ssShift}));
  int presses = 0;
  hot_key.OnKeyDown = [&](TObject*, WORD& key, TShiftState shift) {
    ++presses;
    EXPECT_EQ(key, VK_F9);
    EXPECT_EQ(shift, TShiftState({ssCtrl, ssShift}));
  };
  test::PressKey(VK_F9, {ssCtrl, ssShift});
  EXPECT_TRUE(test::PumpUntil([&] { return presses > 0; }));
  EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace vux
