/*
 * Tests a scroll box for its border, its scroll events and its handling of children out of view.
 * Scrolling is driven by sending scroll messages directly, without a mouse. The event test writes
 * messages and events into one string, so their order can be read off it.
 */
#include <tests/support/FormTest.h>
#include <tests/support/Look.h>
#include <vux/controls/panels/VUXPanelFill.h>
#include <vux/controls/panels/VUXScrollBox.h>
#include <vux/controls/panels/VUXSimplePanel.h>

namespace vux::test {
namespace {

using ScrollBox = TFormTest;

TEST_F(ScrollBox, ItsBorderLiesOutsideTheClientArea) {
  auto& box = Add<TVUXScrollBox>(Bounds(10, 10, 100, 100));
  // The border takes 2 pixels a side in the classic look and 1 in the themed look, hence 96 and
  // then 98.
  EXPECT_EQ(box.ClientWidth(), 96);
  SetLook(TLook::kThemed);
  Pump();
  EXPECT_EQ(box.ClientWidth(), 98);

  box.Bevel().SetMode(TVUXBevelMode::bmCustom);
  box.Bevel().SetBorderWidth(5);
  box.Bevel().SetBorderColor(clRed);
  Add<TVUXSimplePanel>(Bounds(0, 0, 300, 300), &box);
  EXPECT_TRUE(box.ScrollBarsVisible());
  // The border is a ring 5 pixels wide: 10,000 - 8,100 = 1,900 pixels. The scroll bars lie inside
  // it and cover none of it.
  EXPECT_EQ(CountPixels(CaptureScreen(box), clRed), 100 * 100 - 90 * 90);
}

TEST_F(ScrollBox, ReportsSkippedScrollingWithTheNextMessageThatCounts) {
  auto& back = Add<TVUXPanelFill>(Bounds(0, 0, 200, 200));
  back.FillObject().SetStyle(TVUXFillStyle::sfGradient);
  auto& box = Add<TVUXScrollBox>(Bounds(0, 0, 100, 100), &back);
  box.SetTransparent(true);
  Add<TVUXSimplePanel>(Bounds(0, 0, 900, 900), &box);
  std::string trace;
  box.OnScroll = [&](TObject*) { trace += '!'; };
  const auto scroll = [&](UINT msg) {
    trace.clear();
    for (const int code : {SB_LINEDOWN, SB_LINEDOWN, SB_LINEDOWN, SB_LINEDOWN, SB_ENDSCROLL}) {
      // A dot stands for a message sent, and an exclamation mark for an event it caused.
      trace += '.';
      box.Perform(msg, code);
    }
    return trace;
  };

  EXPECT_EQ(scroll(WM_VSCROLL), ".!.!.!.!.");
  box.SetDelta(3);
  // A delta of 0 is not taken over, so 3 stays in force.
  box.SetDelta(0);
  // The third message reports the two before it. The fourth is held back until the end of
  // scrolling reports it.
  EXPECT_EQ(scroll(WM_HSCROLL), "...!..!");
  box.SetInstantUpdate(false);
  // Without instant update a single event comes at the end.
  EXPECT_EQ(scroll(WM_VSCROLL), ".....!");
}

TEST_F(ScrollBox, SavesTheWindowsOfChildrenOutOfView) {
  auto& box = Add<TVUXScrollBox>(Bounds(0, 0, 100, 100));
  auto& upper = Add<TVUXSimplePanel>(Bounds(0, 0, 40, 20), &box);
  auto& lower = Add<TVUXSimplePanel>(Bounds(0, 200, 40, 20), &box);
  const auto windows = [&] {
    // Tells whether the window and its parents are marked visible. Clipping does not matter, so a
    // child scrolled out of view would still count.
    return std::pair<bool, bool>(IsWindowVisible(upper.WindowHandle()), IsWindowVisible(lower.WindowHandle()));
  };
  box.SetSaveResources(true);
  EXPECT_FALSE(lower.HandleAllocated());
  box.Perform(WM_VSCROLL, SB_BOTTOM);
  EXPECT_EQ(windows(), std::pair(false, true));
  box.SetHeight(250);
  EXPECT_EQ(windows(), std::pair(true, true));
  // Both children fitted into 250, so the box has returned to the top, and shrinking hides the
  // lower one.
  box.SetHeight(100);
  EXPECT_EQ(windows(), std::pair(true, false));
  box.SetSaveResources(false);
  EXPECT_EQ(windows(), std::pair(true, true));
}

}  // namespace
}  // namespace vux::test
