#include <vux/controls/bars/VUXTrackBarThumb.h>
#include <vux/core/application/VUXApplication.h>
#include <vux/core/drawing/VUXFrames.h>
#include <vux/core/themes/VUXTheme.h>
#include <vux/platform/graphics/Canvas.h>

#include <vsstyle.h>
#include <array>

namespace vux {
namespace {

using enum TVUXTickMarks;

/// Clockwise. The third corner is the tip.
using TOutline = std::array<TPoint, 5>;
constexpr int kTip = 2;

/// How much further than the track the thumb reaches across it.
constexpr int kOverhang = 8;

TOutline PointerOutline(const TVUXTrackBarThumb& thumb) {
  const int w = thumb.Size().cx;
  const int h = thumb.Size().cy - 1;
  if (thumb.is_vertical) {
    const int m = h / 2;
    if (thumb.marks == tmTopLeft) return {{{w - 2, h - 1}, {m, h - 1}, {0, m}, {m, 0}, {w - 2, 0}}};
    return {{{2, 0}, {w - m, 0}, {w, m}, {w - m, h - 1}, {2, h - 1}}};
  }
  const int m = w / 2;
  if (thumb.marks == tmTopLeft) return {{{0, h - 2}, {0, m}, {m, 0}, {w - 1, m}, {w - 1, h - 2}}};
  return {{{w - 1, 2}, {w - 1, h - m}, {m, h}, {0, h - m}, {0, 2}}};
}

int Sign(int value) { return (value > 0) - (value < 0); }

/// Lights the edges that face up or left, and shades the others.
void DrawEdges(TCanvas& canvas, const TOutline& outline, bool is_vertical) {
  const auto line = [&](TPoint from, TPoint to, TColor color) {
    canvas.Pen().SetColor(color);
    canvas.Polyline({from, to});
  };
  for (const TColor color : {clGray, clWhite, clBlack}) {
    for (std::size_t corner = 0; corner < outline.size(); ++corner) {
      const TPoint from = outline[corner];
      const TPoint to = outline[(corner + 1) % outline.size()];
      const TPoint facing(Sign(to.y - from.y), Sign(from.x - to.x));
      // A slope takes the light of the side that it continues, and its inner line lies towards the thumb's base.
      const bool is_slope = facing.x != 0 && facing.y != 0;
      const bool is_lit = (is_slope ? (is_vertical ? facing.y : facing.x) : facing.x + facing.y) < 0;
      const TPoint inwards = is_slope ? (is_vertical ? TPoint(-facing.x, 0) : TPoint(0, -facing.y)) : -facing;
      if (color == clGray && !is_lit) line(from + inwards, to + inwards, color);
      if (color == (is_lit ? clWhite : clBlack)) line(from, to, color);
    }
  }
  canvas.SetPixel(outline[kTip].x, outline[kTip].y, clBlack);
}

}  // namespace

TSize TVUXTrackBarThumb::Size() const {
  const int cross = track_width + kOverhang;
  const TSize size = is_vertical ? TSize(cross, track_width) : TSize(track_width, cross);
  // Odd sides give a pointer a middle for its tip.
  return marks == tmBoth ? size : TSize(size.cx | 1, (size.cy | 1) + 1);
}

void TVUXTrackBarThumb::Draw(TCanvas& canvas, TPoint at, TColor color, bool held) const {
  TRect rect(at, Size());
  const TSavedCanvas saved(canvas);
  const TSavedClip clip(canvas.Handle(), rect);
  canvas.SetPen(TPen());
  canvas.Brush().SetColor(color);
  canvas.Brush().SetStyle(TBrushStyle::bsSolid);
  if (held) canvas.Brush().SetBitmap(&VUXApplication().GetBrushBitmap(color));
  if (marks == tmBoth) {
    canvas.FillRect(rect);
    return VUXDrawStdFrame(canvas, rect, TVUXBorderStyle::lsRaisedExt);
  }
  TOutline outline = PointerOutline(*this);
  for (TPoint& corner : outline) corner = corner + at;
  canvas.Polygon(outline);
  DrawEdges(canvas, outline, is_vertical);
}

void TVUXTrackBarThumb::DrawThemed(TCanvas& canvas, TPoint at, const TVUXTheme& theme, bool held) const {
  constexpr TEnumArray<TVUXTickMarks, int> kHorizontalParts = {TKP_THUMB, TKP_THUMBBOTTOM, TKP_THUMBTOP};
  constexpr TEnumArray<TVUXTickMarks, int> kVerticalParts = {TKP_THUMB, TKP_THUMBRIGHT, TKP_THUMBLEFT};
  const int part = (is_vertical ? kVerticalParts : kHorizontalParts)[marks];
  theme.DrawBackground(canvas.Handle(), part, held ? TUS_HOT : TUS_NORMAL, {at, Size()});
}

}  // namespace vux
