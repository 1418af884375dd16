/*
 * Measures and draws text letter by letter under the various transforms. Expected sizes are built
 * from the size of a single "W" in the same font, so they do not depend on the exact font metrics.
 * Drawings are judged by colour: the letters are red, so black or blue pixels can only come from
 * the copies behind them. The fixture's font and caption are shared by Measured and Drawn, and a
 * change to either affects every later call in that test.
 */
#include <tests/support/Painting.h>
#include <vux/core/appearance/VUXFxCaption.h>
#include <vux/core/drawing/VUXTransformedText.h>

namespace vux {
namespace {

using enum TVUXTransLabelAttributes;
using enum TVUXTransLabelTypes;

class TransformedText : public testing::Test {
 protected:
  TransformedText() {
    font.SetName("Arial");
    font.SetSize(20);
    font.SetColor(clRed);
  }

  // A bitmap of one pixel is enough, since the size must not depend on the room there is.
  TSize Measured(std::string_view text, const TVUXTextTransform& transform = {}) const {
    return CalcSize(TBitmap(1, 1).Canvas(), font, caption, text, transform).Size();
  }

  TBitmap Drawn(std::string_view text, const TVUXTextTransform& transform = {}) const {
    TBitmap bitmap(100, 100);
    SpecialTextOut(bitmap.Canvas(), bitmap.Rect(), font, caption, text, transform);
    return bitmap;
  }

  TFont font;
  TVUXFxCaption caption;
};

TEST_F(TransformedText, TheSizeAddsUpTheLetters) {
  const TSize w = TScreenCanvas(font).TextExtent("W");
  EXPECT_EQ(Measured(""), TSize());
  EXPECT_EQ(Measured("WWW"), TSize(3 * w.cx, w.cy));
  // taEqualLetters gives each letter the width of the widest, so the two narrow ones count as "W".
  EXPECT_EQ(Measured("iWi", {.Attributes = {taEqualLetters}}), TSize(3 * w.cx, w.cy));
  // The depth is added to every letter: two letters at depth 3 are 6 wider.
  EXPECT_EQ(Measured("WW", {.PerspectiveDepth = 3, .Attributes = {taPerspective}}).cx, 2 * (w.cx + 3));
  // The arrow adds the factor twice, 2 * 7 = 14.
  EXPECT_EQ(Measured("WWWWW", {.Transform = tmArrow, .Factor = 7}).cy, w.cy + 14);
  EXPECT_EQ(Measured("WWW", {.Transform = tmHalfcircle, .Factor = 100}).cy, w.cy + 10);
  EXPECT_LT(Measured("WWW", {.Transform = tmStairs}).cx, 3 * w.cx);
  caption.SetAngle(90);
  // The letters stay upright, and so lean against their baseline.
  EXPECT_EQ(Measured("WWW"), TSize(2 * w.cy, 2 * w.cx + Round(w.cy / 2.5)));
}

TEST_F(TransformedText, ASingleLetterIsMeasuredAndDrawnInEveryTransform) {
  // A single letter is the edge case for spreading text along a path, because the number of gaps
  // between letters is zero and cannot be divided by.
  for (const TVUXTransLabelTypes type : TSet<TVUXTransLabelTypes>::All()) {
    const TVUXTextTransform transform{.Transform = type, .Factor = 20, .Attributes = {taAutoToggled}};
    EXPECT_GT(Measured("W", transform).cx, 0) << EnumName(type);
    // Fewer white pixels than the bitmap holds means that something was drawn.
    EXPECT_LT(test::CountPixels(Drawn("W", transform), clWhite), 100 * 100) << EnumName(type);
  }
}

TEST_F(TransformedText, CopiesAndOrder) {
  EXPECT_TRUE(test::SamePixels(Drawn("Hi", {.InvertCaption = true}), Drawn("iH")));
  EXPECT_GT(test::CountPixels(Drawn("HH", {.PerspectiveDepth = 4, .Attributes = {taPerspective}}), clBlack), 0);
  // Set only now, because the shadow would also appear in the comparisons above.
  caption.SetStyle(TVUXThreeDStyle::tdShadow);
  caption.SetShadowDepth(5);
  caption.SetShadowColor(clBlue);
  EXPECT_GT(test::CountPixels(Drawn("HH"), clBlue), 0);
  // The shadow must lie behind the letters and not cover them.
  EXPECT_GT(test::CountPixels(Drawn("HH"), clRed), 0);
}

}  // namespace
}  // namespace vux
