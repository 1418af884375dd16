/*
 * Drives speed buttons with simulated mouse input, code and stored forms, and checks the state,
 * clicks and pixels that result. The fixture counts clicks through OnClick, and some tests replace
 * or move that handler. Pressed buttons depend on their group: its members release each other, and
 * permission to have none pressed applies to all of them. The streaming tests build their own
 * buttons without a form, since there the order of construction and reading matters.
 */
#include <tests/controls/buttons/ButtonProbes.h>
#include <tests/support/FormTest.h>
#include <tests/support/Timers.h>
#include <vux/controls/buttons/VUXDockSpeedButton.h>
#include <vux/controls/buttons/VUXExplorerButton.h>
#include <vux/controls/buttons/VUXSpeedButton.h>
#include <vux/controls/panels/VUXPanelFill.h>
#include <vux/controls/panels/VUXSimplePanel.h>
#include <vux/platform/runtime/FormStreams.h>
#include <vux/platform/windowing/Action.h>

namespace vux::test {
namespace {

using enum TVUXButtonState;
using enum TVUXUserButtonStyle;

class SpeedButtonTest : public TFormTest {
 protected:
  SpeedButtonTest() {
    button.OnClick = [this](TObject*) { ++clicks; };
  }

  // Members sit in a row at y 80, clear of the fixture's button, so a click on that one can't
  // reach them.
  TVUXSpeedButton& AddToGroup(int left, int group) {
    auto& member = Add<TVUXSpeedButton>(Bounds(left, 80, 30, 30));
    member.SetGroupIndex(group);
    return member;
  }

  TVUXSpeedButton& button = Add<TVUXSpeedButton>(Bounds(20, 20, 60, 30));
  int clicks = 0;
};

TEST_F(SpeedButtonTest, TheStateFollowsTheMouse) {
  button.SetStyle(ubsFlat);
  const TBitmap resting = CaptureScreen(button);
  MoveMouse(button);
  EXPECT_EQ(button.State(), bsMouseOver);
  EXPECT_FALSE(SamePixels(CaptureScreen(button), resting));
  MouseDown();
  EXPECT_EQ(button.State(), bsDown);
  // Column 100 is outside the button, which is 60 wide. While the mouse button is held, leaving
  // shows the button up and returning shows it down again, without a new press.
  MoveMouse(button, TPoint(100, 10));
  EXPECT_EQ(button.State(), bsUp);
  MoveMouse(button);
  EXPECT_EQ(button.State(), bsDown);
  MouseUp();
  EXPECT_EQ(button.State(), bsMouseOver);
  MoveMouse(*form, TPoint(5, 250));
  EXPECT_TRUE(SamePixels(CaptureScreen(button), resting));
}

// The message claims that the mouse entered although the pointer was never moved there. No leave
// message follows, so the poll after 100 ms has to notice. The manual timers must exist before the
// message starts the polling.
TEST_F(SpeedButtonTest, PollingNoticesAMouseThatNeverLeft) {
  TManualTimers timers;
  button.Perform(CM_MOUSEENTER);
  ASSERT_EQ(button.State(), bsMouseOver);
  timers.Advance(100);
  EXPECT_EQ(button.State(), bsUp);
}

// Without a group a button can't stay pressed. In group 1 the first click presses it and releases
// its mate; the second click and SetPressed(false) change nothing, because one member must stay
// pressed, so the count is 1. Group 2 is unaffected.
TEST_F(SpeedButtonTest, AGroupHasOnePressedButton) {
  button.SetPressed(true);
  EXPECT_FALSE(button.Pressed());
  button.SetGroupIndex(1);
  auto& mate = AddToGroup(20, 1);
  auto& stranger = AddToGroup(60, 2);
  mate.SetPressed(true);
  stranger.SetPressed(true);

  Click(button);
  Click(button);
  button.SetPressed(false);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button.State(), bsOptionSet);
  EXPECT_FALSE(mate.Pressed());
  EXPECT_TRUE(stranger.Pressed());

  // Setting this on the mate is enough, as the group shares it. The next click releases the button
  // and counts as the second.
  mate.SetAllowAllUp(true);
  Click(button);
  EXPECT_FALSE(button.Pressed());
  EXPECT_EQ(clicks, 2);
}

TEST_F(SpeedButtonTest, ADisabledButtonKeepsADisabledState) {
  // The button is disabled in the middle of its own click, so the rest of the mouse handling must
  // not put an enabled state back.
  button.OnClick = [&](TObject*) { button.SetEnabled(false); };
  button.SetStyle(ubsExplorer);
  Click(button);
  EXPECT_EQ(button.State(), bsDisabledUp);
  button.SetGroupIndex(1);
  button.SetPressed(true);
  EXPECT_EQ(button.State(), bsDisabledDown);
  AddToGroup(20, 1).SetPressed(true);
  EXPECT_EQ(button.State(), bsDisabledUp);
}

TEST_F(SpeedButtonTest, EveryBuiltInGlyphShowsItsShapeEngravedWhenDisabled) {
  // Engraving takes the black ink of a glyph alone, so a built-in glyph must outline its shape in black: neither a
  // blank button nor a solid silhouette. The glyphs are 13 x 14 pixels.
  constexpr int kLeastShadow = 12;
  // Half of the 182 pixels, or 91, is the limit above which a glyph counts as a silhouette.
  constexpr int kMostShadow = 13 * 14 / 2;
  // This local button hides the fixture's member of the same name.
  auto& button = Add<TVUXDockSpeedButton>(Bounds(20, 60, 30, 30));
  button.SetGlyphKind(TVUXGlyphKind::gkCustom);
  button.SetEnabled(false);
  // Shadow pixels that appear without a built-in glyph are counted first and subtracted below, so
  // borders don't distort the limits.
  const int plain = CountPixels(PaintToBitmap(button), clBtnShadow);
  for (const TVUXGlyphKind kind : TSet<TVUXGlyphKind>::All() - TVUXGlyphKind::gkCustom) {
    SCOPED_TRACE(EnumName(kind));
    button.SetGlyphKind(kind);
    const int shadow = CountPixels(PaintToBitmap(button), clBtnShadow) - plain;
    EXPECT_GE(shadow, kLeastShadow);
    EXPECT_LE(shadow, kMostShadow);
  }
}

TEST_F(SpeedButtonTest, OnlyTheComboStripOpensTheMenu) {
  auto& menu = Add<TMenuProbe>();
  menu.while_open = [&] { EXPECT_EQ(button.State(), bsDropDownOpen); };
  button.SetDropDownMenu(&menu);
  button.SetDropDownCombo(true);
  EXPECT_EQ(button.Width(), 72);
  // The combo strip adds 12 pixels to the width of 60. Column 59 is therefore the last of the
  // button proper and clicks, while column 60 is the first of the strip and opens the menu.
  Click(button, TPoint(59, 10));
  Click(button, TPoint(60, 10));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(menu.places.size(), 1U);
}

// Closing the menu has to work out the state anew: up for a plain button, but bsOptionSet for one
// that is pressed in its group.
TEST_F(SpeedButtonTest, AMenuOpenedByCodeLeavesTheRightState) {
  button.SetDropDownMenu(&Add<TMenuProbe>());
  button.SetAllowMouseOver(false);
  button.DropDown();
  EXPECT_EQ(button.State(), bsUp);
  button.SetGroupIndex(1);
  button.SetPressed(true);
  button.DropDown();
  EXPECT_EQ(button.State(), bsOptionSet);
}

TEST_F(SpeedButtonTest, WithoutOnClickTheActionsHandlerRuns) {
  auto& action = Add<TAction>();
  // Moves the counting handler to the action and leaves OnClick empty, so a count of 1 can only
  // come from the action.
  action.OnExecute = std::exchange(button.OnClick, {});
  button.SetAction(&action);
  Click(button);
  EXPECT_EQ(clicks, 1);
}

TEST_F(SpeedButtonTest, NeedsRoomForOnePictureOfTheStrip) {
  button.SetGlyph(Swatch({48, 16}, clRed));
  // The strip is 48 wide, three times its height. Integer division accepts widths from 16 to 31,
  // which allows a margin around one picture but not the whole strip, which would give at least 3.
  EXPECT_EQ(button.GetNeededSizeRect({0, 0, 200, 100}).Size().cx / 16, 1);
}

TEST_F(SpeedButtonTest, ShowsTheBackgroundThroughNestedPanels) {
  auto& back = Add<TVUXPanelFill>(Bounds(100, 20, 200, 200));
  back.FillObject().SetStyle(TVUXFillStyle::sfGradient);
  auto& glass = Add<TVUXSimplePanel>(Bounds(20, 30, 150, 150), &back);
  glass.SetTransparent(true);
  // Taken before the button moves in, this is what must be seen again once the mouse has left,
  // through the button and the transparent panel alike.
  const TBitmap bare = CaptureScreen(back);
  button.SetParent(&glass);
  button.SetStyle(ubsExplorer);
  Click(button);
  MoveMouse(*form, TPoint(5, 250));
  EXPECT_TRUE(SamePixels(CaptureScreen(back), bare));
  button.SetStyle(ubsFlat);
  EXPECT_FALSE(button.Transparent());
}

// The second button's constructor runs before the text is read, so the text must carry both
// settings to replace what it set.
TEST(SpeedButtonStreaming, AnExplorerButtonKeepsWhatItsConstructorWouldChange) {
  auto saved = CreateOwned<TVUXExplorerButton>();
  saved->SetStyle(ubsAutoDetect);
  saved->SetUnColorMain(true);
  auto loaded = CreateOwned<TVUXExplorerButton>();
  ReadComponentText(ComponentToText(*saved), *loaded);
  EXPECT_EQ(loaded->Style(), ubsAutoDetect);
  EXPECT_TRUE(loaded->UnColorMain());
}

// Switching the strip on at run time widens the button, but a stored width already includes it.
// Adding the 20 pixels again would give 70.
TEST(SpeedButtonStreaming, TheComboStripIsNotAddedAgain) {
  auto button = CreateOwned<TVUXSpeedButton>();
  ReadComponentText("object B: TVUXSpeedButton Width = 50 DropDownCombo = True DropDownComboWidth = 20 end", *button);
  EXPECT_EQ(button->Width(), 50);
}

}  // namespace
}  // namespace vux::test
