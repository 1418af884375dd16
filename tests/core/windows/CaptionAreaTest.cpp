/*
 * Compares the measured caption bar and its text area with sums of system metrics, for sizeable,
 * hidden, minimized, tool and fixed windows. Each test creates a real window with the style in
 * question and has it measured in window coordinates. The metrics are read at run time, so the
 * expectations follow the desktop's settings.
 */
#include <gtest/gtest.h>
#include <vux/core/windows/VUXCaptionArea.h>
#include <vux/core/windows/VUXFrameMetrics.h>
#include <vux/platform/runtime/Handle.h>

namespace vux {
namespace {

using enum TVUXCaptionFlag;

constexpr int kWidth = 300;

// The expectations take the thin border for one pixel, as it is on every desktop.
class CaptionArea : public testing::Test {
 protected:
  TVUXCaptionArea Measure(DWORD style, DWORD ex_style = 0, TVUXCaptionFlags flags = {}) {
    // The new window replaces the previous one and stays alive after the call, so a test can
    // measure it again with other flags.
    window.Reset(
        CreateWindowExA(ex_style, "STATIC", "", style, 20, 20, kWidth, 200, nullptr, nullptr, nullptr, nullptr));
    return VUXNCCalcDrawingArea(window.Get(), flags);
  }

  THandle<HWND, DestroyWindow> window;
  const int frame = GetSystemMetrics(SM_CXFRAME);
  const int button = GetSystemMetrics(SM_CXSIZE);
  const int icon = GetSystemMetrics(SM_CXSMICON);
  const int height = GetSystemMetrics(SM_CYCAPTION);
  // Uses frame and height, which must therefore be declared above it. With a frame of 4 and a
  // height of 23 the bar runs from (4, 4) to (296, 26).
  const TRect sizeable_bar{frame, frame, kWidth - frame, height + frame - 1};
};

TEST_F(CaptionArea, TheTextOfASizeableWindowLiesBetweenIconAndButtons) {
  // With a frame of 4, an icon of 16 and buttons of 18 the text runs from 25 to 239, leaving room
  // for three buttons.
  const TRect text(2 * frame + icon + 1, frame, kWidth - frame - 3 - 3 * button, sizeable_bar.bottom);
  const TVUXCaptionArea whole = Measure(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  EXPECT_EQ(whole.CaptionRect, sizeable_bar);
  EXPECT_EQ(whole.TextRect, text);
  EXPECT_EQ(whole.Flags, TVUXCaptionFlags{kHasIcon});

  const TVUXCaptionArea cut = VUXNCCalcDrawingArea(window.Get(), {kStartAtText, kEndAtText});
  EXPECT_EQ(cut.CaptionRect, text);
  // When the bar itself is cut to the text, the text inside it starts two pixels further in.
  EXPECT_EQ(cut.TextRect.left, text.left + 2);
}

TEST_F(CaptionArea, AHiddenWindowKeepsTheWholeBandForText) {
  const TVUXCaptionArea area = Measure(WS_OVERLAPPEDWINDOW);
  EXPECT_EQ(area.CaptionRect, sizeable_bar);
  EXPECT_EQ(area.TextRect, TRect(0, 0, kWidth, sizeable_bar.bottom));
}

TEST_F(CaptionArea, AMinimizedBarIsOneBorderLower) {
  const TVUXCaptionArea area = Measure(WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_MINIMIZE);
  EXPECT_EQ(area.Flags, (TVUXCaptionFlags{kHasIcon, kMinimized}));
  EXPECT_EQ(area.CaptionRect.bottom, sizeable_bar.bottom - 1);
  // The width comes from the window, as a minimized one no longer has kWidth. Room is left for two
  // buttons here, not three.
  EXPECT_EQ(area.TextRect.right, VUXWindowRect(window.Get()).Width() - frame - 2 * button);
}

TEST_F(CaptionArea, AToolWindowMeasuresFromTheWholeBand) {
  const TVUXCaptionArea area = Measure(WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_VISIBLE, WS_EX_TOOLWINDOW);
  EXPECT_EQ(area.Flags, TVUXCaptionFlags{kSmallCaption});
  const int left = frame == 4 ? 6 : 4;  // Text never starts on the bar's very edge.
  EXPECT_EQ(area.TextRect,
            TRect(left, 3, kWidth - 5 - GetSystemMetrics(SM_CXSMSIZE), GetSystemMetrics(SM_CYSMCAPTION) + frame - 1));
}

TEST_F(CaptionArea, AFixedWindowHasAnIconOnlyWhenTheCallerSaysSo) {
  constexpr DWORD kStyle = WS_CAPTION | WS_SYSMENU | WS_VISIBLE;
  // The two buttons are help and close. With buttons of 18 the text ends at 257.
  EXPECT_EQ(Measure(kStyle, WS_EX_CONTEXTHELP).TextRect, TRect(5, 3, kWidth - 7 - 2 * button, height + 2));
  EXPECT_TRUE(Measure(kStyle, 0, {kSingleBorder}).Flags.Contains(kHasIcon));
}

}  // namespace
}  // namespace vux
