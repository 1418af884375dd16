#include <tests/support/FormTest.h>
#include <tests/support/Look.h>
#include <tests/support/Timers.h>
#include <vux/editlist/spin/VUXSpinEdit.h>
#include <vux/platform/runtime/FormStreams.h>
#include <vux/platform/stock/Button.h>
#include <vux/platform/windowing/Clipboard.h>

#include <climits>

namespace vux {
namespace {

using SpinEditTest = test::TFormTest;

TEST_F(SpinEditTest, ReadsTheNumberWithoutTheSuffix) {
  auto& spin = Add<TVUXSpinEdit>(Bounds(8, 8, 100, 24));
  spin.SetSuffix(" m2");
  const struct {
    const char* text;
    int value;
    const char* after;
  } rows[] = {
      {"12 m2", 12, "12 m2"},                           // the suffix's digit joins nothing
      {"-7 m2", -7, "-7 m2"}, {"metres", 0, "0 m2"},    // nothing to read: MinValue
      {"", 0, "0 m2"},        {"4x2 m2", 42, "42 m2"},  // only signs and digits stay
  };
  for (const auto& row : rows) {
    spin.SetText(row.text);
    EXPECT_EQ(spin.Value(), row.value) << row.text;
    EXPECT_EQ(spin.Text(), row.after) << row.text;
  }

  spin.SetValue(12);
  spin.SetSuffix("");
  EXPECT_EQ(spin.Text(), "12");
  spin.SetSuffix(" kg");
  EXPECT_EQ(spin.Text(), "12 kg");
}

TEST_F(SpinEditTest, RangeAndSteps) {
  auto& spin = Add<TVUXSpinEdit>(Bounds(8, 8, 100, 24));
  spin.SetValue(80);
  spin.SetMaxValue(50);
  EXPECT_EQ(spin.Value(), 50);
  spin.SetMinValue(60);  // would empty the range
  EXPECT_EQ(spin.MinValue(), 0);
  spin.SetValue(-5);
  EXPECT_EQ(spin.Value(), 0);

  spin.SetMaxValue(0);  // not above MinValue: refused as well
  EXPECT_EQ(spin.MaxValue(), 50);
  spin.SetMinValue(INT_MIN);
  spin.SetMaxValue(INT_MAX);
  spin.SetValue(INT_MAX - 1);
  spin.SetLineSize(10);
  spin.SetFocus();
  test::PressKey(VK_UP);
  EXPECT_EQ(spin.Value(), INT_MAX);  // no overflow to the other end
  spin.SetValue(INT_MIN);
  test::PressKey(VK_DOWN);
  EXPECT_EQ(spin.Value(), INT_MIN);
  spin.SetValue(0);
  test::PressKey(VK_PRIOR);
  EXPECT_EQ(spin.Value(), 10 * 1);  // PageSize

  // A new bound puts right only a value beyond itself; one beyond the other bound waits for the focus to leave.
  spin.SetMinValue(0);
  spin.SetText("-5");
  spin.SetMaxValue(40);
  EXPECT_EQ(spin.Text(), "-5");
  spin.SetMinValue(-3);
  EXPECT_EQ(spin.Text(), "-3");
  spin.SetText("45");
  spin.SetMinValue(-4);
  EXPECT_EQ(spin.Text(), "45");
  spin.SetMaxValue(30);
  EXPECT_EQ(spin.Text(), "30");
}

TEST_F(SpinEditTest, EqualBoundsDoNotClamp) {
  // Only loading can bring the bounds together.
  auto& spin = Add<TVUXSpinEdit>(Bounds(8, 8, 100, 24));
  ReadComponentText("object TVUXSpinEdit\n  MinValue = 5\n  MaxValue = 5\nend\n", spin);
  EXPECT_EQ(spin.MinValue(), 5);
  EXPECT_EQ(spin.MaxValue(), 5);
  spin.SetValue(7);
  EXPECT_EQ(spin.Value(), 7);
}

TEST_F(SpinEditTest, ValueSurvivesSavingOutsideTheFirstRange) {
  auto& spin = Add<TVUXSpinEdit>(Bounds(8, 8, 100, 24));
  spin.SetMaxValue(500);
  spin.SetMinValue(200);
  spin.SetValue(300);
  spin.SetSuffix(" px");
  auto& copy = Add<TVUXSpinEdit>(Bounds(8, 40, 100, 24));
  ReadComponentText(ComponentToText(spin), copy);
  EXPECT_EQ(copy.Value(), 300);
  EXPECT_EQ(copy.Text(), "300 px");
}

TEST_F(SpinEditTest, KeysAndTheButton) {
  auto& spin = Add<TVUXSpinEdit>(Bounds(8, 8, 100, 24));
  auto& ok = Add<TButton>(Bounds(8, 60, 75, 25));
  ok.SetDefault(true);
  int clicks = 0;
  ok.OnClick = [&](TObject*) { ++clicks; };
  spin.SetFocus();
  spin.SelectAll();
  test::TypeText("42");
  EXPECT_EQ(spin.Text(), "42");
  test::TypeText("a");
  EXPECT_EQ(spin.Text(), "42");

  test::PressKey(VK_RETURN);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(spin.Text(), "42");  // and no line break

  spin.SetEditorEnabled(false);
  test::TypeText("7");
  EXPECT_EQ(spin.Text(), "42");
  test::PressKey(VK_UP);
  EXPECT_EQ(spin.Value(), 43);
  // Delete is no character, and so still works; cutting and pasting by keys do not.
  SendMessageA(spin.WindowHandle(), EM_SETSEL, 0, 0);
  test::PressKey(VK_DELETE);
  EXPECT_EQ(spin.Text(), "3");
  spin.SetValue(43);
  Clipboard().SetAsText("9");
  spin.SelectAll();
  test::PressKey(VK_INSERT, {TShiftKey::ssShift});
  test::PressKey(VK_DELETE, {TShiftKey::ssShift});
  test::PressKey('V', {TShiftKey::ssCtrl});
  EXPECT_EQ(spin.Text(), "43");
  EXPECT_EQ(Clipboard().AsText(), "9");

  // The button: the upper left half steps up, the lower right half down.
  const int side = spin.ClientHeight();
  test::Click(spin, TPoint(spin.ClientWidth() - side + 3, 3));
  EXPECT_EQ(spin.Value(), 44);
  test::Click(spin, TPoint(spin.ClientWidth() - 3, side - 3));
  test::Click(spin, TPoint(spin.ClientWidth() - 3, side - 3));
  EXPECT_EQ(spin.Value(), 42);

  spin.SetReadOnly(true);
  test::PressKey(VK_UP);
  test::PressKey(VK_PRIOR);
  EXPECT_EQ(spin.Value(), 42);
}

TEST_F(SpinEditTest, LeavingClampsTheTypedValue) {
  auto& spin = Add<TVUXSpinEdit>(Bounds(8, 8, 100, 24));
  auto& other = Add<TVUXSpinEdit>(Bounds(8, 40, 100, 24));
  spin.SetFocus();
  spin.SetText("500");
  EXPECT_EQ(spin.Value(), 500);  // reading does not clamp
  other.SetFocus();
  EXPECT_EQ(spin.Text(), "100");
}

/// How many dark pixels the screen shows where the button is, at the right end of the edit.
int ButtonInk(TControl& spin) {
  const TBitmap shot = test::CaptureScreen(spin);
  int count = 0;
  for (int x = shot.Width() - spin.Height(); x < shot.Width(); ++x) {
    for (int y = 0; y < shot.Height(); ++y) {
      const COLORREF pixel = ColorToRGB(test::PixelAt(shot, x, y));
      count += GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) < 384 ? 1 : 0;
    }
  }
  return count;
}

TEST_F(SpinEditTest, TheButtonStaysInSightWhenTheFocusComesAndGoes) {
  test::SetLook(test::TLook::kThemed);
  auto& spin = Add<TVUXSpinEdit>(Bounds(8, 8, 120, 22));
  Add<TVUXSpinEdit>(Bounds(8, 40, 120, 22));
  const int shown = ButtonInk(spin);
  ASSERT_GT(shown, 10);
  test::Click(spin, TPoint(10, spin.Height() / 2));
  EXPECT_EQ(ButtonInk(spin), shown);
  test::PressKey(VK_TAB);
  EXPECT_EQ(ButtonInk(spin), shown);
}

// The button paints a picture of only the part that shows.
TEST_F(SpinEditTest, AButtonPartlyOutsideTheFormShowsWhatAWholeButtonShowsThere) {
  const TRect inside = Bounds(150, 100, 120, 22);
  const TRect outside = inside.Moved(TPoint(-70, -5) - inside.TopLeft());
  Add<TVUXSpinEdit>(inside);
  Add<TVUXSpinEdit>(outside);
  test::Pump();
  const TRect shown(0, 0, outside.right, outside.bottom);  // the part of the one outside that the form shows
  const TBitmap whole =
      test::CaptureScreen(shown.Moved(inside.TopLeft() - outside.TopLeft()).Moved(form->ClientOrigin()));
  EXPECT_TRUE(test::SamePixels(test::CaptureScreen(shown.Moved(form->ClientOrigin())), whole));
}

TEST_F(SpinEditTest, HoldingTheButtonRepeats) {
  auto& spin = Add<TVUXSpinEdit>(Bounds(8, 8, 100, 24));
  spin.SetInterval(100);
  test::TManualTimers timers;
  const int side = spin.ClientHeight();
  test::MoveMouse(spin, TPoint(spin.ClientWidth() - side + 3, 3));
  test::MouseDown();
  EXPECT_EQ(spin.Value(), 1);  // one step at once
  timers.Advance(250);
  EXPECT_EQ(spin.Value(), 1);
  timers.Advance(50);  // Interval + 200
  EXPECT_EQ(spin.Value(), 2);
  timers.Advance(100);
  EXPECT_EQ(spin.Value(), 3);
  test::MouseUp();
  timers.Advance(500);
  EXPECT_EQ(spin.Value(), 3);
}

}  // namespace
}  // namespace vux
