#include <tests/support/FormTest.h>
#include <tests/support/Timers.h>
#include <vux/controls/animation/VUXAniCtrl.h>
#include <vux/controls/animation/VUXScrollText.h>
#include <vux/controls/images/VUXNImage.h>
#include <vux/core/containers/VUXImageList.h>
#include <vux/platform/runtime/FormStreams.h>

namespace vux {
namespace {

using enum TVUXAnimationStyle;

class AnimationTest : public test::TFormTest {
 protected:
  /// Frame n is a red line in row n, on white.
  TVUXAniCtrl& AddAnimation() {
    TBitmap strip(64, 16);
    for (int frame = 0; frame < 4; ++frame) strip.Canvas().FillRect(Bounds(16 * frame, frame, 16, 1), clRed);
    auto& list = Add<TVUXImageList>();
    list.AddItem().ConvertBmpToIML(strip, 4, false);
    auto& animation = Add<TVUXAniCtrl>(Bounds(8, 8, 16, 16));
    animation.SetImageList(&list);
    animation.SetInterval(50);
    return animation;
  }
};

TEST_F(AnimationTest, ShowsTheFramesInTheOrderOfItsStyle) {
  const struct {
    TVUXAnimationStyle style;
    bool reverse;
    std::string_view frames;
  } kCases[] = {{asLoop, false, "0123012301"},  {asLoop, true, "3210321032"},     {asLoopReverse, false, "0123321001"},
                {asRepeat, false, "01230123."}, {asRepeatFirst, false, "01230."}, {asRepeatHide, false, "0123."}};
  test::TManualTimers timers;
  for (const auto& [style, reverse, expected] : kCases) {
    SCOPED_TRACE(expected);
    auto& animation = AddAnimation();
    animation.SetAnimationStyle(style);
    animation.SetReverse(reverse);
    animation.SetRepetitions(2);
    std::string frames;
    animation.OnAnimate = [&](TObject*) { frames += std::to_string(animation.GetCurrentFrame()); };
    animation.OnStop = [&](TObject*) { frames += '.'; };
    animation.Play();
    timers.Tick(9);
    EXPECT_EQ(frames, expected);
    EXPECT_EQ(animation.Visible(), style != asRepeatHide);
    animation.Free();
  }
}

TEST_F(AnimationTest, RunsInEveryTimerModeAndMayBeFreedByATick) {
  for (const TVUXTimerMode mode : TSet<TVUXTimerMode>::All()) {
    SCOPED_TRACE(EnumName(mode));
    const TWeakRef<TVUXAniCtrl> animation(&AddAnimation());
    animation->SetTimerMode(mode);
    animation->SetInterval(20);
    animation->OnAnimate = [&](TObject*) {
      if (animation->GetCurrentFrame() == 2) animation->Free();
    };
    animation->Play();
    EXPECT_EQ(animation->Interval(), mode == TVUXTimerMode::tmGlobalTimer ? 50 : 20);
    EXPECT_TRUE(test::PumpUntil([&] { return !animation; })) << EnumName(mode);
  }
}

TEST_F(AnimationTest, KeepsItsRangeInOrderAndInsideTheList) {
  auto& animation = AddAnimation();
  animation.SetStopFrame(4);
  EXPECT_EQ(animation.StopFrame(), 3);
  animation.SetStopFrame(1);
  animation.SetStartFrame(2);
  EXPECT_EQ(std::pair(animation.StartFrame(), animation.StopFrame()), std::pair(1, 2));
}

TEST_F(AnimationTest, TransparentFrameReplacesTheLastOverWhatLiesBelow) {
  auto& below = Add<TVUXNImage>(Bounds(0, 0, 40, 40));
  below.Bitmap().SetSize(40, 40);
  below.Bitmap().Canvas().FillRect(below.ClientRect(), clBlue);
  auto& animation = AddAnimation();
  animation.SetTransparent(true);
  test::Pump();
  animation.Move(2);
  const TBitmap shown = test::CaptureScreen(animation);
  EXPECT_EQ(test::PixelAt(shown, 5, 2), clRed);
  EXPECT_EQ(test::CountPixels(shown, clBlue), 16 * 15);
}

TEST_F(AnimationTest, FramePartlyScrolledOutShowsItsVisiblePart) {
  auto& animation = AddAnimation();
  for (const bool composed : {false, true}) {
    animation.SetUseBitmap(composed);
    animation.SetBounds(-4, -1, 16, 16);
    animation.Move(2);
    // The line of the frame lies in row 1 of the form, and its first four pixels are outside.
    EXPECT_EQ(test::CountPixels(test::CaptureScreen(*form), clRed), 12) << composed;
    animation.Move(0);
  }
}

TEST_F(AnimationTest, TextTurnsRoundOrStopsAfterAPass) {
  test::TManualTimers timers;
  auto& text = Add<TVUXScrollText>();
  EXPECT_EQ(text.GetAsTickerText(), "TVUXScrollText ");
  text.SetInterval(50);
  text.SetSteps(4);
  text.SetScrollStyle(TVUXScrollStyle::ssLoopReverse);
  text.Execute();
  timers.Tick(5);
  EXPECT_EQ(text.Direction(), TVUXScrollDirection::sdTopToBottom);

  text.SetScrollStyle(TVUXScrollStyle::ssOnce);
  int frames = 0;
  text.OnScroll = [&](TObject*) { ++frames; };
  text.Execute();
  timers.Tick(9);
  EXPECT_EQ(frames, 6);
  EXPECT_FALSE(text.Scroll());
}

TEST_F(AnimationTest, TransparentTextKeepsItsBackgroundInPlaceInsideAShadowBevel) {
  auto& below = Add<TVUXNImage>(Bounds(0, 0, 60, 30));
  below.Bitmap().SetSize(60, 30);
  below.Bitmap().Canvas().FillRect(below.ClientRect(), clBlue);
  below.Bitmap().Canvas().FillRect(Bounds(20, 0, 1, 30), clRed);
  auto& text = Add<TVUXScrollText>(Bounds(0, 0, 60, 30));
  text.Lines().Clear();
  text.Bevel().SetStyleOuter(TVUXBevelStyle::bvShadow);
  text.Bevel().SetWidthOuter(4);
  text.SetTransparent(true);
  test::Pump();
  const TBitmap shown = test::CaptureScreen(text);
  EXPECT_EQ(test::PixelAt(shown, 20, 10), clRed);
  EXPECT_EQ(test::PixelAt(shown, 21, 10), clBlue);
  // The shadow along the right and the bottom stays.
  EXPECT_NE(test::PixelAt(shown, 58, 15), clBlue);
  EXPECT_NE(test::PixelAt(shown, 30, 28), clBlue);
}

TEST_F(AnimationTest, TextMeasuresItselfAnewForAnotherMode) {
  const test::TManualTimers timers;
  auto& text = Add<TVUXScrollText>(Bounds(0, 0, 120, 20));
  text.SetLines(TStringList{"ab", "cd", "ef"});
  text.SetDirection(TVUXScrollDirection::sdLeftToRight);
  // How wide the printed text is, half way through the pass.
  const auto printed_width = [&] {
    text.ExecuteEnh(50);
    const TBitmap shown = test::CaptureScreen(text);
    text.Stop();
    int left = 120, right = 0;
    for (int y = 0; y < 20; ++y) {
      for (int x = 0; x < 120; ++x) {
        if (test::PixelAt(shown, x, y) != clBlack) continue;
        left = std::min(left, x);
        right = std::max(right, x + 1);
      }
    }
    return right - left;
  };
  test::Pump();
  const int block = printed_width();
  text.SetScrollMode(TVUXScrollMode::smTicker);
  // All three lines now follow one another.
  EXPECT_GT(printed_width(), 2 * block);
}

TEST_F(AnimationTest, TextKeepsItsSavedInterval) {
  for (const TVUXTimerMode mode : {TVUXTimerMode::tmGlobalTimer, TVUXTimerMode::tmHiTimer}) {
    SCOPED_TRACE(EnumName(mode));
    auto& text = Add<TVUXScrollText>();
    text.SetTimerMode(mode);
    text.SetInterval(120);
    const auto copy = CreateOwned<TVUXScrollText>();
    ReadComponentText(ComponentToText(text), *copy);
    EXPECT_EQ(copy->Interval(), 120);
    // The application's pool counts in steps of 50 milliseconds.
    copy->Execute();
    EXPECT_EQ(copy->Interval(), mode == TVUXTimerMode::tmGlobalTimer ? 150 : 120) << EnumName(mode);
    text.Free();
  }
}

TEST_F(AnimationTest, TextKeepsItsLinesEmptied) {
  auto& text = Add<TVUXScrollText>();
  text.Lines().Clear();
  const auto copy = CreateOwned<TVUXScrollText>();
  ReadComponentText(ComponentToText(text), *copy);
  EXPECT_TRUE(copy->Lines().IsEmpty());
}

TEST_F(AnimationTest, MarksSwitchBoldAcrossLines) {
  const TStringList lines = {"a <b>b", "c</b><B>d"};
  TVUX3DCaption effect;
  const auto spelt = [&](bool joined) {
    std::string result;
    for (const TVUXMarkedLine& line : VUXLayOutMarkedText(lines, joined, form->Font(), effect)) {
      for (const TVUXTextRun& run : line.runs) result += run.bold ? "[" + run.text + "]" : run.text;
      result += '|';
    }
    return result;
  };
  EXPECT_EQ(spelt(false), "a [b]|[c]<B>d|");
  EXPECT_EQ(spelt(true), "a [b ][c]<B>d |");
}

}  // namespace
}  // namespace vux
