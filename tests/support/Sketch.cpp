/*
 * Turns short texts into bitmaps and bitmaps back into texts through one shared table of letters
 * and colors. Drawing looks up a letter to get its color, reading looks up a pixel to get its
 * letter, and both work on 24-bit pixels.
 */
#include <tests/support/Sketch.h>

#include <algorithm>

namespace vux::test {
namespace {

struct TInk {
  char letter;
  TColor color;
};

constexpr TInk kInks[] = {{'.', clWhite}, {'#', clBlack},   {'R', clRed},      {'G', clLime},
                          {'B', clBlue},  {'F', clFuchsia}, {'s', clBtnShadow}};

char LetterOf(TColor color) {
  for (const TInk& ink : kInks) {
    // Resolves system colors such as clBtnShadow first. If two entries resolve to the same color,
    // the earlier letter wins.
    if (ToColor(ColorToRGB(ink.color)) == color) return ink.letter;
  }
  return '?';
}

TColor ColorOf(char letter) {
  const auto* ink = std::ranges::find(kInks, letter, &TInk::letter);
  // A letter outside the table becomes teal, which has no entry and so reads back as '?'.
  return ink != std::end(kInks) ? ink->color : clTeal;
}

}  // namespace

TBitmap Sketch(std::string_view rows, TPixelFormat format) {
  // Without a "/" find gives npos, and the minimum falls back to the whole length.
  const int width = static_cast<int>(std::min(rows.find('/'), rows.size()));
  TBitmap bitmap(width, static_cast<int>(std::ranges::count(rows, '/')) + 1);
  const auto pixels = bitmap.Rows<TPixel24>();
  for (int y = 0; y < pixels.Height(); ++y) {
    // A row takes width + 1 characters with its "/": in "R./.B" pixel (1, 1) is rows[1 * 3 + 1],
    // the 'B'. So no row may be shorter than the first.
    for (int x = 0; x < width; ++x) pixels[y][x] = TPixel24::FromRGB(ColorToRGB(ColorOf(rows[y * (width + 1) + x])));
  }
  bitmap.SetPixelFormat(format);
  return bitmap;
}

std::string SketchOf(const TBitmap& bitmap) {
  const auto pixels = bitmap.ReadRows<TPixel24>();
  std::string rows;
  for (int y = 0; y < pixels.Height() && !bitmap.Empty(); ++y) {
    if (y > 0) rows += '/';
    for (const TPixel24 pixel : pixels[y]) rows += LetterOf(pixel.Color());
  }
  return rows;
}

}  // namespace vux::test
