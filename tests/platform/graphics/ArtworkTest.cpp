/*
 * Loads pictures given as arrays of strings, a header, colour lines and pixel rows, and checks
 * pixels of a good one and the refusal of faulty ones.
 */
#include <vux/platform/graphics/Artwork.h>

#include <gtest/gtest.h>
#include <vux/platform/runtime/Exception.h>

namespace vux {
namespace {

TEST(Artwork, BecomesABitmapTopRowFirst) {
  // Both the space and 'c' are pixel keys here, although 'c' also introduces a colour. Pixel (0,
  // 0) is 'c' and (0, 1) a space, so swapped rows would fail.
  constexpr const char* kPicture[] = {"3 2 2 1", "  c #FF0000", "c\tc #0080FF", "c  ", "  c"};
  const TBitmap bitmap = LoadArtwork(kPicture);
  ASSERT_EQ(bitmap.Size(), TSize(3, 2));
  EXPECT_EQ(bitmap.Canvas().Pixel(0, 0), RgbColor(0, 0x80, 0xFF));
  EXPECT_EQ(bitmap.Canvas().Pixel(0, 1), clRed);
}

TEST(Artwork, RefusesSlipsOfThePen) {
  const std::pair<const char*, std::vector<const char*>> kPictures[] = {
      {"a short row", {"2 1 1 1", ". c #000000", "."}},
      {"a missing row", {"2 2 1 1", ". c #000000", ".."}},
      {"an unknown colour", {"2 1 1 1", ". c #000000", ".x"}},
      {"the colour None", {"2 1 1 1", ". c None", ".."}},
  };
  for (const auto& [name, picture] : kPictures) EXPECT_THROW(LoadArtwork(picture), EInvalidGraphic) << name;
}

}  // namespace
}  // namespace vux
