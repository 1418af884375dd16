/*
 * Writes small bitmaps to memory streams in various colour depths, plain and compressed, and
 * checks the pixels read back or the headers stored. Sample makes the picture; StoredHeaders
 * writes it, unpacks the section around the image and returns the two headers at its start. A
 * colour count selects the format, while kOwnBitmapFormat leaves the choice to the bitmap.
 */
#include <gtest/gtest.h>
#include <vux/core/streams/VUXBitmapStreams.h>
#include <vux/core/streams/VUXStreamUtils.h>
#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/runtime/MemoryStream.h>

namespace vux {
namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

/// White, 5 by 3, with one pixel of `color` at (1, 0).
TBitmap Sample(COLORREF color) {
  TBitmap bitmap(5, 3);
  SetPixel(bitmap.Canvas().Handle(), 1, 0, color);
  return bitmap;
}

// Mirrors the start of a bitmap image, where the two headers follow each other: 14 and 40 bytes,
// 54 together.
struct THeaders {
  BITMAPFILEHEADER file;
  BITMAPINFOHEADER info;
};

THeaders StoredHeaders(const TBitmap& bitmap, bool compressed, int colors) {
  TMemoryStream stream;
  stWriteBitmap(stream, bitmap, compressed, colors);
  stream.SetPosition(0);
  TMemoryStream image(stReadSection(stream, compressed));
  // Braces evaluate their items from left to right, which these reads depend on: the file header
  // comes first in the stream.
  const THeaders headers{image.ReadValue<BITMAPFILEHEADER>(), image.ReadValue<BITMAPINFOHEADER>()};
  // The field lies at offset 2 of its structure. The copy spares EXPECT_EQ a reference to an
  // unaligned DWORD.
  EXPECT_EQ(DWORD{headers.file.bfSize}, image.Size());
  return headers;
}

TEST(BitmapStreams, EveryFormIsReadBack) {
  for (const bool compressed : {false, true}) {
    for (const int colors : {kOwnBitmapFormat, 0, 2, 16, 256}) {
      SCOPED_TRACE(testing::Message() << colors << " colours, compressed: " << compressed);
      // Two colours leave just black and white, so red could not come back unchanged.
      const COLORREF color = colors == 2 ? kBlack : RGB(255, 0, 0);
      TMemoryStream stream;
      // The bytes 1 and 2 fence the image in. Reading the 2 afterwards shows that the reader took
      // exactly the image's bytes.
      stWriteByte(stream, 1);
      stWriteBitmap(stream, Sample(color), compressed, colors);
      stWriteByte(stream, 2);

      stream.SetPosition(1);
      TBitmap loaded;
      stReadBitmap(stream, loaded, compressed);
      EXPECT_EQ(stReadByte(stream), 2);
      ASSERT_EQ(loaded.Size(), TSize(5, 3));
      EXPECT_EQ(GetPixel(loaded.Canvas().Handle(), 1, 0), color);
      // The last row is checked as well because a picture read upside down would have its coloured
      // pixel here.
      EXPECT_EQ(GetPixel(loaded.Canvas().Handle(), 1, 2), kWhite);
    }
  }
}

TEST(BitmapStreams, TheColourCountChoosesTheLayout) {
  const struct {
    int colors;
    WORD bits;
    DWORD pixel_offset;
    // The pixels start after 54 header bytes and a full palette of 4 bytes a colour: 54 + 16 * 4 =
    // 118. Rows are padded to multiples of 4 bytes: five pixels of 24 bits take 15 bytes, stored
    // as 16.
    DWORD row_bytes;
  } cases[] = {{2, 1, 62, 4}, {16, 4, 118, 4}, {256, 8, 1078, 8}, {0, 24, 54, 16}};
  for (const auto& [colors, bits, pixel_offset, row_bytes] : cases) {
    SCOPED_TRACE(testing::Message() << colors << " colours");
    const auto [file, info] = StoredHeaders(Sample(kBlack), false, colors);
    EXPECT_EQ(info.biBitCount, bits);
    EXPECT_EQ(DWORD{file.bfOffBits}, pixel_offset);
    EXPECT_EQ(info.biSizeImage, 3 * row_bytes);
    EXPECT_EQ(info.biClrUsed, 0u);
  }
}

TEST(BitmapStreams, OnlyTheCompressedFormKeepsAMonochromeBitmapSo) {
  TBitmap bitmap = Sample(kBlack);
  bitmap.SetMonochrome(true);
  // The compressed form ignores the 256 colours asked for and stays at 1 bit, while the plain form
  // widens the same bitmap to 8.
  EXPECT_EQ(StoredHeaders(bitmap, true, 256).info.biBitCount, 1);
  EXPECT_EQ(StoredHeaders(bitmap, false, 256).info.biBitCount, 8);
}

TEST(BitmapStreams, AnEmptyBitmapHasOnlyItsOwnFormat) {
  TMemoryStream stream;
  stWriteBitmap(stream, TBitmap(), true, kOwnBitmapFormat);
  EXPECT_THROW(stWriteBitmap(stream, TBitmap(), false, 16), Exception);

  stream.SetPosition(0);
  // Starts with a picture so that the check shows the empty bitmap replacing it.
  TBitmap loaded = Sample(kBlack);
  stReadBitmap(stream, loaded, true);
  EXPECT_TRUE(loaded.Empty());
}

}  // namespace
}  // namespace vux
