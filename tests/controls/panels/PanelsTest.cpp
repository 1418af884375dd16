/*
 * Covers panels with bevels, group boxes, filled panels and static texts on a live form. Layout is
 * checked through an aligned child, whose bounds reveal how much room borders and captions take.
 * Painting is checked through a telltale colour or by comparison with a freshly created control of
 * the same settings. The remaining tests follow fonts, accelerators and focus from parent to child
 * or from a text to its target.
 */
#include <tests/support/FormTest.h>
#include <tests/support/Look.h>
#include <vux/controls/panels/VUXGroupBox.h>
#include <vux/controls/panels/VUXPanelFill.h>
#include <vux/controls/panels/VUXSimplePanel.h>
#include <vux/controls/panels/VUXStaticText.h>

namespace vux::test {
namespace {

using enum TVUXBevelMode;
using enum TVUXGroupCaptionAlign;

using BevelPanel = TFormTest;
using GroupBox = TFormTest;
using PanelFill = TFormTest;
using StaticText = TFormTest;

TEST_F(BevelPanel, AlignsInsideItsBevelOrItsWindowsBorder) {
  auto& panel = Add<TVUXSimplePanel>(Bounds(0, 0, 100, 60));
  auto& child = Add<TVUXSimplePanel>({}, &panel);
  child.SetAlign(TAlign::alClient);
  panel.Bevel().SetBorderWidth(5);
  // A border of 5 on each side leaves 90 by 50, starting at (5, 5).
  EXPECT_EQ(child.BoundsRect(), Bounds(5, 5, 90, 50));
  panel.Bevel().SetMode(bmWindows);
  // A Windows border lies outside the client area, so the child starts at 0. It takes 2 pixels a
  // side in 3D and 1 without, and the earlier border width of 5 no longer counts.
  EXPECT_EQ(child.BoundsRect(), Bounds(0, 0, 96, 56));
  panel.SetCtl3D(false);
  EXPECT_EQ(child.BoundsRect(), Bounds(0, 0, 98, 58));
  panel.SetBevel(TVUXBevel());
  EXPECT_EQ(child.BoundsRect(), Bounds(0, 0, 100, 60));
}

TEST_F(BevelPanel, AFlatBevelShowsUnderTheMouseAndWithTheFocus) {
  auto& panel = Add<TVUXSimplePanel>(Bounds(50, 50, 100, 60));
  panel.Bevel().SetStyleOuter(TVUXBevelStyle::bvRaised);
  // Red appears nowhere else here, so a single red pixel means that the bevel is drawn.
  panel.Bevel().SetLightColor(clRed);
  panel.SetFlat(true);
  const auto shows_bevel = [&] { return CountPixels(CaptureScreen(panel), clRed) > 0; };
  EXPECT_FALSE(shows_bevel());
  MoveMouse(panel);
  EXPECT_TRUE(shows_bevel());
  // A repaint under a resting mouse has to draw the bevel again, not just the moment of entry.
  panel.Invalidate();
  EXPECT_TRUE(shows_bevel()) << "after repainting";
  MoveMouse(*form, TPoint(5, 5));
  EXPECT_FALSE(shows_bevel());
  panel.SetFocus();
  MoveMouse(panel);
  MoveMouse(*form, TPoint(5, 5));
  // The mouse has left, but the focus keeps the bevel in view.
  EXPECT_TRUE(shows_bevel());
}

TEST_F(GroupBox, TheCaptionsSideGivesUpItsHeightAndShowsTheText) {
  auto& box = Add<TVUXGroupBox>(Bounds(0, 0, 120, 120));
  auto& child = Add<TVUXSimplePanel>({}, &box);
  child.SetAlign(TAlign::alClient);
  box.SetCaption("MMM");
  box.CaptionFont().SetName("Arial");
  box.CaptionFont().SetColor(clRed);
  const int small_line = box.GetCaptionHeight();
  box.CaptionFont().SetSize(20);
  const int line = box.GetCaptionHeight();
  EXPECT_GT(line, small_line);
  EXPECT_EQ(child.Top(), line + 2);

  // The frame takes 2 pixels on each side, and the side with the caption gives up one line height
  // more. With a line of 30, a caption at the bottom would leave (2, 2, 118, 88).
  const std::pair<TVUXGroupCaptionAlign, TRect> kCases[] = {{gcaLeftTop, {line + 2, 2, 118, 118}},
                                                            {gcaBottomCenter, {2, 2, 118, 118 - line}},
                                                            {gcaRightTop, {2, 2, 118 - line, 118}},
                                                            {gcaTopRight, {2, line + 2, 118, 118}}};
  for (const auto& [alignment, inside] : kCases) {
    box.SetAlignment(alignment);
    EXPECT_EQ(child.BoundsRect(), inside) << Ord(alignment);
    // The layout alone could be right with no text drawn, so the red letters are looked for on
    // each side.
    EXPECT_GT(CountPixels(CaptureScreen(box), clRed), 50) << Ord(alignment);
  }
}

TEST_F(GroupBox, TheCaptionFontFollowsTheParentUntilItIsChanged) {
  auto& box = Add<TVUXGroupBox>();
  form->Font().SetSize(14);
  EXPECT_EQ(box.CaptionFont().Size(), 14);
  // Changing the caption font directly cuts its tie to the parent; the form's later change to 16
  // must not reach it.
  box.CaptionFont().SetSize(9);
  form->Font().SetSize(16);
  EXPECT_EQ(box.CaptionFont().Size(), 9);
  box.SetCaptionParentFont(true);
  // Turning the tie on again fetches the parent's current size at once.
  EXPECT_EQ(box.CaptionFont().Size(), 16);
}

TEST_F(GroupBox, ItsAcceleratorFocusesTheFirstChild) {
  auto& box = Add<TVUXGroupBox>();
  box.SetCaption("&Group");
  auto& child = Add<TVUXSimplePanel>(Bounds(10, 20, 20, 20), &box);
  PressKey('G', {TShiftKey::ssAlt});
  // The box hands the focus on to its child instead of keeping it.
  EXPECT_TRUE(child.Focused());
}

TEST_F(PanelFill, AGradientFollowsTheSizeEvenWithBufferedEffects) {
  auto& panel = Add<TVUXPanelFill>(Bounds(0, 0, 200, 200));
  panel.BackFX().SetBuffered(true);
  panel.FillObject().SetStyle(TVUXFillStyle::sfGradient);
  // The buffered background was made for 200 by 200. It has to be rebuilt here, or the small panel
  // would show a corner of the large gradient.
  panel.SetSize(60, 60);
  auto& fresh = Add<TVUXPanelFill>(Bounds(100, 0, 60, 60));
  fresh.SetFillObject(panel.FillObject());
  EXPECT_TRUE(SamePixels(CaptureScreen(panel), CaptureScreen(fresh)));
}

TEST_F(PanelFill, ABackgroundInSystemColoursFollowsTheirChange) {
  const auto add = [this](int left) -> TVUXPanelFill& {
    auto& panel = Add<TVUXPanelFill>(Bounds(left, 0, 60, 60));
    panel.FillObject().SetStyle(TVUXFillStyle::sfGradient);
    panel.FillObject().Gradient().SetColor(clBtnFace);
    panel.FillObject().Gradient().SetEndColor(clBtnShadow);
    return panel;
  };
  TVUXPanelFill& panel = add(0);
  // Makes the panel paint before the colour changes, so a background it has kept would hold the
  // old colours.
  CaptureScreen(panel);
  const TSystemColorChange face(COLOR_BTNFACE, RGB(200, 10, 10));
  // Created after the change and therefore drawn in the new colours.
  TVUXPanelFill& fresh = add(100);
  EXPECT_TRUE(SamePixels(CaptureScreen(panel), CaptureScreen(fresh)));
}

TEST_F(PanelFill, AnInheritedFontEndsTheInheriting) {
  auto& panel = Add<TVUXPanelFill>();
  panel.SetParentFont(true);
  form->Font().SetSize(15);
  // Taking over the form's new font counts as a change of the panel's own font, which switches
  // ParentFont off.
  EXPECT_FALSE(panel.ParentFont());
}

TEST_F(StaticText, TakesTheSizeOfItsCaptionWithoutWrapping) {
  auto& text = Add<TVUXStaticText>();
  text.SetCaption("a");
  const TSize letter = text.BoundsRect().Size();
  // Neither wrapping nor an ellipsis may limit the size: the longer caption stays on one line and
  // gets its full width.
  text.SetMultiLine(true);
  text.SetOptions({TVUXLabelOption::loEndEllipsis});
  text.SetCaption("a line of several words");
  EXPECT_GT(text.Width(), 5 * letter.cx);
  EXPECT_EQ(text.Height(), letter.cy);
  // An explicit line break does add a line, while the widest line remains a single letter.
  text.SetCaption("a\r\na");
  EXPECT_GT(text.Height(), letter.cy);

  text.SetAutoSize(false);
  text.SetCaption("a line of several words");
  // With automatic size off, the width of the last caption, one letter, is kept.
  EXPECT_EQ(text.Width(), letter.cx);
}

TEST_F(StaticText, RepaintsACaptionOfTheSameSizeAndThenRests) {
  auto& text = Add<TVUXStaticText>();
  text.FontFX().SetAngle(30);
  text.SetCaption("17");
  const TBitmap before = CaptureScreen(text);
  // The digits change places, so the size stays the same and no resize causes the repaint; the
  // caption itself has to ask for it.
  text.SetCaption("71");
  text.Update();
  // No part may be waiting to be painted after the update. A text that invalidates itself while
  // painting would never come to rest.
  EXPECT_FALSE(GetUpdateRect(text.Handle(), nullptr, FALSE));
  EXPECT_FALSE(SamePixels(CaptureScreen(text), before));
}

TEST_F(StaticText, ItsAcceleratorFocusesAControlWhileThatLives) {
  auto& text = Add<TVUXStaticText>();
  // Held by the test rather than the form, so it can be destroyed before the text.
  auto target = CreateOwned<TVUXSimplePanel>();
  target->SetParent(form.Get());
  text.SetCaption("&Name");
  text.SetFocusControl(target.Get());
  text.SetEnabled(false);
  // A disabled text leaves the key unhandled, and the result 0 lets others look at it.
  EXPECT_EQ(text.Perform(CM_DIALOGCHAR, 'n'), 0);
  text.SetEnabled(true);
  PressKey('N', {TShiftKey::ssAlt});
  EXPECT_TRUE(target->Focused());
  target.Reset();
  // The destroyed target must be forgotten, or the next accelerator would reach a dead control.
  EXPECT_EQ(text.FocusControl(), nullptr);
}

}  // namespace
}  // namespace vux::test
