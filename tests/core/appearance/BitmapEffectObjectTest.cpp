/*
 * Applies picture effects to tiny sketches, in which a letter is a pixel and a slash ends a row,
 * and compares the result letter by letter. Effects add up: once set, each stays on for the later
 * steps of the same test. Other tests cover drawing of parts, the buffer that keeps a result, and
 * the alpha blend with its image list. TEffectOwner exists so that the effects can be written to
 * and read from a form's text.
 */
#include <gtest/gtest.h>
#include <tests/support/Painting.h>
#include <tests/support/Sketch.h>
#include <vux/core/appearance/VUXBitmapEffectObject.h>
#include <vux/core/containers/VUXImageList.h>
#include <vux/platform/runtime/FormStreams.h>

namespace vux::test {
namespace {

class TEffectOwner : public TComponent {
  VUX_CLASS(TEffectOwner, TComponent);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXBitmapEffectObject& BackFX() { return back_fx_; }

 private:
  TVUXBitmapEffectObject back_fx_;
};

void TEffectOwner::Describe(TClassBuilder<Self>& type) { type.Publish("BackFX", &Self::BackFX); }

// The strength is the weight of the picture, not of the colour: at 0 just the colour shows, at 1
// just the picture.
void BlendWith(TVUXAlphaObject& alpha, TColor color, float strength) {
  alpha.FillObject().SetStyle(TVUXFillStyle::sfBrush);
  alpha.FillObject().Brush().SetColor(color);
  alpha.SetStrength(strength);
}

std::string Drawn(TVUXBitmapEffectObject& effects, std::string_view sketch) {
  TBitmap bitmap = Sketch(sketch, TPixelFormat::pfDevice);
  effects.Draw(bitmap);
  return SketchOf(bitmap);
}

TEST(BitmapEffectObject, WorksOnEveryPixelInTurn) {
  TVUXBitmapEffectObject effects;
  EXPECT_EQ(effects.GetSetStr(), "{Disabled}");
  effects.SetFlipVertical(true);
  EXPECT_EQ(Drawn(effects, "R./#G"), "#G/R.");
  effects.SetFlipHorizontal(true);
  EXPECT_EQ(Drawn(effects, "R./#G"), "G#/.R");
  effects.SetInvert(true);
  // The flipped picture G#/.R is inverted: lime turns to fuchsia, black to white, and red to cyan,
  // which the sketch shows as a question mark.
  EXPECT_EQ(Drawn(effects, "R./#G"), "F./#?");
  effects.SetMonochrome(true);
  EXPECT_EQ(Drawn(effects, "R./#G"), "#./##");
  effects.SetBrightness(255);
  EXPECT_EQ(Drawn(effects, "R./#G"), "../..");
  BlendWith(effects.AlphaBlend(), clBlue, 0);
  EXPECT_EQ(Drawn(effects, "R./#G"), "BB/BB");
  EXPECT_EQ(effects.GetSetStr(), "{alpha,FV,FH,INV,B}");
}

TEST(BitmapEffectObject, WorksOnPartsOfPictures) {
  TVUXBitmapEffectObject effects;
  effects.SetFlipHorizontal(true);
  effects.SetInvert(true);
  const TBitmap source = Sketch("RG.#");
  TBitmap dest = Sketch("BBBB");
  effects.DrawCopy(source, dest);
  // RG.# is mirrored to #.GR and then inverted to .#F?.
  EXPECT_EQ(SketchOf(dest), ".#F?");

  dest = Sketch("BBBB");
  effects.DrawCopyRect(source, {1, 0, 3, 1}, dest, {2, 0});
  // Only the part G. is taken, and it is mirrored within itself: .G, inverted to #F, lands at x =
  // 2.
  EXPECT_EQ(SketchOf(dest), "BB#F");
  // A source rectangle larger than the picture and a place outside the destination must leave the
  // destination as it was.
  effects.DrawCopyRect(source, {0, 0, 9, 9}, dest, {-20, 3});
  EXPECT_EQ(SketchOf(dest), "BB#F");

  effects.DrawCutRect(source, source.Rect(), dest, {0, 0, 2, 1});
  // Inside the cut the first two pixels of the whole result .#F? appear; outside it the
  // destination receives the source unchanged, here its last two pixels.
  EXPECT_EQ(SketchOf(dest), ".#.#");
  effects.DrawCutRect2(source, source.Rect(), dest, {1, 0, 3, 1});
  EXPECT_EQ(SketchOf(dest), "R#F#");
  BlendWith(effects.AlphaBlend(), clBlue, 0);
  effects.DrawCutRect2(source, source.Rect(), dest, {1, 0, 3, 1});
  // The blend stays within the cut as well: the outer pixels R and # are still those of the
  // source.
  EXPECT_EQ(SketchOf(dest), "RBB#");
}

// The alpha blend's fill is laid out for the whole picture, not for the part that a bitmap holds.
TEST(BitmapEffectObject, APartShowsWhatThePictureOfTheWholeShowsThere) {
  TVUXBitmapEffectObject effects;
  effects.SetInvert(true);
  effects.AlphaBlend().FillObject().SetStyle(TVUXFillStyle::sfGradient);
  effects.AlphaBlend().FillObject().Gradient().SetColor(clRed);
  TBitmap whole(40, 30, TPixelFormat::pf24bit);
  whole.Canvas().FillRect(whole.Rect(), clTeal);
  const TRect part(13, 7, 31, 29);
  TBitmap picture(part.Size(), TPixelFormat::pf24bit);
  // The part must be copied before Draw changes the whole picture. It starts at (13, 7), so a
  // gradient laid out from the part's own corner would give other colours.
  picture.Canvas().CopyRect(picture.Rect(), whole.Canvas(), part);
  effects.Draw(whole);
  effects.DrawPart(picture, part, whole.Size());
  TBitmap expected(part.Size(), TPixelFormat::pf24bit);
  expected.Canvas().CopyRect(expected.Rect(), whole.Canvas(), part);
  EXPECT_TRUE(SamePixels(picture, expected));
}

TEST(BitmapEffectObject, ItsBufferIsGoneBeforeTheOwnerHearsOfAChange) {
  TVUXBitmapEffectObject effects;
  effects.SetBuffered(true);
  EXPECT_FALSE(effects.Enabled());
  effects.SetFlipHorizontal(true);
  EXPECT_EQ(Drawn(effects, "RG"), "GR");
  // The buffered result is shown again even though another picture is passed in, until
  // DestroyBuffer drops it.
  EXPECT_EQ(Drawn(effects, "B#"), "GR");
  effects.DestroyBuffer();
  EXPECT_EQ(Drawn(effects, "B#"), "#B");

  std::string shown;
  // The handler draws during the notification, so a buffer that still existed at that moment would
  // give the old #B instead of FF.
  effects.OnChange = [&](TObject*) { shown = Drawn(effects, "RG"); };
  TVUXAlphaObject alpha;
  BlendWith(alpha, clFuchsia, 0);
  effects.SetAlphaBlend(alpha);
  EXPECT_EQ(shown, "FF");
}

TEST(AlphaObject, StrengthWeighsThePicture) {
  TVUXAlphaObject alpha;
  BlendWith(alpha, clBlack, 0.25F);
  EXPECT_EQ(alpha.GetSetStr(), "{Enabled (brush), strength: 0.250}");
  TBitmap target = Sketch("BB");
  alpha.ControlBlend(Sketch("G.R"), {1, 0, 3, 1}, {0, 0, 1, 1}, target.Canvas(), {1, 0, 2, 1});
  // The last rectangle counts from the left edge of the part, 1, so the pixel taken is 1 + 1 = 2,
  // the red one. Red is the low byte of a colour, and 255 * 0.25 = 63.75 over black gives about
  // 64.
  EXPECT_NEAR(static_cast<int>(PixelAt(target, 0, 0)), 64, 1);
  EXPECT_EQ(PixelAt(target, 1, 0), clBlue);
  EXPECT_TRUE(alpha.Enabled());
  alpha.SetStrength(1);
  EXPECT_FALSE(alpha.Enabled());
}

TEST(AlphaObject, ACopyFollowsTheImageListUntilThatIsFreed) {
  TVUXAlphaObject copy;
  const TBitmap& picture = copy.FillObject().ListBitmap();
  {
    const auto list = CreateOwned<TVUXImageList>();
    list->AddItem().ConvertBmpToIML(Sketch("RG"), 2, false);
    TVUXAlphaObject alpha;
    alpha.SetImageList(list.Get());
    alpha.SetImageIndex(2);
    // The sketch is cut into two images, 0 and 1, so index 2 is past the end and yields an empty
    // picture.
    EXPECT_TRUE(alpha.FillObject().ListBitmap().Empty());
    alpha.SetImageIndex(1);
    copy.Assign(alpha);
    EXPECT_EQ(SketchOf(picture), "G");
  }
  // The block has freed the list, which the copy does not own. The copy must have let go of it,
  // and the reference taken at the start must now see an empty picture.
  EXPECT_EQ(copy.ImageList(), nullptr);
  EXPECT_TRUE(picture.Empty());
}

TEST(AlphaObject, StoresAGlobalListByItsIdent) {
  const auto owner = CreateOwned<TEffectOwner>();
  EXPECT_EQ(ComponentToText(*owner).find("BackFX"), std::string::npos);
  ReadComponentText("object A: TEffectOwner\n BackFX.AlphaBlend.Internal = 'VUXIML30'\nend", *owner);
  EXPECT_TRUE(VUXIsGlobalIdent(owner->BackFX().AlphaBlend().ImageList()));
  const std::string text = ComponentToText(*owner);
  EXPECT_NE(text.find("BackFX.AlphaBlend.Internal = 'VUXIML30'"), std::string::npos);
  // The list is written by its ident alone. A reference by component name must not be stored
  // beside it.
  EXPECT_EQ(text.find("ImageList"), std::string::npos);
}

}  // namespace
}  // namespace vux::test
