/*
 * Checks the colour steps that a gradient computes, the palette made from them, and how its colour
 * list is stored. TGradientOwner publishes a gradient so that it can pass through a form's text.
 */
#include <gtest/gtest.h>
#include <tests/support/Look.h>
#include <tests/support/Sketch.h>
#include <vux/core/appearance/VUXGradient.h>
#include <vux/platform/graphics/Palette.h>
#include <vux/platform/runtime/Component.h>
#include <vux/platform/runtime/FormStreams.h>

namespace vux::test {
namespace {

class TGradientOwner : public TComponent {
  VUX_CLASS(TGradientOwner, TComponent);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXGradient& Gradient() { return gradient_; }

 private:
  TVUXGradient gradient_;
};

void TGradientOwner::Describe(TClassBuilder<Self>& type) { type.Publish("Gradient", &Self::Gradient); }

TEST(Gradient, StepsAndPaletteAreReadyWhenTheOwnerIsTold) {
  TVUXGradient gradient;
  EXPECT_EQ(gradient.GetSetStr(), "vertical, Col: 16, 2 col mode");
  EXPECT_EQ(gradient.Steps().size(), 16U);
  EXPECT_EQ(gradient.GetPalette(), nullptr);

  TBitmap bitmap(1, 2);
  // Painting inside the handler proves that the steps are up to date before the owner is told. Two
  // steps on a bitmap two pixels high give one row each, blue above black.
  gradient.OnChange = [&](TObject*) { gradient.PaintGradient(bitmap.Canvas(), bitmap.Rect()); };
  gradient.SetPaletteRealize(true);
  gradient.SetColorCount(2);
  EXPECT_EQ(SketchOf(bitmap), "B/#");
  EXPECT_EQ(PaletteColors(gradient.GetPalette()), (std::vector{clBlue, clBlack}));
}

TEST(Gradient, StepsOfSystemColoursFollowTheirChange) {
  TVUXGradient gradient;
  gradient.SetColor(clBtnFace);
  gradient.SetEndColor(clBtnShadow);
  gradient.SetColorCount(2);
  // The colour changes after the gradient has been set up, so steps worked out from the old system
  // colour must not be returned.
  const test::TSystemColorChange face(COLOR_BTNFACE, RGB(200, 10, 10));
  // The test stops here if the size is wrong, since front and back of an empty list are undefined.
  ASSERT_EQ(gradient.Steps().size(), 2U);
  EXPECT_EQ(gradient.Steps().front(), RgbColor(200, 10, 10));
  EXPECT_EQ(gradient.Steps().back(), ToColor(ColorToRGB(clBtnShadow)));
}

TEST(Gradient, SharesTheStepsAmongItsColors) {
  TVUXGradient gradient;
  gradient.SetTwoColors(false);
  gradient.SetColors({clRed, clLime, clBlue});
  EXPECT_TRUE(gradient.Steps().empty());
  // The gradient receives its own list, and then itself, so the source must not be emptied before
  // it has been read.
  gradient.SetColors(gradient.ColorList());
  gradient.Assign(gradient);
  EXPECT_EQ(gradient.Steps().size(), 9U);
  gradient.SetColorCount(2);
  // A count of two is less than the number of listed colours, so the steps are just those colours.
  EXPECT_TRUE(std::ranges::equal(gradient.Steps(), gradient.ColorList()));
}

TEST(Gradient, StoresItsColorListAndAppendsItOnReading) {
  const auto owner = CreateOwned<TGradientOwner>();
  // An untouched gradient writes nothing into the text.
  EXPECT_EQ(ComponentToText(*owner).find("Gradient."), std::string::npos);

  owner->Gradient().SetColors({clRed, clBtnFace});
  int changes = 0;
  owner->Gradient().OnChange = [&](TObject*) { ++changes; };
  ReadComponentText(ComponentToText(*owner), *owner);
  // Reading does not clear the list first: the two stored colours are added to the two already
  // there. The whole read notifies once, not once for each colour.
  EXPECT_EQ(owner->Gradient().ColorList(), (std::vector{clRed, clBtnFace, clRed, clBtnFace}));
  EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace vux::test
