/*
 * Checks the region that VUXRegionFromPixels builds from a picture against a plain pixel-by-pixel
 * expectation. Painted makes the picture, and Coverage turns the finished region back into one
 * number per pixel, so that both sides are vectors in row order. Because Coverage counts instead
 * of marking, overlapping rectangles show up as well as missing or surplus pixels. The first test
 * varies the picture and the transparent colours, the second the pixel format of the bitmap.
 */
#include <vux/design/images/VUXBitmapRegion.h>
#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/graphics/Region.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <random>
#include <vector>

namespace vux {
namespace {

using TPaint = std::function<TColor(int x, int y)>;

// Uses 24 bits per pixel so that every colour is stored exactly; white and a white one step darker
// in blue would merge in a coarser format.
TBitmap Painted(TSize size, const TPaint& paint) {
  TBitmap bitmap(size, TPixelFormat::pf24bit);
  const TPixelRows<TPixel24> rows = bitmap.Rows<TPixel24>();
  for (int y = 0; y < size.cy; ++y) {
    for (int x = 0; x < size.cx; ++x) rows[y][x] = TPixel24::FromRGB(paint(x, y));
  }
  return bitmap;
}

/// How often each pixel of the picture lies in one of the region's rectangles.
std::vector<int> Coverage(HRGN region, TSize size) {
  std::vector<int> cover(static_cast<std::size_t>(size.cx) * size.cy, 0);
  // No region counts as covering nothing, which is what an entirely transparent picture should
  // give.
  if (region == nullptr) return cover;
  for (const TRect& rect : RegionRects(region)) {
    // A rectangle that leaves the picture is reported here, while the loops below are clamped so
    // that the counting never writes outside the vector.
    EXPECT_TRUE(rect.left >= 0 && rect.top >= 0 && rect.right <= size.cx && rect.bottom <= size.cy);
    for (int y = std::max<int>(rect.top, 0); y < std::min<int>(rect.bottom, size.cy); ++y) {
      // Right and bottom are exclusive. A pixel that lies in two rectangles ends up as 2 and so
      // differs from the expected 1. In a picture 40 wide, pixel (3, 2) is counted at index 83.
      for (int x = std::max<int>(rect.left, 0); x < std::min<int>(rect.right, size.cx); ++x) ++cover[y * size.cx + x];
    }
  }
  return cover;
}

TEST(BitmapRegion, HoldsExactlyThePixelsOfNoTransparentColour) {
  const TColor kGrey = RgbColor(128, 128, 128);
  const TColor kNearWhite = RgbColor(255, 255, 254);
  // The fixed seed gives the same speckles and noise on every run, so a failure can be repeated.
  std::minstd_rand random(11);
  // Fixed before the table is built, so that each row paints the same picture wherever it is asked.
  std::vector<TColor> speckles(1024 * 768);
  for (TColor& color : speckles) color = random() % 32 == 0 ? clBlack : clWhite;
  std::vector<TColor> noise(37 * 29);
  for (TColor& color : noise) color = std::array{clWhite, clBlack, kGrey, clRed, kNearWhite}[random() % 5];

  struct Case {
    const char* name;
    TSize size;
    std::vector<TColor> transparent;
    TPaint paint;
  };
  // The odd widths 17, 33 and 37 leave a remainder at the end of a row. In the case of rows alike
  // and unlike, rows 0 to 3 and 8 to 11 are black in columns 10 to 29, and rows 4 to 7 are black
  // everywhere else. The system colour is listed as clBtnFace itself, while the pixels hold its
  // resolved RGB value, so nothing matches and the region is full.
  const Case cases[] = {
      {"empty: all transparent", {40, 20}, {clWhite}, [](int, int) { return clWhite; }},
      {"full: nothing transparent", {40, 20}, {clRed}, [](int, int) { return clWhite; }},
      {"no transparent colour", {19, 5}, {}, [](int, int) { return clBlack; }},
      {"a square with a hole",
       {33, 33},
       {clWhite},
       [](int x, int y) {
         // The ring is 25 x 25 pixels with a hole of 8 x 8, which leaves 625 - 64 = 561 pixels in
         // the region.
         const bool ring = x >= 4 && x < 29 && y >= 4 && y < 29 && !(x >= 12 && x < 20 && y >= 12 && y < 20);
         return ring ? clBlack : clWhite;
       }},
      {"one-pixel columns", {50, 12}, {clWhite}, [](int x, int) { return x % 2 == 0 ? clBlack : clWhite; }},
      {"one-pixel rows", {20, 21}, {clWhite}, [](int, int y) { return y % 2 == 0 ? clBlack : clWhite; }},
      {"stripes across the blocks",
       {70, 9},
       {clWhite},
       [](int x, int y) { return (x + y) / 5 % 2 ? clBlack : clWhite; }},
      {"the first and the last column",
       {17, 6},
       {clWhite},
       [](int x, int) { return x == 0 || x == 16 ? clBlack : clWhite; }},
      {"rows alike, then unlike, then alike again",
       {48, 12},
       {clWhite},
       [](int x, int y) { return (y < 4 || y >= 8) == (x >= 10 && x < 30) ? clBlack : clWhite; }},
      {"a colour one step from the transparent one",
       {16, 3},
       {clWhite},
       [=](int x, int) { return x % 3 == 0 ? kNearWhite : clWhite; }},
      {"a system colour matches no pixel",
       {20, 4},
       {clBtnFace},
       [](int, int) { return ToColor(ColorToRGB(clBtnFace)); }},
      {"three transparent colours", {37, 29}, {clWhite, kGrey, clRed}, [&](int x, int y) { return noise[y * 37 + x]; }},
      {"more transparent colours than are compared at once",
       {37, 29},
       {clWhite, kGrey, clRed, clBlue, clLime, clNavy},
       [&](int x, int y) { return noise[y * 37 + x]; }},
      {"speckles on a large picture", {1024, 768}, {clWhite}, [&](int x, int y) { return speckles[y * 1024 + x]; }},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    const TBitmap bitmap = Painted(row.size, row.paint);
    const TPixelRows<const TPixel24> pixels = bitmap.ReadRows<TPixel24>();
    std::vector<int> expected(static_cast<std::size_t>(row.size.cx) * row.size.cy);
    for (int y = 0; y < row.size.cy; ++y) {
      for (int x = 0; x < row.size.cx; ++x) {
        // The colour is read back from the bitmap, not asked of the paint function, so the
        // expectation rests on the same stored pixels the region is built from.
        const TColor color = pixels[y][x].Color();
        expected[y * row.size.cx + x] = std::ranges::find(row.transparent, color) == row.transparent.end() ? 1 : 0;
      }
    }
    int rows_done = 0;
    // The callback must be called with 0, 1, 2 and so on. The count checked afterwards catches
    // rows left out at the end.
    const TRegionHandle region =
        VUXRegionFromPixels(pixels, row.transparent, [&](int y) { EXPECT_EQ(y, rows_done++); });
    EXPECT_EQ(rows_done, row.size.cy);
    // The handle is null exactly when no pixel belongs to the region; an empty region object would
    // fail here.
    EXPECT_EQ(region.Get() == nullptr, std::ranges::count(expected, 1) == 0);
    EXPECT_EQ(Coverage(region.Get(), row.size), expected);
  }
}

TEST(BitmapRegion, ReadsAPictureOfEveryFormatAlike) {
  // Black shapes on white, across whole blocks of a row and its odd end, which every format holds exactly.
  const TSize size{37, 7};
  // The shapes touch both side edges: the first fills only column 0, and the last is the single
  // pixel (36, 5) in the last column.
  const std::vector<TRect> shapes{{0, 0, 1, 7}, {3, 1, 21, 3}, {15, 4, 17, 7}, {30, 0, 37, 2}, {36, 5, 37, 6}};
  std::vector<int> expected(static_cast<std::size_t>(size.cx) * size.cy, 0);
  for (const TRect& shape : shapes) {
    for (int y = shape.top; y < shape.bottom; ++y) {
      for (int x = shape.left; x < shape.right; ++x) expected[y * size.cx + x] = 1;
    }
  }
  const std::vector<TColor> transparent{clWhite};
  for (const TPixelFormat format :
       {TPixelFormat::pfDevice, TPixelFormat::pf1bit, TPixelFormat::pf4bit, TPixelFormat::pf8bit, TPixelFormat::pf15bit,
        TPixelFormat::pf16bit, TPixelFormat::pf24bit, TPixelFormat::pf32bit}) {
    SCOPED_TRACE(static_cast<int>(format));
    TBitmap bitmap(size, format);
    bitmap.Canvas().Brush().SetColor(clWhite);
    bitmap.Canvas().FillRect({{}, size});
    bitmap.Canvas().Brush().SetColor(clBlack);
    for (const TRect& shape : shapes) bitmap.Canvas().FillRect(shape);
    // The temporary region handle lives until the end of the full expression, so the raw handle is
    // still valid while Coverage reads it.
    EXPECT_EQ(Coverage(VUXRegionFromPixels(bitmap.ReadRows<TPixel24>(), transparent, {}).Get(), size), expected);
    // After the conversion the same picture must give the same region, now read from real 24-bit
    // rows.
    bitmap.SetPixelFormat(TPixelFormat::pf24bit);
    EXPECT_EQ(Coverage(VUXRegionFromPixels(bitmap.ReadRows<TPixel24>(), transparent, {}).Get(), size), expected);
  }
}

}  // namespace
}  // namespace vux
