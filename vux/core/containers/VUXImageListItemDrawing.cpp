/*
 * Paints one image of the strip on a canvas, locating it with GetImageRect before anything is
 * drawn. Draw chooses between a plain copy, the mask alone, and the image combined with its mask
 * by DrawMasked, either directly on the canvas or on a scratch bitmap. DrawExt and ClipDraw leave
 * the painting to the shared bitmap routines and only decide whether the mask or a colour marks
 * what is transparent.
 */
#include <vux/core/containers/VUXImageListItem.h>
#include <vux/core/drawing/VUXBitmapDraw.h>
#include <vux/platform/graphics/Canvas.h>

namespace vux {

void TVUXImageListItem::Draw(TCanvas& canvas, int x, int y, int index) const {
  using enum TVUXDrawingStyle;
  const TRect source = GetImageRect(index);
  const TRect dest({x, y}, size_);
  if (!masked_) return canvas.CopyRect(dest, strip_.Canvas(), source);
  if (image_type_ == TVUXImageType::itMask) {
    const TDCColors black_on_white(canvas.Handle(), clBlack, clWhite);
    return Blit(black_on_white.Get(), dest, mask_.Canvas().SourceHandle(), source, canvas.CopyMode());
  }
  if (drawing_style_ == dsTransparent || (drawing_style_ == dsNormal && bk_color_ == clNone)) {
    return DrawMasked(canvas, {x, y}, source);
  }
  // The picture is composed off the canvas so that the dither falls on the background as well as
  // on the image, and the canvas gets the result in one copy.
  TBitmap scratch(size_, TPixelFormat::pf32bit);
  scratch.Canvas().FillRect(scratch.Rect(), bk_color_);
  DrawMasked(scratch.Canvas(), {}, source);
  if (drawing_style_ != dsNormal) CreatePattern(scratch, drawing_style_ == dsSelected);
  canvas.CopyRect(dest, scratch.Canvas(), scratch.Rect());
}

void TVUXImageListItem::DrawMasked(TCanvas& canvas, TPoint at, const TRect& source) const {
  const HDC dc = canvas.Handle();
  const TDCColors black_on_white(dc, clBlack, clWhite);
  // AND keeps the canvas where the mask is white and blackens it where the mask is black; OR then
  // adds the image. A canvas pixel 0x123456 under white stays as it is only if the strip is black
  // there, as other colours would mix in.
  Blit(dc, {at, size_}, mask_.Canvas().SourceHandle(), source, SRCAND);
  Blit(dc, {at, size_}, strip_.Canvas().SourceHandle(), source, SRCPAINT);
}

/// Covers every second pixel of a selected image, and three in four of a focused one.
void TVUXImageListItem::CreatePattern(TBitmap& bitmap, bool selected) const {
  if (blend_color_ == clNone) return;
  const auto blend = TPixel32::FromRGB(ColorToRGB(blend_color_));
  const TPixelRows<TPixel32> rows = bitmap.Rows<TPixel32>();
  for (int y = 0; y < rows.Height(); ++y) {
    for (int x = 0; x < rows.Width(); ++x) {
      // Of the pixels (0,0) to (1,1), a selected image has (1,0) and (0,1) covered, a focused one
      // all but (1,1).
      const bool covered = selected ? (x + y) % 2 == 1 : x % 2 == 0 || y % 2 == 0;
      if (covered) rows[y][x] = blend;
    }
  }
}

TRect TVUXImageListItem::DrawExt(TCanvas& canvas, const TRect& rect, TVUXDrawFlags flags, int index) const {
  constexpr int kPaletteRelative = 0x02000000;
  const TRect source = GetImageRect(index);
  if (masked_)
    return VUXBmpDrawExt(canvas, rect, strip_.Canvas(), source, flags + TVUXDrawFlag::dsfMask, clBlack, nullptr,
                         &mask_.Canvas());
  return VUXBmpDrawExt(canvas, rect, strip_.Canvas(), source, flags,
                       TColor{TransparentColor(index) | kPaletteRelative});
}

void TVUXImageListItem::ClipDraw(TCanvas& canvas, const TRect& rect, TVUXDrawFlags flags, TPoint clip_offset,
                                 TColor transparent, int index) const {
  const TRect source = GetImageRect(index);
  if (masked_) {
    // With a mask, the caller's `transparent` is not used.
    VUXBmpClipDrawExt(canvas, rect, strip_.Canvas(), source, flags + TVUXDrawFlag::dsfMask, clip_offset, clBlack,
                      &mask_.Canvas());
  } else {
    VUXBmpClipDrawExt(canvas, rect, strip_.Canvas(), source, flags, clip_offset, transparent);
  }
}

}  // namespace vux
