/*
 * Checks text drawn with shadows, raised, sunken and extruded looks, rotation and outlines, and
 * the measuring that reserves room for them. The fixture holds a caption with the effect settings
 * and a font; Drawn runs the library, while ByHand draws plain copies of the same word at given
 * offsets and colours. Equal pixels then prove the offsets, colours and order. The measuring tests
 * compare with the plain extent of the text, so they hold for whatever font is installed.
 */
#include <gtest/gtest.h>
#include <tests/support/Painting.h>
#include <vux/core/appearance/VUXFxCaption.h>
#include <vux/core/drawing/VUXDrawText.h>
#include <vux/core/drawing/VUXMeasureText.h>

namespace vux {
namespace {

using enum TVUXDrawTextStyle;
using enum TVUXThreeDStyle;

constexpr TRect kAll(0, 0, 120, 120);
constexpr TColor kText = clBlack;
constexpr TColor kLight = clRed;
constexpr TColor kShadow = clBlue;
constexpr TColor kBrush = clLime;

struct TCopy {
  TPoint offset;
  TColor color;
};

/// Text is compared only with the same text drawn by hand, so the font's pixels do not matter.
class DrawTextTest : public testing::Test {
 protected:
  DrawTextTest() {
    caption.SetLightColor(kLight);
    caption.SetLightDepth(2);
    caption.SetShadowColor(kShadow);
    caption.SetShadowDepth(3);
    font.SetName("Arial");
    font.SetHeight(-24);
    font.SetColor(kText);
  }

  void Prepare(TBitmap& bitmap) const {
    bitmap.Canvas().SetFont(font);
    bitmap.Canvas().Brush().SetColor(kBrush);
  }

  // The last rectangle, the left 20 pixels, takes effect with dtClip. Leaving dtEnabled out of the
  // style draws the text disabled.
  TBitmap Drawn(TVUXDrawTextStyles style, UINT flags = 0, const TRect& rect = kAll) const {
    TBitmap bitmap(kAll.Size(), TPixelFormat::pf24bit);
    Prepare(bitmap);
    VUXDrawTextExt(bitmap.Canvas(), "Hello", &caption, rect, flags, style, TRect(0, 0, 20, 120));
    return bitmap;
  }

  TBitmap ByHand(const std::vector<TCopy>& copies, UINT flags = 0) const {
    TBitmap bitmap(kAll.Size(), TPixelFormat::pf24bit);
    Prepare(bitmap);
    // The fixture's brush is lime; a clear style keeps later copies from painting a background
    // over earlier ones.
    bitmap.Canvas().Brush().SetStyle(TBrushStyle::bsClear);
    for (const TCopy& copy : copies) {
      bitmap.Canvas().Font().SetColor(copy.color);
      bitmap.Canvas().DrawText("Hello", kAll.Moved(copy.offset), flags);
    }
    return bitmap;
  }

  TRect Measure(std::string_view text, int margin = 0) {
    return VUXDrawTextCalc(text, &caption, {5, 7, 100, 7}, font, false, true, margin, 0);
  }

  // Ink is whatever is not white, so this needs a bitmap whose paper is still white. With no ink
  // the result is empty.
  static TRect InkBounds(const TBitmap& bitmap) {
    const auto rows = bitmap.ReadRows<TPixel24>();
    TRect ink;
    for (int y = 0; y < bitmap.Height(); ++y) {
      for (int x = 0; x < bitmap.Width(); ++x) {
        if (rows[y][x].Color() != clWhite) ink = ink.Union(Bounds(x, y, 1, 1));
      }
    }
    return ink;
  }

  TVUXFxCaption caption;
  TFont font;
};

TEST_F(DrawTextTest, EachStyleDrawsItsCopiesInOrder) {
  // Light is 2 deep and shadow 3, and later copies cover earlier ones. Where both are used the
  // farthest copy lies at 2 + 3 = 5, as in tdSunkenShadow: shadow at 0, text at 3, light at 5. The
  // group is moved so that its top left copy stays at 0. The two tdPColor styles draw the text
  // itself in the brush colour.
  const struct {
    TVUXThreeDStyle style;
    std::vector<TCopy> copies;
  } rows[] = {
      {tdNone, {{{0, 0}, kText}}},
      {tdSunken, {{{2, 2}, kLight}, {{0, 0}, kText}}},
      {tdRaised, {{{0, 0}, kLight}, {{2, 2}, kText}}},
      {tdSunkenShadow, {{{0, 0}, kShadow}, {{5, 5}, kLight}, {{3, 3}, kText}}},
      {tdRaisedShadow, {{{5, 5}, kShadow}, {{0, 0}, kLight}, {{2, 2}, kText}}},
      {tdPColorSunken, {{{0, 0}, kShadow}, {{5, 5}, kLight}, {{3, 3}, kBrush}}},
      {tdPColorRaised, {{{5, 5}, kShadow}, {{0, 0}, kLight}, {{2, 2}, kBrush}}},
      {tdShadow, {{{3, 3}, kShadow}, {{0, 0}, kText}}},
      {tdExtrude, {{{1, 1}, kShadow}, {{2, 2}, kShadow}, {{3, 3}, kShadow}, {{3, 3}, kText}}},
  };
  for (const auto& row : rows) {
    caption.SetStyle(row.style);
    EXPECT_TRUE(test::SamePixels(Drawn({dtEnabled}), ByHand(row.copies))) << EnumName(row.style);
  }
  caption.SetStyle(tdShadow);
  // Aligned right, the group moves left by the shadow's 3 pixels, so that the shadow still ends
  // inside the rectangle.
  EXPECT_TRUE(test::SamePixels(Drawn({dtEnabled}, DT_RIGHT), ByHand({{{0, 3}, kShadow}, {{-3, 0}, kText}}, DT_RIGHT)));
}

TEST_F(DrawTextTest, AShadedExtrusionMixesSystemColorsByTheirLook) {
  caption.SetStyle(tdExtrudeEnh);
  caption.SetOrientation(TVUXThreeDOrientation::toBottomLeft);
  caption.SetShadowDepth(2);
  // Both ends of the shading are the same system colour, so the shades between them must look like
  // it too, however they are weighted.
  caption.SetLightColor(clBtnShadow);
  caption.SetShadowColor(clBtnShadow);
  EXPECT_TRUE(
      test::SamePixels(Drawn({dtEnabled}), ByHand({{{1, 2}, clBtnShadow}, {{2, 1}, clBtnShadow}, {{2, 1}, kText}})));
}

TEST_F(DrawTextTest, ADisabledTextFollowsItsDisabledStyle) {
  using enum TVUXDisabledStyle;
  const std::vector<TCopy> etched = {{{2, 2}, kLight}, {{0, 0}, clGrayText}};
  const std::vector<TCopy> gray = {{{3, 3}, kShadow}, {{0, 0}, clGrayText}};
  // ds3d is etched without the flag, dsStandard is grey even with it, and dsAuto follows
  // dt3DDisabled. Etching replaces the caption's own shadow with a light copy, grey text keeps the
  // shadow, and dsNone looks like enabled text.
  const struct {
    TVUXDisabledStyle disabled_style;
    TVUXDrawTextStyles style;
    std::vector<TCopy> copies;
  } rows[] = {{ds3d, {}, etched},
              {dsAuto, {dt3DDisabled}, etched},
              {dsAuto, {}, gray},
              {dsStandard, {dt3DDisabled}, gray},
              {dsNone, {dt3DDisabled}, {{{3, 3}, kShadow}, {{0, 0}, kText}}}};
  caption.SetStyle(tdShadow);
  for (const auto& row : rows) {
    caption.SetDisabledStyle(row.disabled_style);
    EXPECT_TRUE(test::SamePixels(Drawn(row.style), ByHand(row.copies))) << EnumName(row.disabled_style);
  }
}

// The system reorders such a line before it places the characters, and would hand each the advance of another.
TEST_F(DrawTextTest, ALineThatReadsFromRightToLeftIsPlacedByTheSystem) {
  const std::string_view text = "Hello, world.";
  // One advance for each character. If they were used, the fixed 9 pixels would space the letters
  // differently from the call without advances.
  const std::vector<int> advances(text.size(), 9);
  caption.SetStyle(tdShadow);
  TBitmap drawn(kAll.Size(), TPixelFormat::pf24bit);
  TBitmap expected(kAll.Size(), TPixelFormat::pf24bit);
  Prepare(drawn);
  Prepare(expected);
  VUXDrawTextExt(drawn.Canvas(), text, advances, &caption, kAll, DT_SINGLELINE | DT_RTLREADING, {dtEnabled});
  VUXDrawTextExt(expected.Canvas(), text, &caption, kAll, DT_SINGLELINE | DT_RTLREADING, {dtEnabled});
  EXPECT_TRUE(test::SamePixels(drawn, expected));
}

TEST_F(DrawTextTest, ClipsAndOutlines) {
  EXPECT_LE(InkBounds(Drawn({dtEnabled, dtClip})).right, 20);
  const TRect plain = InkBounds(Drawn({dtEnabled}));
  caption.SetStyle(tdOutline);
  EXPECT_GT(InkBounds(Drawn({dtEnabled})).Width(), plain.Width());
}

TEST_F(DrawTextTest, MeasuringLeavesRoomForEffectAndMargin) {
  const TSize text = TScreenCanvas(font).TextExtent("Hello");
  caption.SetPosXY(4, 4);
  caption.SetStyle(tdRaisedShadow);
  // The effect needs 2 + 3 = 5 pixels. The other 8 are the margin of 3 on both sides plus 2 that
  // remain even at margin 0. The position set above adds nothing, since measuring resets it to 0.
  EXPECT_EQ(Measure("Hello", 3), Bounds(5, 7, text.cx + 5 + 8, text.cy + 5 + 8));
  EXPECT_EQ(caption.PosX(), 0);
  // An empty text still gets the room of one space, and so does a lone ampersand, with or without
  // DT_NOPREFIX.
  EXPECT_EQ(Measure(""), Measure(" "));
  EXPECT_EQ(Measure("&"), Measure(" "));
  EXPECT_EQ(VUXDrawTextCalc("&", &caption, {5, 7, 100, 7}, font, false, true, 0, DT_NOPREFIX), Measure(" "));

  caption.SetStyle(tdExtrude);
  caption.SetTracing(2);
  // Tracing adds 2 pixels for each of the five letters, then come the shadow depth of 3 and the
  // fixed 2. VUXGet3DTextWidth counts the tracing but neither of the others.
  EXPECT_EQ(Measure("Hello").Width(), text.cx + 5 * 2 + 3 + 2);
  EXPECT_EQ(VUXGet3DTextWidth("Hello", &caption, font), text.cx + 5 * 2);
}

// Measures are remembered between paints: each must still follow every change of the font and of the room.
TEST_F(DrawTextTest, MeasuresFollowTheFontAndTheRoom) {
  // The room added round the text does not depend on the font. If a remembered measure of the old
  // font were returned, this difference would change.
  const auto extra = [&] { return Measure("Hello").Width() - TScreenCanvas(font).TextExtent("Hello").cx; };
  const int expected = extra();
  const int width = Measure("Hello").Width();
  font.SetHeight(-40);
  EXPECT_EQ(extra(), expected);
  EXPECT_GT(Measure("Hello").Width(), width);
  font.SetStyle(TFontStyles{TFontStyle::fsBold});
  EXPECT_EQ(extra(), expected);
  font.SetName("Courier New");
  EXPECT_EQ(extra(), expected);
  font.SetHandle(TFontHandle(CreateFontA(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial")));
  EXPECT_EQ(extra(), expected);

  const auto wrapped = [&](int room) {
    return VUXDrawTextCalc("one two three four", &caption, {0, 0, room, 0}, font, true, true, 0, 0).Height();
  };
  const int one_line = wrapped(400);
  EXPECT_GT(wrapped(40), one_line);
  // Going back to the first width shows that the measure for 40 pixels is not returned for 400.
  EXPECT_EQ(wrapped(400), one_line);
}

TEST_F(DrawTextTest, ATurnedTextLiesInTheBoxThatWasMeasured) {
  // Windows can turn outline fonts but not bitmap fonts, so the angles below would mean nothing
  // without this.
  ASSERT_TRUE(VUXIsTrueTypeFont(font));
  caption.SetStyle(tdShadow);
  for (const std::uint16_t angle : {30, 90, 135, 180, 270, 359}) {
    SCOPED_TRACE(testing::Message() << "angle " << angle);
    caption.SetAngle(angle);
    // Moved away from the edge, so that ink outside the box on the left or top would be seen and
    // not cut off by the bitmap.
    const TRect box = Measure("Hello").Moved(20, 20);
    const TRect ink = InkBounds(Drawn({dtEnabled}, 0, box));
    EXPECT_FALSE(ink.IsEmpty());
    EXPECT_EQ(box.Intersection(ink), ink) << angle;
    // At 90 and 270 degrees the word stands upright and its box is clearly taller than wide; at
    // the other angles it is not.
    EXPECT_EQ(box.Height() > box.Width() + 10, angle % 180 == 90) << angle;
  }
}

TEST(AlignRect, TruncatesTowardZero) {
  using enum TVUXAlignment;
  const TRect outer(10, 20, 21, 31);
  // The inner rectangle gives its size alone. Horizontally (11 - 4) / 2 is 3, so left is 13;
  // vertically (11 - 14) / 2 is -1, so top is 19, where rounding down would give 18.
  EXPECT_EQ(VUXAlignRect(agCenter, Bounds(3, 3, 4, 14), outer), Bounds(13, 19, 4, 14));
  EXPECT_EQ(VUXAlignRect(agTopRight, Bounds(3, 3, 4, 4), outer), Bounds(17, 20, 4, 4));
  EXPECT_EQ(VUXAlignRect(agBottomLeft, Bounds(3, 3, 4, 4), outer), Bounds(10, 27, 4, 4));
}

}  // namespace
}  // namespace vux
