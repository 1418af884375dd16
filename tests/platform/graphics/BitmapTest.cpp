/*
 * Checks bitmaps by comparing them with pictures written as text: each character is a pixel and
 * '/' parts the rows, with '.' for white, '#' for black, and R, G, B and F for red, lime, blue and
 * fuchsia. The first group of tests changes bitmaps through their own members and compares the
 * sketch afterwards. The second feeds the loader BMP files built in memory, both valid and
 * damaged. Loaded lets exceptions through, which the tests of refused files depend on.
 */
#include <gtest/gtest.h>
#include <tests/support/Leaks.h>
#include <tests/support/Sketch.h>
#include <vux/platform/graphics/Palette.h>
#include <vux/platform/runtime/MemoryStream.h>

namespace vux::test {
namespace {

using enum TPixelFormat;

// pf1bit is left out because two colours cannot hold the six of the sketch used with this list.
constexpr TPixelFormat kColorFormats[] = {pfDevice, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit};

TBytes Saved(const TBitmap& bitmap) {
  TMemoryStream stream;
  bitmap.SaveToStream(stream);
  return {stream.Bytes().begin(), stream.Bytes().end()};
}

TBitmap Loaded(std::span<const std::uint8_t> file) {
  TSpanStream stream(file);
  TBitmap bitmap;
  bitmap.LoadFromStream(stream);
  return bitmap;
}

/// A BMP file; `table` holds its colours or bit fields. A longer header holds the start of the table.
TBytes File(TSize size, WORD bit_count, DWORD compression, std::vector<DWORD> table, const TBytes& bits,
            DWORD header_size = sizeof(BITMAPINFOHEADER)) {
  TMemoryStream file;
  // The offset counts 40 bytes of header whatever header_size says: three colours give 14 + 40 +
  // 12 = 66. A longer header therefore has to be filled up by entries of the table.
  const auto offset = static_cast<DWORD>(sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) + 4 * table.size());
  const auto color_count = static_cast<DWORD>(bit_count <= 8 ? table.size() : 0);
  // The file size here and the image size below stay zero, so the reader has to manage without
  // them.
  file.WriteValue<BITMAPFILEHEADER>({0x4D42, 0, 0, 0, offset});
  file.WriteValue<BITMAPINFOHEADER>(
      {header_size, size.cx, size.cy, 1, bit_count, compression, 0, 0, 0, color_count, 0});
  for (const DWORD entry : table) file.WriteValue<DWORD>(entry);
  file.WriteBytes(bits);
  return {file.Bytes().begin(), file.Bytes().end()};
}

// Entries are written low byte first: 0xFF0000 becomes 00 00 FF 00, which is blue, green, red and
// a spare byte, hence red. This is the reverse of the order in a COLORREF.
const std::vector<DWORD> kWhiteRedBlue = {0xFFFFFF, 0xFF0000, 0x0000FF};

/// The table, made `count` entries long with black.
std::vector<DWORD> Surplus(std::vector<DWORD> table, std::size_t count) {
  table.resize(count);
  return table;
}

TEST(Bitmap, EveryFormatKeepsItsPixelsThroughResizingAndSaving) {
  for (const TPixelFormat format : kColorFormats) {
    SCOPED_TRACE(EnumName(format));
    TBitmap bitmap = Sketch("RGB/#.F", format);
    bitmap.Canvas().Brush().SetColor(clBlue);
    // Going from 3 by 2 to 2 by 3 cuts off the right column and adds a bottom row, which is filled
    // with the brush's blue.
    bitmap.SetSize(2, 3);
    EXPECT_EQ(bitmap.PixelFormat(), format);
    EXPECT_EQ(SketchOf(bitmap), "RG/#./BB");
    // The default transparent colour is that of the bottom left pixel, which now lies in the added
    // row.
    EXPECT_EQ(bitmap.TransparentColor(), clBlue);

    const TBitmap loaded = Loaded(Saved(bitmap));
    // A file has no device format, so such a bitmap comes back with 24 bits.
    EXPECT_EQ(loaded.PixelFormat(), format == pfDevice ? pf24bit : format);
    EXPECT_EQ(SketchOf(loaded), "RG/#./BB");

    // Pixels of the given colour turn white and all others black, so only the lime one ends as
    // '.'.
    bitmap.Mask(clLime);
    EXPECT_EQ(SketchOf(bitmap), "#./##/##");
  }
}

TEST(Bitmap, FewColorsSurviveAColorTableExactly) {
  for (const TPixelFormat format : {pf1bit, pf4bit, pf8bit}) {
    SCOPED_TRACE(EnumName(format));
    TBitmap bitmap(2, 1);
    bitmap.Canvas().SetPixel(0, 0, RgbColor(1, 2, 3));
    // The two colours differ by one step of blue; a fixed palette would merge them, so the table
    // must be made from the picture's own colours.
    bitmap.Canvas().SetPixel(1, 0, RgbColor(1, 2, 4));
    bitmap.SetPixelFormat(format);
    bitmap.SetWidth(3);
    const TBitmap loaded = Loaded(Saved(bitmap));
    EXPECT_EQ(loaded.Canvas().Pixel(0, 0), RgbColor(1, 2, 3));
    EXPECT_EQ(loaded.Canvas().Pixel(1, 0), RgbColor(1, 2, 4));
  }
}

TEST(Bitmap, APaletteReplacesTheColorTable) {
  TBitmap bitmap = Sketch("R.B", pf8bit);
  // The white pixel shows entry 1 of the new palette, so R.B now reads RFB.
  bitmap.SetPalette(MakePalette(std::vector{clRed, clFuchsia, clBlue}).Get());
  EXPECT_EQ(SketchOf(bitmap), "RFB");
  EXPECT_EQ(PaletteColors(bitmap.Palette())[1], clFuchsia);
}

TEST(Bitmap, NoWayOfWritingReachesACopy) {
  // Each writer blackens the first pixel. The scan line needs just one byte for it: red is stored
  // as 00 00 FF, and index 2 is the FF.
  const std::pair<const char*, std::function<void(TBitmap&)>> writers[] = {
      {"a pixel of the canvas", [](TBitmap& bitmap) { bitmap.Canvas().SetPixel(0, 0, clBlack); }},
      {"GDI on the canvas", [](TBitmap& bitmap) { PatBlt(bitmap.Canvas().Handle(), 0, 0, 1, 1, BLACKNESS); }},
      {"a row span", [](TBitmap& bitmap) { bitmap.Rows<TPixel24>()[0][0] = {}; }},
      {"a scan line", [](TBitmap& bitmap) { bitmap.ScanLine(0)[2] = {}; }},
      {"GDI on the handle", [](TBitmap& bitmap) {
         const TMemoryDC dc;
         // GDI selects a bitmap into one device context at a time, so this works only if the
         // canvas does not hold the bitmap any more.
         const TSelection selection(dc.Get(), bitmap.Handle());
         PatBlt(dc.Get(), 0, 0, 1, 1, BLACKNESS);
       }}};
  for (const auto& [name, write] : writers) {
    SCOPED_TRACE(name);
    TBitmap original = Sketch("RG");
    // Opens the canvas's device context before copying, so that the writers meet a bitmap already
    // in use by GDI.
    original.Canvas().Handle();
    const TBitmap copy(original);
    EXPECT_EQ(copy.Canvas().Pixel(1, 0), clLime);
    // Equal addresses show that the copy shares its pixels until one side writes, and that reading
    // does not part them.
    EXPECT_EQ(copy.ReadRows<TPixel24>()[0].data(), original.ReadRows<TPixel24>()[0].data());
    write(original);
    EXPECT_EQ(SketchOf(original) + SketchOf(copy), "#GRG");
  }
}

TEST(Bitmap, MonochromeSurvivesSavingAsAMask) {
  TBitmap bitmap = Sketch("R.#");
  bitmap.Canvas().Brush().SetColor(clRed);
  // The brush colour decides the outcome: red turns white, while white and black both turn black.
  // With the white column that SetWidth adds, R.# becomes .##. in the end.
  bitmap.SetMonochrome(true);
  bitmap.SetWidth(4);
  TBitmap mask = Loaded(Saved(bitmap));
  EXPECT_EQ(SketchOf(mask), ".##.");
  EXPECT_TRUE(mask.Monochrome());
  EXPECT_EQ(mask.HandleType(), TBitmapHandleType::bmDDB);
  mask.Mask(clBlack);
  EXPECT_EQ(SketchOf(mask), "#..#");
  // No pixel matches clNone, so the whole mask turns black.
  mask.Mask(clNone);
  EXPECT_EQ(SketchOf(mask), "####");
}

TEST(Bitmap, DrawsWithoutItsTransparentColor) {
  TBitmap picture = Sketch("RG/FB");
  picture.SetTransparent(true);
  TBitmap target(6, 2);
  target.Canvas().Draw(0, 0, picture);
  picture.SetTransparentColor(clRed);
  // Fuchsia was left out of the first drawing, being the bottom left pixel; now red is. Stretched
  // to four columns, the picture would be RRGG/FFBB, and without red its top row leaves the target
  // white at columns 2 and 3.
  target.Canvas().StretchDraw({2, 0, 6, 2}, picture);
  EXPECT_EQ(SketchOf(target), "RG..GG/.BFFBB");
}

TEST(Bitmap, TradesHandles) {
  TBitmap source = Sketch("RG");
  const TBitmapHandle handle = source.ReleaseHandle();
  TBitmap target;
  target.CopyFromHandle(handle.Get());
  EXPECT_TRUE(source.Empty());
  EXPECT_EQ(SketchOf(target), "RG");
}

TEST(Bitmap, LoadsAResourceAsTheSystemDoes) {
  constexpr int kCheckMark = 32760;
  const HMODULE module = GetModuleHandleA("user32.dll");
  TBitmap expected;
  // The temporary handle ends with this statement, so the bitmap needs pixels of its own by then.
  expected.CopyFromHandle(TBitmapHandle(LoadBitmapA(module, MAKEINTRESOURCEA(kCheckMark))).Get());
  TBitmap loaded;
  loaded.LoadFromResourceID(module, kCheckMark);
  EXPECT_EQ(SketchOf(loaded), SketchOf(expected));
}

TEST(Bitmap, RefusesWhatItCannotHold) {
  TBitmap bitmap = Sketch("RG");
  EXPECT_THROW(bitmap.SetSize(INT_MAX, INT_MAX), EOutOfResources);
  EXPECT_THROW(bitmap.ScanLine(1), EInvalidGraphicOperation);
  EXPECT_THROW(bitmap.LoadFromResourceID(nullptr, 4711), EResNotFound);
  // None of the three refusals may leave a trace in the bitmap.
  EXPECT_EQ(SketchOf(bitmap), "RG");
}

TEST(BitmapFile, ReadsTheLessUsualForms) {
  // A 12-byte header with 16-bit sizes and colours of three bytes: 14 + 12 + 2 * 3 = 32 is the
  // offset. The bits of 0x40 start with 0 and 1, giving blue, then red.
  const TBytes core_header = {'B', 'M', 0, 0, 0, 0, 0, 0, 0,   0, 32, 0, 0, 0,   12,   0, 0, 0,
                              2,   0,   1, 0, 1, 0, 1, 0, 255, 0, 0,  0, 0, 255, 0x40, 0, 0, 0};
  // Rows are stored bottom up unless the height is negative. In the RLE8 case 4, 1 is a run of
  // four reds, 0, 0 ends the row, and 0, 3 introduces three literal indices and a padding byte.
  // Then 0, 2, 0, 1 moves up one row at column 3, where 1, 2 sets a blue pixel; skipped pixels
  // show entry 0, white.
  const struct {
    const char* name;
    TBytes file;
    const char* picture;
  } cases[] = {
      {"core header", core_header, "BR"},
      {"top-down", File({1, -2}, 8, BI_RGB, kWhiteRedBlue, {1, 0, 0, 0, 2, 0, 0, 0}), "R/B"},
      {"index beyond the table", File({2, 1}, 4, BI_RGB, kWhiteRedBlue, {0x1F, 0, 0, 0}), "R#"},
      {"RLE8", File({4, 3}, 8, BI_RLE8, kWhiteRedBlue, {4, 1, 0, 0, 0, 3, 2, 1, 2, 0, 0, 2, 0, 1, 1, 2, 0, 1}),
       "...B/BRB./RRRR"},
      {"RLE4", File({8, 1}, 4, BI_RLE4, kWhiteRedBlue, {3, 0x12, 0, 5, 0x02, 0x20, 0x10, 0, 0, 1}), "RBR.BB.R"},
      {"4-4-4", File({2, 1}, 16, BI_BITFIELDS, {0xF00, 0x0F0, 0x00F}, {0x0F, 0x0F, 0xF0, 0}), "FG"},
      {"red first", File({1, 1}, 32, BI_BITFIELDS, {0xFF, 0xFF00, 0xFF0000}, {0xFF, 0, 0, 0}), "R"},
      // A longer colour table than the depth can index: the first entries count, and the pixels follow the rest.
      {"3 colours of 1 bit", File({2, 1}, 1, BI_RGB, kWhiteRedBlue, {0x80, 0, 0, 0}), "R."},
      {"257 colours of 8 bits", File({2, 1}, 8, BI_RGB, Surplus(kWhiteRedBlue, 257), {2, 1, 0, 0}), "BR"},
  };
  for (const auto& c : cases) EXPECT_EQ(SketchOf(Loaded(c.file)), c.picture) << c.name;
}

TEST(BitmapFile, KeepsAlphaAlikeInEveryForm) {
  const TBytes plain = {0x33, 0x22, 0x11, 0x88};  // blue, green, red, alpha
  // The 40 bytes of the plain header plus four masks of 4 bytes, so the pixels at 14 + 40 + 16 =
  // 70 follow it directly.
  constexpr DWORD kAlphaMaskHeader = 56;
  // Each file describes the same pixel. For 4-4-4-4 the bytes 0x23, 0x81 form 0x8123, and each
  // digit is doubled: red 1 becomes 0x11, alpha 8 becomes 0x88.
  const struct {
    const char* name;
    TBytes file;
  } cases[] = {
      {"plain", File({1, 1}, 32, BI_RGB, {}, plain)},
      {"plain bit fields", File({1, 1}, 32, BI_BITFIELDS, {0xFF0000, 0xFF00, 0xFF}, plain)},
      {"red first", File({1, 1}, 32, BI_BITFIELDS, {0xFF, 0xFF00, 0xFF0000}, {0x11, 0x22, 0x33, 0x88})},
      {"alpha mask", File({1, 1}, 32, BI_BITFIELDS, {0xFF, 0xFF00, 0xFF0000, 0xFF000000}, {0x11, 0x22, 0x33, 0x88},
                          kAlphaMaskHeader)},
      {"4-4-4-4", File({1, 1}, 16, BI_BITFIELDS, {0xF00, 0xF0, 0xF, 0xF000}, {0x23, 0x81, 0, 0}, kAlphaMaskHeader)},
      {"alpha mask 0", File({1, 1}, 32, BI_BITFIELDS, {0xFF0000, 0xFF00, 0xFF, 0}, plain, kAlphaMaskHeader)},
  };
  for (const auto& c : cases) {
    const TBitmap bitmap = Loaded(c.file);
    EXPECT_EQ(bitmap.PixelFormat(), pf32bit) << c.name;
    EXPECT_EQ(bitmap.ReadRows<TPixel32>()[0][0], (TPixel32{0x33, 0x22, 0x11, 0x88})) << c.name;
  }
}

TBytes Renamed(TBytes file) {
  file[1] = 'A';
  return file;
}

TEST(BitmapFile, SaysWhatIsWrong) {
  const TBytes some_bits(64);
  // The large sizes must be refused from the header alone: 30000 * 3 * 20000 is 1800000000 bytes.
  // Among the run-length codes, 0, 2, 3, 0 moves three columns right in a row of two, and 0, 2, 0,
  // 2 moves two rows up in an image of one.
  const struct {
    TBytes file;
    const char* reason;
  } cases[] = {
      {{'B', 'M', 0, 0}, "the file ends within its file header"},
      {Renamed(File({1, 1}, 24, BI_RGB, {}, some_bits)), "no signature \"BM\""},
      {File({1, 1}, 24, BI_RGB, {}, some_bits, 13), "header size 13"},
      {File({-1, 1}, 24, BI_RGB, {}, some_bits), "width -1"},
      {File({1, INT_MIN}, 24, BI_RGB, {}, some_bits), "height -2147483648"},
      {File({1, 1}, 7, BI_RGB, {}, some_bits), "bit count 7 with compression BI_RGB"},
      {File({1, 1}, 24, BI_RLE8, {}, some_bits), "bit count 24 with compression BI_RLE8"},
      {File({30000, 20000}, 24, BI_RGB, {}, some_bits), "1800000000 bytes of pixels where the file holds 64"},
      {File({30000, 30000}, 8, BI_RLE8, kWhiteRedBlue, {0, 1}),
       "a size of 30000 x 30000 from 2 bytes of run-length codes"},
      {File({2, 1}, 8, BI_RLE8, kWhiteRedBlue, {3, 1, 0, 1}), "run-length codes past the end of a row"},
      {File({2, 1}, 8, BI_RLE8, kWhiteRedBlue, {0, 2, 3, 0, 0, 1}), "run-length codes past the end of a row"},
      {File({2, 1}, 4, BI_RLE4, kWhiteRedBlue, {2, 0x11, 0, 0, 1, 0x11}), "run-length codes past the end of the image"},
      {File({2, 1}, 8, BI_RLE8, kWhiteRedBlue, {0, 2, 0, 2, 0, 1}), "run-length codes past the end of the image"},
      {File({2, 1}, 8, BI_RLE8, kWhiteRedBlue, {1, 1}), "the file ends within its run-length codes"},
      {File({2, -1}, 8, BI_RLE8, kWhiteRedBlue, {2, 1, 0, 1}), "run-length codes in a top-down image"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    try {
      Loaded(c.file);
      ADD_FAILURE() << c.reason;
    } catch (const EInvalidGraphic& error) {
      // The whole message is compared, so a change to the loader's wording has to be made here
      // too.
      EXPECT_EQ(error.Message(), std::string("Bitmap image is not valid: ") + c.reason);
    }
  }
}

TEST(BitmapFile, DamageRaisesAReadErrorAndChangesAndLeaksNothing) {
  const TBytes files[] = {Saved(Sketch("RG/B#", pf4bit)), Saved(Sketch("RG/B#", pf16bit)),
                          File({2, 2}, 8, BI_RLE8, kWhiteRedBlue, {2, 1, 0, 0, 0, 3, 1, 2, 1, 0})};
  TBitmap bitmap = Sketch("F");
  // Sketches once before the leak check starts, so that anything GDI sets up on first use is not
  // counted as a leak by the same call below.
  SketchOf(bitmap);
  const TLeakCheck leaks;
  for (const TBytes& file : files) {
    // Starting at 1 gives every cut at least one byte, and leaves byte 0 out of the spoiling.
    for (std::size_t i = 1; i < file.size(); ++i) {
      TSpanStream cut({file.data(), i});
      EXPECT_THROW(bitmap.LoadFromStream(cut), EInvalidGraphic) << i;

      TBytes spoiled = file;
      // Flips all bits of a single byte, which may hit a size, an offset, a colour or a pixel.
      spoiled[i] ^= 0xFF;
      try {
        Loaded(spoiled);
      } catch (const EInvalidGraphic&) {
        // Loading it is as good as refusing it; anything else is not.
      }
    }
  }
  // Every cut file was loaded into this bitmap, so it still shows F only if a failed load leaves
  // the old picture alone.
  EXPECT_EQ(SketchOf(bitmap), "F");
  EXPECT_EQ(leaks.Report(), "");
}

}  // namespace
}  // namespace vux::test
