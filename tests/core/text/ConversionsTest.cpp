/*
 * Pins the comma separated text form of rectangles, points and fonts in both directions, and how
 * the readers treat malformed text. Rectangles and points fall back to zeros, while the font
 * reader can also throw with part of the font already changed.
 */
#include <gtest/gtest.h>
#include <vux/core/text/VUXConversions.h>
#include <vux/platform/graphics/Font.h>
#include <vux/platform/runtime/Exception.h>

namespace vux {
namespace {

using enum TFontStyle;

TEST(Conversions, ARectangleNeedsExactlyFourFields) {
  EXPECT_EQ(VUXRectToString({1, -2, 3, 4}), "1,-2,3,4");
  EXPECT_EQ(VUXStringToRect("1,-2,3,4"), TRect(1, -2, 3, 4));
  EXPECT_EQ(VUXStringToRect("1,x,3,4"), TRect(1, 0, 3, 4));
  EXPECT_EQ(VUXStringToRect("1,2,3"), TRect());
  EXPECT_EQ(VUXStringToRect("1,2,3,4,5"), TRect());
}

TEST(Conversions, APointNeedsTextOnBothSidesOfTheComma) {
  EXPECT_EQ(VUXPointToString({-1, 2}), "-1,2");
  EXPECT_EQ(VUXStringToPoint(" -1 , 2 "), TPoint(-1, 2));
  for (const char* text : {",5", "5,", "5", ""}) EXPECT_EQ(VUXStringToPoint(text), TPoint()) << text;
}

TEST(Conversions, AFontSurvivesTheRoundTrip) {
  TFont font;
  // A style flag behaves as its low byte: 256 reads as off and 2 as on, which is written back as
  // 1.
  VUXStringToFont("Arial,14,clNavy,1,0,256,2", font);
  EXPECT_EQ(font.Style(), (TFontStyles{fsBold, fsStrikeOut}));
  EXPECT_EQ(VUXFontToString(font), "Arial,14,clNavy,1,0,0,1");

  VUXStringToFont("With,Comma,9,clRed,0,0,0,0", font);
  EXPECT_EQ(font.Name(), "Arial");
}

TEST(Conversions, ABadFontStyleRaisesAfterTheOtherFieldsAreSet) {
  TFont font;
  font.SetStyle({fsItalic});
  EXPECT_THROW(VUXStringToFont("Arial,big,$00123456,yes,0,0,0", font), EConvertError);
  EXPECT_EQ(VUXFontToString(font), "Arial,10,$00123456,0,0,0,0");
  // Two flags are already read as on when the third one throws, yet neither reaches the font.
  EXPECT_THROW(VUXStringToFont("Arial,12,clRed,1,1,no,0", font), EConvertError);
  EXPECT_EQ(VUXFontToString(font), "Arial,12,clRed,0,0,0,0");
}

}  // namespace
}  // namespace vux
