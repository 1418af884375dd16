#include <tests/controls/buttons/ButtonProbes.h>
#include <tests/support/FormTest.h>
#include <tests/support/Look.h>
#include <vux/controls/buttons/VUXButton.h>
#include <vux/platform/runtime/FormStreams.h>
#include <vux/platform/stock/Edit.h>

namespace vux::test {
namespace {

using enum TVUXButtonState;

class PushButtonTest : public TFormTest {
 protected:
  TVUXButton& button = Add<TVUXButton>(Bounds(20, 20, 80, 30));
};

TEST_F(PushButtonTest, TheFaceFollowsTheMouseInBothLooks) {
  for (const TLook look : {TLook::kClassic, TLook::kThemed}) {
    SCOPED_TRACE(EnumName(look));
    SetLook(look);
    const TBitmap resting = CaptureScreen(button);
    MoveMouse(button);
    EXPECT_EQ(button.GetState(), bsMouseOver);
    MouseDown();
    EXPECT_EQ(button.GetState(), bsDown);
    EXPECT_FALSE(SamePixels(CaptureScreen(button), resting));
    MouseUp();
    MoveMouse(*form, TPoint(5, 250));
    EXPECT_EQ(button.GetState(), bsUp);
  }
}

// A default button marks itself as the one that Enter presses, and only the focused control shows a focus rectangle.
TEST_F(PushButtonTest, TheDefaultButtonShowsTheFocusOnlyWhenItHasIt) {
  auto& edit = Add<TEdit>(Bounds(20, 80, 100, 21));
  auto& plain = Add<TVUXButton>(Bounds(20, 120, 80, 30));
  button.SetDefault(true);
  edit.SetFocus();
  const TBitmap waiting = CaptureScreen(button);
  EXPECT_FALSE(SamePixels(waiting, CaptureScreen(plain)));
  PressKey(VK_TAB, {TShiftKey::ssShift});
  ASSERT_TRUE(button.Focused());
  EXPECT_FALSE(SamePixels(CaptureScreen(button), waiting));
  PressKey(VK_TAB);
  EXPECT_TRUE(SamePixels(CaptureScreen(button), waiting));
}

/// The rightmost column inside the face where a caption, black or grey, has ink.
int RightmostInk(const TBitmap& face) {
  constexpr int kBorder = 4;
  constexpr int kDarkerThanHighlight = 3 * 0xC0;
  int rightmost = -1;
  for (int y = kBorder; y < face.Height() - kBorder; ++y) {
    for (int x = kBorder; x < face.Width() - kBorder; ++x) {
      const TColor pixel = face.Canvas().Pixel(x, y);
      const int sum = GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel);
      if (sum < kDarkerThanHighlight) rightmost = std::max(rightmost, x);
    }
  }
  return rightmost;
}

// The etched look of a disabled caption draws a highlight a pixel beside the text; it must not take that pixel from
// the text, whose last narrow letter would then be gone.
TEST_F(PushButtonTest, ADisabledButtonShowsAllOfItsCaption) {
  auto& disabled = Add<TVUXButton>(Bounds(120, 20, 80, 30));
  disabled.SetEnabled(false);
  for (const char* caption : {"Show All", "Hide All", "Fill", "Detail"}) {
    SCOPED_TRACE(caption);
    button.SetCaption(caption);
    disabled.SetCaption(caption);
    Pump();
    EXPECT_EQ(RightmostInk(CaptureScreen(disabled)), RightmostInk(CaptureScreen(button)));
  }
}

TEST_F(PushButtonTest, AMenuKeepsTheModalResultFromTheForm) {
  button.SetModalResult(mrOk);
  button.SetDropDownMenu(&Add<TMenuProbe>());
  button.SetFocus();
  PressKey(VK_SPACE);
  EXPECT_EQ(form->ModalResult(), mrNone);
  button.SetDropDownMenu(nullptr);
  PressKey(VK_RETURN);
  EXPECT_EQ(form->ModalResult(), mrOk);
}

TEST_F(PushButtonTest, ABuiltInGlyphComesBackWhenCleared) {
  button.SetGlyphKind(TVUXGlyphKind::gkFolder);
  const TBitmap first = CaptureScreen(button);
  EXPECT_GT(CountPixels(first, clYellow), 0);
  EXPECT_EQ(CountPixels(first, clFuchsia), 0);
  EXPECT_EQ(button.Glyph().Size(), TSize(13, 14));
  button.SetGlyph(TBitmap());
  EXPECT_TRUE(SamePixels(CaptureScreen(button), first));
}

TEST(PushButtonStreaming, ReadsTheOlderStyleAndNeverWritesIt) {
  auto button = CreateOwned<TVUXButton>();
  ReadComponentText("object B: TVUXButton Style = nbsWin31 end", *button);
  EXPECT_EQ(button->ExtStyle(), TVUXUserButtonStyle::ubsWin31);
  EXPECT_EQ(ComponentToText(*button).find(" Style"), std::string::npos);
}

}  // namespace
}  // namespace vux::test
