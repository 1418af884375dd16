/*
 * Exercises text labels on a live form: automatic size, turned fonts, accelerators, twinkling,
 * links and glyphs. Sizes are mostly compared with those of another label or an earlier caption,
 * because the exact numbers depend on the installed fonts. Time passes by hand through manual
 * timers, and a replaced handler records which link would open. Pixels are counted on the screen,
 * so the tests see what was really painted.
 */
#include <tests/support/FormTest.h>
#include <tests/support/Timers.h>
#include <vux/controls/labels/VUXGlyphLabel.h>
#include <vux/controls/labels/VUXLabel.h>
#include <vux/controls/labels/VUXSimpleLabel.h>
#include <vux/controls/panels/VUXCustomStatusBar.h>
#include <vux/core/containers/VUXImageList.h>
#include <vux/core/drawing/VUXMeasureText.h>
#include <vux/core/routines/VUXShell.h>
#include <vux/platform/runtime/FormStreams.h>
#include <vux/platform/stock/Edit.h>

namespace vux {
namespace {

using enum TVUXJumpModes;
using LabelTest = test::TFormTest;

int BlackPixels(TControl& control) { return test::CountPixels(test::CaptureScreen(control), clBlack); }

TEST_F(LabelTest, SizesItselfToTextAndBevel) {
  auto& label = Add<TVUXLabel>();
  label.SetCaption("one two three");
  const TSize line = label.BoundsRect().Size();
  label.Bevel().SetStyleOuter(TVUXBevelStyle::bvRaised);
  // The raised bevel takes one pixel on each side, hence 2 more in both directions.
  EXPECT_EQ(label.BoundsRect().Size(), TSize(line.cx + 2, line.cy + 2));
  // Half the width of the line forces the text to wrap once multi-line is on, which shows as extra
  // height.
  label.SetWidth(line.cx / 2);
  label.SetMultiLine(true);
  EXPECT_GT(label.Height(), line.cy + 8);
}

TEST_F(LabelTest, KeepsTheSizeOfItsTextWhenTheAmpersandShows) {
  auto& label = Add<TVUXLabel>();
  label.SetCaption("&File");
  const int underlined = label.Width();
  // As a prefix the ampersand underlines the F and takes no room; shown as a character it needs
  // its own width.
  label.SetShowAccelChar(false);
  EXPECT_GT(label.Width(), underlined);
}

// An ellipsis is for a label whose size is fixed; an auto-sized one takes the room of its whole text.
TEST_F(LabelTest, GrowsWithItsTextThoughItHasAnEllipsis) {
  for (TVUXBaseLabel* label : std::initializer_list<TVUXBaseLabel*>{&Add<TVUXLabel>(), &Add<TVUXSimpleLabel>()}) {
    label->SetOptions({TVUXLabelOption::loEndEllipsis});
    label->SetCaption("Hi");
    const int short_width = label->Width();
    label->SetCaption("Hi, and a much longer caption");
    EXPECT_GT(label->Width(), 3 * short_width) << label->ClassName();
  }
}

// The system measures such a text as wide as the range allows; with the label's margins on top, the label takes the
// widest size that a window can have, rather than one that the sum has turned round.
TEST_F(LabelTest, SizesItselfToATextThatTheSystemMeasuresToTheEndOfTheRange) {
  auto& label = Add<TVUXLabel>();
  label.SetCaption("clRed");
  label.Font().SetName("No such font");
  label.Font().SetHeight(INT32_MAX);
  label.FontFX().SetTracing(INT32_MAX);
  EXPECT_EQ(label.Width(), 32767);
}

TEST_F(LabelTest, LeavesTheGapThatAStatusBarAsksFor) {
  class TBarWithGap : public TVUXCustomStatusBar {
    int GetControlGap() const override { return 7; }
  };
  // Both labels have the same caption and font settings, so the widths can differ just by the 7
  // that the parent bar returns.
  auto& plain = Add<TVUXLabel>();
  auto& on_bar = Add<TVUXLabel>(Bounds(0, 0, 10, 10), &Add<TBarWithGap>());
  plain.SetCaption("Ready");
  on_bar.SetCaption("Ready");
  EXPECT_EQ(on_bar.Width(), plain.Width() + 7);
}

TEST_F(LabelTest, OnlyATrueTypeFontIsTurned) {
  TFont raster;
  for (const char* name : {"Small Fonts", "Fixedsys", "Courier", "MS Sans Serif"}) {
    // Stops changing the name as soon as one of them yields a font that is not TrueType. An
    // uninstalled name may be replaced by a TrueType font, which is why each result is tested.
    if (VUXIsTrueTypeFont(raster)) raster.SetName(name);
  }
  if (VUXIsTrueTypeFont(raster)) GTEST_SKIP() << "no raster font is installed";
  auto& label = Add<TVUXLabel>();
  label.SetCaption("a long line of text");
  label.SetFont(raster);
  label.FontFX().SetAngle(90);
  // Setting an angle swaps the raster font for Arial, which can be turned. At 90 degrees the long
  // text then runs vertically, so height exceeds width.
  EXPECT_EQ(label.Font().Name(), "Arial");
  EXPECT_GT(label.Height(), label.Width());
  label.SetFont(raster);
  // The reverse order: assigning a raster font to a turned label drops the angle instead of the
  // font.
  EXPECT_EQ(label.FontFX().Angle(), 0);
}

TEST_F(LabelTest, TheAcceleratorFocusesTheControl) {
  // Another edit holds the focus first, so the one under test can gain it through the accelerator
  // alone.
  Add<TEdit>().SetFocus();
  auto& edit = Add<TEdit>();
  auto& label = Add<TVUXSimpleLabel>();
  label.SetCaption("&Name");
  label.SetFocusControl(&edit);
  test::PressKey('N', {TShiftKey::ssAlt});
  EXPECT_TRUE(edit.Focused());
}

TEST_F(LabelTest, Twinkles) {
  test::TManualTimers timers;
  auto& label = Add<TVUXSimpleLabel>();
  label.SetCaption("Attention");
  label.SetTwinkleVisible(100);
  label.SetTwinkle(true);
  EXPECT_GT(BlackPixels(label), 0);
  // Passing exactly the visible time of 100 puts the label into its hidden phase.
  timers.Advance(100);
  EXPECT_EQ(BlackPixels(label), 0);
  label.SetTwinkle(false);
  // Switching off in the hidden phase must bring the text back at once, or the label would stay
  // invisible.
  EXPECT_GT(BlackPixels(label), 0);

  label.SetTwinkleVisible(70);
  EXPECT_THROW(label.SetTwinkle(true), Exception);
  // The call raises after the new value is stored, so the property reads true in spite of the
  // exception.
  EXPECT_TRUE(label.Twinkle());
}

TEST_F(LabelTest, ALinkOpensItsTarget) {
  std::string opened;
  // Takes the place of the real opener, so no mail program or browser starts during the test.
  const TScopedValue opener(VUXLinkOpener(),
                            TEvent<void(const std::string&)>([&](const std::string& link) { opened = link; }));
  auto& label = Add<TVUXSimpleLabel>();
  label.SetCaption("me@example.org");
  label.OnClick = [&](TObject*) { opened = "OnClick"; };
  struct {
    TVUXJumpModes mode;
    const char* jump;
    const char* opened;
  } const rows[] = {{jmInternet, "  ", "mailto:me@example.org"},
                    {jmInternet, "a@b", "a@b"},
                    {jmApplication, "", "me@example.org"},
                    {jmCustom, "a@b", "OnClick"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.opened);
    label.SetJumpMode(row.mode);
    label.SetJump(row.jump);
    test::Click(label);
    EXPECT_EQ(opened, row.opened);
  }
  // Four clicks have passed, yet the counter stands at 1, so it does not run on across the changes
  // of mode and target.
  EXPECT_EQ(label.GetCounter(), 1);
  EXPECT_EQ(label.Font().Color(), label.ActiveColor());
  label.SetJumpMode(jmNone);
  EXPECT_TRUE(label.Font().Style().IsEmpty());
}

TEST_F(LabelTest, ALinkOfAnOlderFormThatFailsDisablesTheLabel) {
  auto& label = Add<TVUXSimpleLabel>();
  // The older property UseAsJump has to load as internet mode, and the file named here is meant
  // not to exist.
  ReadComponentText(R"(object Link: TVUXSimpleLabel UseAsJump = True Jump = 'C:\nowhere\nothing.txt' end)", label);
  EXPECT_EQ(label.JumpMode(), jmInternet);
  label.Execute();
  // A failed jump raises nothing here; it turns the link off and disables the label.
  EXPECT_EQ(label.JumpMode(), jmNone);
  EXPECT_FALSE(label.Enabled());
}

TEST_F(LabelTest, AGlyphAddsItsOwnSizeWhereverItLiesInTheStrip) {
  auto& images = Add<TVUXImageList>();
  TVUXImageListItem& strip = images.AddItem();
  // Four pictures of 16 by 16 make up one item.
  for (int i = 0; i < 4; ++i) strip.Add(TBitmap(16, 16));
  auto& label = Add<TVUXGlyphLabel>();
  label.SetCaption("i");
  label.Alignment().SetAlignText2Glyph(TVUXTextArrange::taTop);
  const int height = label.Height();
  label.SetImageList(&images);
  label.SetImageIndex(3);
  // With the text above the glyph the heights add up, while the width is the larger of the two,
  // here the glyph's 16. Taking the whole strip instead of the picture at index 3 would give 64.
  EXPECT_EQ(label.BoundsRect().Size(), TSize(16, height + 16));
}

}  // namespace

}  // namespace vux
