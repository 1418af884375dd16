#include <vux/platform/graphics/Artwork.h>
#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/graphics/Canvas.h>
#include <vux/platform/stock/FolderGlyphs.h>

#include <algorithm>
#include <cstdint>

namespace vux {

namespace {

#include <vux/platform/stock/FolderGlyphs.xpm>

constexpr TSize kGlyphSize(16, 13);
constexpr int kGap = 3;

/// A coordinate that leaves room for a glyph and the gap after it before the end of the range.
int GlyphCoordinate(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX - kGlyphSize.cx - kGap));
}

}  // namespace

void DrawFolderLine(TCanvas& canvas, const TRect& rect, int indent, TFolderGlyph glyph, std::string_view text) {
  // The system places an item anywhere, even one taller than the range of a coordinate, so the middle is taken in a
  // wider type.
  const std::int64_t top = rect.top;
  const TRect place({GlyphCoordinate(std::int64_t{rect.left} + indent + kGap),
                     GlyphCoordinate(top + (rect.bottom - top - kGlyphSize.cy) / 2)},
                    kGlyphSize);
  const TRect cell({static_cast<int>(glyph) * kGlyphSize.cx, 0}, kGlyphSize);
  canvas.FillRect(rect);
  canvas.BrushCopy(place, LoadArtwork(kFolderGlyphs), cell, clFuchsia);
  canvas.DrawText(text, {place.right + kGap, rect.top, rect.right, rect.bottom},
                  DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

}  // namespace vux
