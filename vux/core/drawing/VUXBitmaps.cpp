#include <vux/core/drawing/VUXBitmaps.h>

#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/graphics/Icon.h>

namespace vux {
namespace {

int ChannelSum(TPixel24 pixel) { return pixel.red + pixel.green + pixel.blue; }

void ForEachForegroundPixel(const TPixelRows<TPixel24>& rows, TPixel24 background, const auto& visit) {
  for (int y = 0; y < rows.Height(); ++y) {
    for (TPixel24& pixel : rows[y]) {
      if (pixel != background) visit(pixel);
    }
  }
}

/// The relief's colour for a pixel whose channel sum lies `excess` above the picture's mean.
TColor ReliefColor(int excess) {
  if (excess > 350) return clWhite;
  if (excess > 50) return clBtnHighlight;
  return excess > -150 ? clBtnShadow : clBlack;
}

void Fill(TBitmap& bitmap, TColor color) {
  TCanvas& canvas = bitmap.Canvas();
  canvas.Brush().SetColor(color);
  canvas.Brush().SetStyle(TBrushStyle::bsSolid);
  canvas.FillRect(bitmap.Rect());
}

}  // namespace

void VUXBmpCreateMasksExt(const TCanvas& canvas, const TRect& rect, TBitmap& mask, TBitmap& image,
                          TColor transparent_color) {
  TBitmap colors;
  colors.SetPalette(image.Palette());
  colors.SetSize(rect.Size());
  TCanvas& work = colors.Canvas();
  work.Font().SetColor(clBlack);  // for a monochrome source
  work.CopyRect(colors.Rect(), canvas, rect);

  TBitmap shape(colors);
  shape.Mask(transparent_color);

  // With the two colours swapped, the mask is black where the picture is transparent.
  work.Font().SetColor(clWhite);
  work.Brush().SetColor(clBlack);
  work.SetCopyMode(SRCAND);
  work.CopyRect(colors.Rect(), shape.Canvas(), shape.Rect());

  image = colors;
  mask = shape;
}

void VUXBmpCreateMasks(const TBitmap& source, TBitmap& mask, TBitmap& image, TColor transparent_color) {
  VUXBmpCreateMasksExt(source.Canvas(), source.Rect(), mask, image, transparent_color);
}

void VUXBmpCreateGrayscale(TBitmap& target, const TBitmap& source) {
  TBitmap relief(source);
  if (!relief.Empty()) {
    const auto rows = relief.Rows<TPixel24>();
    const TPixel24 background = rows[0][0];
    double total = 0;
    double count = 0;
    ForEachForegroundPixel(rows, background, [&](TPixel24 pixel) {
      total += ChannelSum(pixel);
      ++count;
    });
    const int mean = count > 0 ? Round(total / count) : 0;
    ForEachForegroundPixel(rows, background, [mean](TPixel24& pixel) {
      pixel = TPixel24::FromRGB(ColorToRGB(ReliefColor(ChannelSum(pixel) - mean)));
    });
  }
  target = relief;
}

void VUXBmpDrawDisabledState(TBitmap& target, const TBitmap& source, int x, int y) {
  const TBitmap picture(source);  // which may be the target
  Fill(target, picture.TransparentColor());
  DrawEngraved(target.Canvas(), {x, y}, picture);
}

void VUXBmpCreateFromRect(TBitmap& bitmap, const TRect& rect, TColor color) {
  if (rect.IsEmpty()) return;
  bitmap.SetSize(rect.Size());
  Fill(bitmap, color);
}

void VUXCopyBmpSize(const TBitmap& source, TBitmap& target) { target.SetSize(source.Size()); }

void VUXIcon2Bitmap(TBitmap& bitmap, const TIcon& icon, TColor back_color) {
  bitmap.SetSize(icon.Size());
  Fill(bitmap, back_color);
  bitmap.Canvas().Draw(0, 0, icon);
}

void VUXBmpFromDesktop(TBitmap& bitmap, const TRect& rect) {
  if (rect.IsEmpty()) return;
  bitmap.SetSize(rect.Size());
  Blit(bitmap.Canvas().Handle(), bitmap.Rect(), TScreenDC().Get(), rect);
}

}  // namespace vux
