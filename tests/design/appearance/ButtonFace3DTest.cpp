/*
 * Checks the generator of raised and pressed button faces by comparing small pictures written as
 * letters. Picture turns letters into a bitmap, Generate runs the generator on it, and Art turns
 * the three results back into letters that a test compares line by line. Later tests call the
 * generator directly to stop it through a shared flag, and check the checkered half transparency
 * on its own.
 */
#include <tests/support/FormTest.h>
#include <vux/controls/meters/VUXProgress.h>
#include <vux/design/appearance/VUXButtonFace3D.h>
#include <vux/platform/graphics/Bitmap.h>

#include <map>

namespace vux {
namespace {

constexpr TColor kFace = clNavy;

// These five and kFace must differ from one another, since Art looks a letter up by its colour and
// a map keeps one letter for each.
const TVUXFace3DColors kColors{
    .transparent = clWhite, .light = clYellow, .shadow = clGray, .disabled = clRed, .bevel = clBlack};

/// A picture drawn in letters: '.' transparent, 'F' face, and L, S, D, B for the light, shadow, disabled and bevel
/// colours.
TBitmap Picture(const std::vector<std::string>& art) {
  const std::map<char, TColor> colors{{'.', kColors.transparent}, {'F', kFace}};
  TBitmap bitmap(static_cast<int>(art[0].size()), static_cast<int>(art.size()), TPixelFormat::pf24bit);
  const auto rows = bitmap.Rows<TPixel24>();
  for (int y = 0; y < rows.Height(); ++y) {
    for (int x = 0; x < rows.Width(); ++x) rows[y][x] = TPixel24::FromRGB(colors.at(art[y][x]));
  }
  return bitmap;
}

std::vector<std::string> Art(const TBitmap& bitmap) {
  const std::map<TColor, char> letters{{kColors.transparent, '.'}, {kFace, 'F'},
                                       {kColors.light, 'L'},       {kColors.shadow, 'S'},
                                       {kColors.disabled, 'D'},    {kColors.bevel, 'B'}};
  std::vector<std::string> art;
  const auto rows = bitmap.ReadRows<TPixel24>();
  for (int y = 0; y < rows.Height(); ++y) {
    std::string line;
    // A colour outside the six makes at() throw, so a stray shade ends the test instead of passing
    // unseen.
    for (int x = 0; x < rows.Width(); ++x) line += letters.at(rows[y][x].Color());
    art.push_back(line);
  }
  return art;
}

struct TFaces {
  std::vector<std::string> up, down, disabled;
};

TFaces Generate(const std::vector<std::string>& source, int width) {
  TBitmap up, down, disabled;
  EXPECT_TRUE(VUXDrawButton3D(Picture(source), up, down, disabled, kColors, false, width, nullptr));
  return {Art(up), Art(down), Art(disabled)};
}

using ButtonFace3DTest = test::TFormTest;

TEST_F(ButtonFace3DTest, GrowsLightAboveAndShadowBelowAndTheReverseWhenPressed) {
  // Each side grows by twice the width, so 4 by 4 becomes 6 by 6 and the face moves from (1,1) to
  // (2,2). Pressed, it lies one further step right and down, at (3,3).
  const TFaces faces = Generate({"....", ".FF.", ".FF.", "...."}, 1);
  using TArt = std::vector<std::string>;
  EXPECT_EQ(faces.up, (TArt{"BBBBBB", "BLLLSB", "BLFFSB", "BLFFSB", "BSSSSB", "BBBBBB"}));
  EXPECT_EQ(faces.down, (TArt{"......", ".BBBBB", ".BSSSL", ".BSFFL", ".BSFFL", ".BLLLL"}));
  EXPECT_EQ(faces.disabled, (TArt{"BBBBBB", "BLLLSB", "BLFDSB", "BLDFSB", "BSSSSB", "BBBBBB"}));
}

TEST_F(ButtonFace3DTest, WidthZeroDrawsTheBevelAloneAndTheLastPassOutlinesThePressedFace) {
  const TFaces faces = Generate({"...", ".F.", "..."}, 0);
  using TArt = std::vector<std::string>;
  EXPECT_EQ(faces.up, (TArt{".BB", "BF.", "B.."}));
  EXPECT_EQ(faces.down, (TArt{".B.", "B.B", ".BF"}));
}

TEST_F(ButtonFace3DTest, APictureWithoutFaceStaysTransparent) {
  const TFaces faces = Generate({"...", "..."}, 2);
  EXPECT_EQ(faces.up, std::vector<std::string>(6, "......."));
  EXPECT_EQ(faces.down, faces.up);
}

TEST_F(ButtonFace3DTest, AStoppedRunLeavesThePicturesAsTheyWere) {
  auto& progress = Add<TVUXProgress>(Bounds(8, 8, 200, 20));
  TBitmap up, down, disabled;
  // The flag is shared and is not cleared when a run starts, so the test resets it itself before
  // the second run.
  VUX3DEffectStopFlag() = true;
  EXPECT_FALSE(VUXDrawButton3D(Picture({".F.", "..."}), up, down, disabled, kColors, false, 2, &progress));
  VUX3DEffectStopFlag() = false;
  EXPECT_TRUE(up.Empty() && down.Empty() && disabled.Empty());

  EXPECT_TRUE(VUXDrawButton3D(Picture({".F.", "..."}), up, down, disabled, kColors, false, 2, &progress));
  EXPECT_EQ(up.Size(), TSize(7, 6));
  EXPECT_EQ(progress.Position(), 96);  // the start of the last row of the last pass
}

TEST_F(ButtonFace3DTest, SemiTransparencyCheckersOneColour) {
  TBitmap bitmap = Picture({"FFF", "F..", "FFF"});
  // Of the face pixels, those with x + y even turn black and the others white: (0,0) becomes B and
  // (1,0) '.'. The pixel (1,1) has an even sum too but was not face, so it stays.
  VUXMakeBmpSemiTransparent(bitmap, clWhite, kFace, clBlack);
  EXPECT_EQ(Art(bitmap), (std::vector<std::string>{"B.B", "...", "B.B"}));
}

}  // namespace
}  // namespace vux
