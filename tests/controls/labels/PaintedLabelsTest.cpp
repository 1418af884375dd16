/*
 * Checks labels that draw their own figures: LED digits, letters filled with a picture or brush,
 * and transformed text. Most tests compare screen captures or count pixels of one colour, before
 * and after a change. Where equal pictures could also mean that nothing was drawn, a further check
 * demands that some pixels have the text's colour.
 */
#include <tests/support/FormTest.h>
#include <vux/controls/labels/VUXGraphicLabel.h>
#include <vux/controls/labels/VUXLEDLabel.h>
#include <vux/controls/labels/VUXLabelFill.h>
#include <vux/core/containers/VUXBitmapList.h>

namespace vux {
namespace {

using PaintedLabelsTest = test::TFormTest;

TEST_F(PaintedLabelsTest, LEDDigitsArePaddedBehindTheSign) {
  auto& label = Add<TVUXLEDLabel>();
  label.SetDigits(3);
  // A count of 0 is not taken over, so the three digits set before stay in force for the rows
  // below.
  label.SetDigits(0);
  // The sign uses up one of the three places: -5 becomes "-05". For -100 four would be needed, so
  // dashes fill the display.
  for (const auto& [value, text] : {std::pair(7, "007"), {-5, "-05"}, {999, "999"}, {-100, "---"}}) {
    SCOPED_TRACE(value);
    EXPECT_EQ(label.ValueString(value), text);
  }
}

TEST_F(PaintedLabelsTest, ANewValueReplacesTheOldDigits) {
  auto& label = Add<TVUXLEDLabel>();
  label.SetStyle(TVUXLEDStyle::lsInteger);
  label.SetAutoSize(true);
  EXPECT_GE(label.Width(), 2 * label.LED().GetWidth());
  for (const bool transparent : {false, true}) {
    SCOPED_TRACE(transparent ? "transparent" : "opaque");
    label.SetTransparent(transparent);
    label.SetValue(88);
    // 88 lights all segments of both digits and so gives the highest count. Segments left over
    // after the change to 11 would keep the count from falling.
    const int all_lit = test::CountPixels(test::CaptureScreen(label), clLime);
    label.SetValue(11);
    const TBitmap shown = test::CaptureScreen(label);
    EXPECT_LT(test::CountPixels(shown, clLime), all_lit);
    // A painting into an empty bitmap holds no old digits, so equality shows that the screen holds
    // none either.
    EXPECT_TRUE(test::SamePixels(shown, test::PaintToBitmap(label)));
  }
}

TEST_F(PaintedLabelsTest, ALEDLabelLargerThanAnyBitmapPaintsWhatShows) {
  auto& label = Add<TVUXLEDLabel>(Bounds(0, 0, 200, 100));
  label.SetStyle(TVUXLEDStyle::lsInteger);
  label.SetValue(88);
  // A fixed part of the screen where the label's top left corner lies; it stays the same while the
  // label grows.
  const TRect corner(form->ClientOrigin(), TSize(200, 100));
  for (const bool transparent : {false, true}) {
    SCOPED_TRACE(transparent ? "transparent" : "opaque");
    label.SetTransparent(transparent);
    label.SetSize(200, 100);
    const TBitmap small = test::CaptureScreen(corner);
    // A bitmap for this whole area would need over a billion pixels, so painting has to confine
    // itself to the part in view.
    label.SetSize(32767, 32767);
    EXPECT_TRUE(test::SamePixels(test::CaptureScreen(corner), small));
  }
  EXPECT_GT(test::CountPixels(test::CaptureScreen(corner), clLime), 0);
}

TEST_F(PaintedLabelsTest, LettersShowThePictureFromTheListUnlessDisabled) {
  TBitmap red(8, 8);
  red.Canvas().FillRect(red.Rect(), clRed);
  auto& list = Add<TVUXBitmapList>();
  list.AddItem().SetBitmap(red);
  auto& label = Add<TVUXLabelFill>();
  label.SetCaption("Hill");
  const int letters = test::CountPixels(test::CaptureScreen(label), clBlack);
  ASSERT_GT(letters, 0);
  label.FillObject().SetStyle(TVUXFillStyle::sfBitmapList);
  label.SetImageList(&list);
  // As many red pixels as there were black ones: the picture fills the letters and nothing around
  // them.
  EXPECT_EQ(test::CountPixels(test::CaptureScreen(label), clRed), letters);
  label.SetEnabled(false);
  EXPECT_EQ(test::CountPixels(test::CaptureScreen(label), clRed), 0);
}

TEST_F(PaintedLabelsTest, AFillLeavesTheLettersOfAFigureInPlace) {
  auto& label = Add<TVUXGraphicLabel>();
  label.SetCaption("Hill");
  label.Bevel().SetStyleOuter(TVUXBevelStyle::bvLowered);
  label.SetAutoSize(true);
  const TBitmap plain = test::CaptureScreen(label);
  ASSERT_GT(test::CountPixels(plain, clBlack), 0);
  // The brush has the colour of the plain text, so a figure that the fill shifts by even one pixel
  // would differ from the first capture.
  label.FillObject().Brush().SetColor(clBlack);
  label.FillObject().SetStyle(TVUXFillStyle::sfBrush);
  EXPECT_TRUE(test::SamePixels(test::CaptureScreen(label), plain));
}

TEST_F(PaintedLabelsTest, AssignCopiesTheFigureButNotItsDirection) {
  auto& source = Add<TVUXGraphicLabel>();
  source.SetTransform(TVUXTransLabelTypes::tmStairs);
  source.SetInvertCaption(true);
  source.SetAutoSize(true);
  auto& copy = Add<TVUXGraphicLabel>();
  copy.Assign(source);
  EXPECT_EQ(copy.Transform(), TVUXTransLabelTypes::tmStairs);
  EXPECT_TRUE(copy.AutoSize());
  // The copy keeps its own default for the direction, although the source was inverted.
  EXPECT_FALSE(copy.InvertCaption());
}

}  // namespace

}  // namespace vux
