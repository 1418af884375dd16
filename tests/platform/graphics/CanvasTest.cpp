/*
 * Checks colours, fonts, canvases and regions by drawing into tiny bitmaps and comparing them with
 * strings. `SketchOf` writes a letter for a pixel and a slash between rows, so "RRR./RBR." is a
 * red frame around a blue dot. Tools are set through the canvas, while system calls on its handle
 * read or use what is really selected, so a property that never reached the DC shows up as a wrong
 * pixel or object.
 */
#include <gtest/gtest.h>
#include <tests/support/Leaks.h>
#include <tests/support/Painting.h>
#include <tests/support/Sketch.h>
#include <vux/platform/graphics/Region.h>

namespace vux::test {
namespace {

TEST(Color, NamesAndNumbersConvertBothWays) {
  for (const TIdentEntry& entry : GetColorValues()) {
    EXPECT_EQ(StringToColor(ColorToString(ToColor(entry.value))), entry.value) << entry.name;
  }
  EXPECT_EQ(GetColorValues()[15].name, "clWhite");
  // Red sits in the lowest byte, so 1, 2, 3 is written from blue down to red.
  EXPECT_EQ(ColorToString(RgbColor(1, 2, 3)), "$00030201");
  EXPECT_EQ(StringToColor("CLRED"), clRed);
  EXPECT_EQ(StringToColor("$8000000F"), clBtnFace);
  EXPECT_EQ(ColorToRGB(clBtnFace), GetSysColor(COLOR_BTNFACE));
  EXPECT_THROW(StringToColor("clPlaid"), EConvertError);
}

TEST(Font, CopiesShareAHandleUntilOneChangesInMoreThanColor) {
  TFont original;
  original.SetSize(12);
  TFont copy;
  int changes = 0;
  copy.OnChange = [&](TObject*) { ++changes; };

  // The second assignment brings nothing new, so `OnChange` runs once for the two. Colour is not
  // part of a LOGFONT, which is why the copy can turn red and still share the handle; bold needs a
  // font of its own and must leave the original normal.
  copy.Assign(original);
  copy.Assign(original);
  EXPECT_EQ(changes, 1);
  copy.SetColor(clRed);
  EXPECT_EQ(copy.Handle(), original.Handle());
  copy.SetStyle({TFontStyle::fsBold});
  EXPECT_EQ(copy.LogFont().lfWeight, FW_BOLD);
  EXPECT_EQ(original.LogFont().lfWeight, FW_NORMAL);
  EXPECT_EQ(copy.Size(), 12);
}

TEST(Font, RotationLastsUntilAPlainFontIsAssigned) {
  const auto escapement = [](TCanvas& canvas) {
    // Reads the font selected in the DC, not the property, so it also depends on `Handle()`
    // selecting the changed font first.
    LOGFONTA selected{};
    GetObjectA(GetCurrentObject(canvas.Handle(), OBJ_FONT), sizeof selected, &selected);
    return selected.lfEscapement;
  };
  const TFont plain;
  TScreenCanvas canvas(plain);
  LOGFONTA rotated = canvas.Font().LogFont();
  // Escapement counts tenths of a degree, so 900 is a quarter turn.
  rotated.lfEscapement = 900;

  canvas.Font().SetLogFont(rotated);
  canvas.Font().SetColor(clRed);
  EXPECT_EQ(escapement(canvas), 900);
  // With the colours made equal, the rotation is what is left to tell the two fonts apart, and
  // `SetFont` must still take that as a change.
  canvas.Font().SetColor(plain.Color());
  canvas.SetFont(plain);
  EXPECT_EQ(escapement(canvas), 0);
}

TEST(Canvas, DrawsWithItsPresentTools) {
  TBitmap bitmap(5, 4);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Pen().SetColor(clRed);
  canvas.Brush().SetColor(clBlue);
  canvas.Rectangle(0, 0, 3, 3);
  // A clear brush paints nothing, so this `FillRect` leaves the picture alone. Setting a colour
  // afterwards makes the brush solid again, as the blue pixel at column 4 shows.
  canvas.Brush().SetStyle(TBrushStyle::bsClear);
  canvas.FillRect(bitmap.Rect());
  canvas.Brush().SetColor(clBlue);
  PatBlt(canvas.Handle(), 4, 0, 1, 1, PATCOPY);
  canvas.Pen().SetMode(TPenMode::pmNot);
  // `LineTo` stops before its end point: columns 0 to 3 of the last row are inverted and column 4
  // stays as it was.
  canvas.MoveTo(0, 3);
  canvas.LineTo(4, 3);
  EXPECT_EQ(SketchOf(bitmap), "RRR.B/RBR../RRR../####.");
  EXPECT_EQ(canvas.Pixel(1, 1), clBlue);
  EXPECT_EQ(canvas.Pixel(9, 9), -1);
}

TEST(Canvas, CopiesAndFillsWithPictures) {
  TBitmap bitmap = Sketch("RGB.../......");
  TCanvas& canvas = bitmap.Canvas();
  // Source and target overlap by two pixels. A plain left to right copy would read pixels it had
  // just written and give "RRRR" instead of "RRGB".
  canvas.CopyRect({1, 0, 4, 1}, canvas, {0, 0, 3, 1});
  EXPECT_EQ(SketchOf(bitmap), "RRGB../......");

  TBitmap monochrome = Sketch("#.");
  monochrome.SetMonochrome(true);
  canvas.Font().SetColor(clRed);
  canvas.Brush().SetColor(clBlue);
  // Stretching a monochrome source to double width colours it: black becomes the font's red and
  // white the brush's blue, hence "RRBB". `Draw` on the next line keeps black and white in spite
  // of the same tools.
  canvas.CopyRect({0, 0, 4, 1}, monochrome.Canvas(), monochrome.Rect());
  canvas.Draw(4, 0, monochrome);
  // Fuchsia is replaced by the brush colour, so "FG" arrives as "BG".
  canvas.BrushCopy({0, 1, 2, 2}, Sketch("FG"), {0, 0, 2, 1}, clFuchsia);
  const TBitmap pattern = Sketch("#R");
  canvas.Brush().SetBitmap(&pattern);
  canvas.FillRect({2, 1, 6, 2});
  EXPECT_EQ(SketchOf(bitmap), "RRBB#./BG#R#R");
}

TEST(Canvas, ReturnsABorrowedDCAsItCameAndLeaksNothing) {
  const TMemoryDC dc;
  const HGDIOBJ pen = GetCurrentObject(dc.Get(), OBJ_PEN);
  const auto use = [&] {
    TCanvas canvas(dc.Get());
    for (int i = 1; i < 10; ++i) {
      canvas.Pen().SetWidth(i);
      canvas.Pen().SetMode(TPenMode::pmXor);
      canvas.Brush().SetColor(ToColor(i));
      canvas.Font().SetHeight(10 + i);
      // Called for its effect: asking for the handle selects the tools changed above into the DC,
      // so that there is something to put back.
      canvas.Handle();
    }
    canvas.SetHandle(nullptr);
    EXPECT_THROW(canvas.LineTo(1, 1), EInvalidOperation);
  };
  // The first run happens before counting starts, so objects that are made once and then kept do
  // not look like leaks of the second run.
  use();
  const TLeakCheck leaks;
  use();
  EXPECT_EQ(leaks.Report(), "");
  EXPECT_EQ(GetCurrentObject(dc.Get(), OBJ_PEN), pen);
  EXPECT_EQ(GetROP2(dc.Get()), R2_COPYPEN);
}

TEST(Canvas, ScopesPutBackToolsClippingAndOrigin) {
  TBitmap bitmap(4, 1);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Brush().SetColor(clRed);
  const TSavedClip outer(canvas.Handle(), {0, 0, 3, 1});
  {
    const TSavedCanvas saved(canvas);
    const TOriginShift shift(canvas.Handle(), {1, 0});
    // The rectangle is in shifted coordinates, so it leaves just column 1 of the bitmap open, and
    // the blue fill of the whole bitmap colours that pixel alone.
    IntersectClipRect(canvas.Handle(), 0, 0, 1, 1);
    canvas.Brush().SetColor(clBlue);
    canvas.FillRect(bitmap.Rect());
  }
  // Covers columns 2 and 3. Column 2 turns red because brush, origin and clipping are back, and
  // column 3 stays untouched because `outer` still ends the clip at 3.
  PatBlt(canvas.Handle(), 2, 0, 2, 1, PATCOPY);
  EXPECT_EQ(SketchOf(bitmap), ".BR.");
}

// A picture of a part, drawn through a shifted origin, shows what the picture of the whole shows there.
TEST(Canvas, PatternsKeepTheirPlaceThroughAShiftedOrigin) {
  const auto hatch = [](TCanvas& canvas) {
    canvas.Brush().SetColor(clBlack);
    canvas.Brush().SetStyle(TBrushStyle::bsDiagCross);
    canvas.FillRect({0, 0, 16, 16});
  };
  TBitmap whole(16, 16);
  hatch(whole.Canvas());
  const TRect part(3, 5, 14, 11);
  TBitmap picture(part.Size());
  {
    // Moves the point (3, 5) of the whole to the corner of the picture. The hatch has to move
    // along with it; a pattern anchored at the picture's own corner would differ from the copy
    // taken below.
    const TOriginShift shift(picture.Canvas().Handle(), -part.TopLeft());
    hatch(picture.Canvas());
  }
  TBitmap expected(part.Size());
  expected.Canvas().CopyRect(expected.Rect(), whole.Canvas(), part);
  EXPECT_TRUE(SamePixels(picture, expected));
}

TEST(Region, KeepsManyRectangles) {
  std::vector<TRect> squares;
  // Squares lie a pixel apart, so none merge, and run row by row, the order in which the region
  // returns them. The last one, number 999, is at (78, 48), which gives the bounds 79 and 49.
  for (int i = 0; i < 1000; ++i) squares.push_back(Bounds(i % 40 * 2, i / 40 * 2, 1, 1));
  const TRegionHandle region = RectsRegion(squares);
  EXPECT_EQ(RegionRects(region.Get()), squares);
  EXPECT_EQ(RegionBounds(region.Get()), TRect(0, 0, 79, 49));
}

}  // namespace
}  // namespace vux::test
