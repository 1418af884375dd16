#include <vux/platform/graphics/Artwork.h>
#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/graphics/Canvas.h>
#include <vux/platform/stock/FolderGlyphs.h>

namespace vux {

namespace {

#include <vux/platform/stock/FolderGlyphs.xpm>

constexpr TSize kGlyphSize(16, 13);
constexpr int kGap = 3;

}  // namespace

void DrawFolderLine(TCanvas& canvas, const TRect& rect, int indent, TFolderGlyph glyph, std::string_view text) {
  const TRect place({rect.left + indent + kGap, rect.top + (rect.Height() - kGlyphSize.cy) / 2}, kGlyphSize);
  const TRect cell({static_cast<int>(glyph) * kGlyphSize.cx, 0}, kGlyphSize);
  canvas.FillRect(rect);
  canvas.BrushCopy(place, LoadArtwork(kFolderGlyphs), cell, clFuchsia);
  canvas.DrawText(text, {place.right + kGap, rect.top, rect.right, rect.bottom},
                  DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

}  // namespace vux
