#include <vux/core/drawing/VUXBitmapDraw.h>

#include <vux/core/drawing/VUXBitmaps.h>
#include <vux/core/routines/VUXGeometry.h>
#include <vux/platform/graphics/Bitmap.h>

#include <algorithm>

namespace vux {
namespace {

using enum TVUXDrawFlag;

/// The places that a picture is drawn to: one, or a grid of tiles.
struct TPlaces {
  TRect first;
  int columns = 1;
  int rows = 1;

  void ForEach(const auto& draw) const {
    for (int column = 0; column < columns; ++column) {
      for (int row = 0; row < rows; ++row) draw(first.Moved(column * first.Width(), row * first.Height()));
    }
  }
};

TSize StretchedSize(TSize room, TSize size, TVUXDrawFlags flags) {
  const bool keep_width = flags.Contains(dsfKeepWidth);
  const bool keep_height = flags.Contains(dsfKeepHeight);
  if (!keep_width && !keep_height) return room;
  if (size.cx <= 0 || size.cy <= 0) return {};
  if (keep_width && keep_height) return VUXAffineRect({{}, size}, {{}, room}).Size();
  if (keep_width) return {room.cx, Round(static_cast<double>(room.cx) * size.cy / size.cx)};
  return {Round(static_cast<double>(room.cy) * size.cx / size.cy), room.cy};
}

template <class T>
const T* ExtraFor(TVUXDrawFlag flag, TVUXDrawFlags flags, const TVUXBmpExtra& extra) {
  const auto* given = std::get_if<const T*>(&extra);
  return flags.Contains(flag) && given != nullptr ? *given : nullptr;
}

void DrawThroughMask(TCanvas& canvas, const TPlaces& places, const TCanvas& image, const TCanvas& mask,
                     const TRect& area) {
  const TScopeExit restore_mode([&canvas, mode = canvas.CopyMode()] { canvas.SetCopyMode(mode); });
  const TDCColors black_on_white(canvas.Handle(), clBlack, clWhite);
  places.ForEach([&](const TRect& place) {
    canvas.SetCopyMode(SRCAND);
    canvas.CopyRect(place, mask, area);
    canvas.SetCopyMode(SRCPAINT);
    canvas.CopyRect(place, image, area);
  });
}

void DrawTransparent(TCanvas& canvas, const TPlaces& places, const TCanvas& source, const TRect& area, TColor color,
                     HPALETTE palette) {
  TBitmap mask;
  TBitmap image;
  image.SetPalette(palette);
  VUXBmpCreateMasksExt(source, area, mask, image, color);
  DrawThroughMask(canvas, places, image.Canvas(), mask.Canvas(), image.Rect());
}

void DrawOpaque(TCanvas& canvas, const TPlaces& places, const TCanvas& source, const TRect& area) {
  constexpr int kManyTiles = 8;
  const bool is_worth_a_row = places.columns >= kManyTiles && places.rows >= kManyTiles && &source != &canvas &&
                              source.ClipRect().Intersection(area) == area;
  if (!is_worth_a_row) return places.ForEach([&](const TRect& place) { canvas.CopyRect(place, source, area); });

  // Copying a whole row at a time takes columns + rows calls instead of columns * rows.
  TBitmap row(places.columns * area.Width(), area.Height());
  row.Canvas().Font().SetColor(canvas.Font().Color());  // the colours of a monochrome source
  row.Canvas().Brush().SetColor(canvas.Brush().Color());
  TPlaces{{{}, area.Size()}, places.columns, 1}.ForEach(
      [&](const TRect& place) { row.Canvas().CopyRect(place, source, area); });
  DrawOpaque(canvas, {{places.first.TopLeft(), row.Size()}, 1, places.rows}, row.Canvas(), row.Rect());
}

/// The bitmap's palette if the flags want it, after realizing it in the canvas.
HPALETTE RealizePaletteOf(const TBitmap& bitmap, TCanvas& canvas, TVUXDrawFlags flags) {
  const HPALETTE palette = VUXUsesPalette(flags) ? bitmap.Palette() : nullptr;
  if (palette != nullptr) VUXRealizePalette(canvas.Handle(), palette);
  return palette;
}

/// Cuts `length` into the pieces of a texture that repeats every `period` and starts at `phase`, and calls
/// `piece(position, position in the texture, piece length)` for each.
void ForEachPiece(int length, int period, int phase, const auto& piece) {
  for (int position = 0; position < length; phase = 0) {
    const int piece_length = std::min(period - phase, length - position);
    piece(position, phase, piece_length);
    position += piece_length;
  }
}

}  // namespace

TRect VUXBmpPlacement(const TRect& rect, TSize size, TVUXDrawFlags flags) {
  if (flags.Contains(dsfTile)) return {rect.TopLeft(), size};
  if (flags.Contains(dsfStretch)) return {rect.TopLeft(), StretchedSize(rect.Size(), size, flags)};
  if (!flags.Contains(dsfCenter)) return {rect.TopLeft(), size};
  return {rect.TopLeft() + TPoint((rect.Width() - size.cx) / 2, (rect.Height() - size.cy) / 2), size};
}

TRect VUXBmpDrawExt(TCanvas& canvas, const TRect& rect, const TCanvas& source, const TRect& source_rect,
                    TVUXDrawFlags flags, TColor transparent_color, HPALETTE palette, TVUXBmpExtra extra) {
  if (rect.IsEmpty()) return {};
  TPlaces places{VUXBmpPlacement(rect, source_rect.Size(), flags)};
  if (places.first.IsEmpty()) return rect;
  if (flags.Contains(dsfTile)) {
    places.columns += rect.Width() / source_rect.Width();
    places.rows += rect.Height() / source_rect.Height();
  }

  if (const TBitmap* bitmap = ExtraFor<TBitmap>(dsfBrushCopy, flags, extra)) {
    const TColor replaced = bitmap->TransparentColor();
    canvas.Brush().SetColor(transparent_color);
    places.ForEach([&](const TRect& place) { canvas.BrushCopy(place, *bitmap, source_rect, replaced); });
  } else if (const TCanvas* mask = ExtraFor<TCanvas>(dsfMask, flags, extra)) {
    DrawThroughMask(canvas, places, source, *mask, source_rect);
  } else if (flags.Contains(dsfTransparent)) {
    DrawTransparent(canvas, places, source, source_rect, transparent_color, palette);
  } else {
    DrawOpaque(canvas, places, source, source_rect);
  }
  return flags.Contains(dsfTile) ? rect : places.first;
}

TRect VUXBmpDraw(TCanvas& canvas, const TRect& rect, const TBitmap& bitmap, TVUXDrawFlags flags,
                 TColor transparent_color) {
  const HPALETTE palette = RealizePaletteOf(bitmap, canvas, flags);
  return VUXBmpDrawExt(canvas, rect, bitmap.Canvas(), bitmap.Rect(), flags, transparent_color, palette, &bitmap);
}

void VUXBmpStretchDraw(TCanvas& canvas, const TRect& rect, const TBitmap& bitmap) {
  VUXBmpDraw(canvas, rect, bitmap, {dsfStretch, dsfPalette});
}

void VUXBmpClipDrawExt(TCanvas& canvas, const TRect& rect, const TCanvas& source, const TRect& source_rect,
                       TVUXDrawFlags flags, TPoint clip_offset, TColor transparent_color, TVUXBmpExtra extra) {
  const TReplacedClip clip(canvas.Handle(), VUXClipRectFor(flags, rect, clip_offset));
  VUXBmpDrawExt(canvas, rect, source, source_rect, flags, transparent_color, nullptr, extra);
}

void VUXBmpClipDraw(TCanvas& canvas, const TRect& rect, const TBitmap& bitmap, TVUXDrawFlags flags, TPoint clip_offset,
                    TColor transparent_color) {
  RealizePaletteOf(bitmap, canvas, flags);
  VUXBmpClipDrawExt(canvas, rect, bitmap.Canvas(), bitmap.Rect(), flags, clip_offset, transparent_color, &bitmap);
}

void VUXMaskBmpDraw(TCanvas& canvas, const TRect& rect, TBitmap& source, TBitmap& target, TColor source_transparent,
                    TColor target_transparent) {
  TBitmap image;
  VUXBmpCreateMasks(source, source, image, source_transparent);
  DrawThroughMask(target.Canvas(), {target.Rect()}, image.Canvas(), source.Canvas(), target.Rect());
  VUXBmpDrawExt(canvas, rect, target.Canvas(), target.Rect(), {dsfTransparent}, target_transparent);
}

void VUXFillPattern(HDC dc, const TRect& rect, const TBitmap& pattern) {
  constexpr DWORD kDestinationAndPattern = 0x00A000C9;
  if (pattern.Empty()) return;
  const TBrushHandle brush(GdiCheck(CreatePatternBrush(pattern.Handle())));
  const TSelection selection(dc, brush.Get());
  PatBlt(dc, rect.left, rect.top, rect.Width(), rect.Height(), kDestinationAndPattern);
}

void VUXFillTexture(HDC dc, const TRect& rect, const TBitmap& bitmap, TPoint offset) {
  if (bitmap.Empty() || rect.IsEmpty() || offset.x < 0 || offset.y < 0) return;

  TBitmap row(rect.Width(), bitmap.Height());
  row.Canvas().Font().SetColor(clBlack);  // for a monochrome texture
  ForEachPiece(rect.Width(), bitmap.Width(), offset.x % bitmap.Width(), [&](int x, int from, int width) {
    row.Canvas().CopyRect(Bounds(x, 0, width, row.Height()), bitmap.Canvas(), Bounds(from, 0, width, row.Height()));
  });
  ForEachPiece(rect.Height(), row.Height(), offset.y % row.Height(), [&](int y, int from, int height) {
    Blit(dc, Bounds(rect.left, rect.top + y, row.Width(), height), row.Canvas().SourceHandle(),
         Bounds(0, from, row.Width(), height));
  });
}

}  // namespace vux
