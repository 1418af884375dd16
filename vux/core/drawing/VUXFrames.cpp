/*
 * Draws borders on a canvas; three of the routines also shrink the caller's rectangle to what is
 * left inside, so that borders nest when the same rectangle is passed on. Bevels, etched frames
 * and shadows are painted with the canvas's pen and brush in the caller's colours, while the
 * ready-made styles are put together from DrawEdge calls. The bevel routine chooses its colours
 * first and then one of three painters by style and width. The painters leave the rectangle alone,
 * and their caller shrinks it.
 */
#include <vux/core/drawing/VUXFrames.h>
#include <vux/core/routines/VUXGeometry.h>
#include <vux/platform/graphics/Canvas.h>

namespace vux {
namespace {

struct TBevelColors {
  TColor top_left;
  TColor bottom_right;
};

// The pen is set anew because DrawWideBevel leaves it clear on the canvas, and VUXDrawBorder draws
// with whatever style it finds.
void DrawThinBevel(TCanvas& canvas, const TRect& rect, TBevelColors colors) {
  canvas.Pen().SetStyle(TPenStyle::psSolid);
  canvas.Pen().SetWidth(1);
  VUXDrawBorder(canvas, rect, colors.top_left, colors.bottom_right);
}

/// Two bands that meet in mitres.
void DrawWideBevel(TCanvas& canvas, const TRect& rect, TBevelColors colors, int width) {
  // A rect of 0, 0, 10, 10 with width 2 gives 2, 2, 8, 7. The lower right band is painted first,
  // so the upper left one wins wherever the two overlap.
  const TRect inner(rect.left + width, rect.top + width, rect.right - width, rect.bottom - 1 - width);
  canvas.Pen().SetStyle(TPenStyle::psClear);
  canvas.Brush().SetStyle(TBrushStyle::bsSolid);
  canvas.Brush().SetColor(colors.bottom_right);
  canvas.Polygon({{rect.left, rect.bottom},
                  {inner.left, inner.bottom},
                  inner.BottomRight(),
                  {inner.right, inner.top},
                  {rect.right, rect.top},
                  rect.BottomRight()});
  canvas.Brush().SetColor(colors.top_left);
  canvas.Polygon({{rect.left, rect.bottom - 1},
                  {inner.left, inner.bottom},
                  inner.TopLeft(),
                  {inner.right - 1, inner.top},
                  {rect.right - 1, rect.top},
                  rect.TopLeft()});
}

// Each pass draws two one-pixel frames a pixel apart. The first keeps the right and bottom edges,
// the second the left and top ones, so width 2 covers columns 0 to 2 on the left: three pixels,
// not two.
void DrawEtchedFrame(TCanvas& canvas, const TRect& rect, TBevelColors colors, int width) {
  for (int ring = 1; ring <= width; ++ring) {
    canvas.Brush().SetColor(colors.bottom_right);
    canvas.FrameRect({rect.left + ring, rect.top + ring, rect.right, rect.bottom});
    canvas.Brush().SetColor(colors.top_left);
    canvas.FrameRect({rect.left, rect.top, rect.right - ring, rect.bottom - ring});
  }
}

}  // namespace

bool VUXDrawFrame3D(TCanvas& canvas, TRect& rect, TVUXBevelStyle style, TColor light_color, TColor shadow_color,
                    int width) {
  using enum TVUXBevelStyle;
  if (width <= 0 || IsOneOf(style, bvNone, bvShadow)) return false;

  // Black on both sides remains for a style that neither line below names.
  TBevelColors colors{clBlack, clBlack};
  if (IsOneOf(style, bvLowered, bvFrameLowered)) colors = {shadow_color, light_color};
  if (IsOneOf(style, bvRaised, bvFrameRaised)) colors = {light_color, shadow_color};

  const bool is_etched = IsOneOf(style, bvFrameLowered, bvFrameRaised);
  if (is_etched) {
    DrawEtchedFrame(canvas, rect, colors, width);
  } else if (width == 1) {
    DrawThinBevel(canvas, rect, colors);
  } else {
    DrawWideBevel(canvas, rect, colors, width);
  }
  rect = VUXExpandRect(rect, is_etched ? -width - 1 : -width);
  return true;
}

void VUXDrawFrameShadow(TCanvas& canvas, TRect& rect, TColor frame_color, TColor shadow_color, TColor corner_color,
                        int shadow_depth, int frame_width, bool transparent) {
  const TRect outer = rect;
  // From here on rect is the framed box and outer the whole area. With outer 20 pixels wide and a
  // depth of 3, the shadow on the right fills columns 17 to 19 and starts 3 pixels below the top.
  VUXAdjustRect(rect, -shadow_depth, -shadow_depth);
  const TPoint shadow_start = outer.TopLeft() + TPoint(shadow_depth, shadow_depth);

  canvas.Pen().SetStyle(TPenStyle::psClear);
  canvas.Pen().SetWidth(1);
  canvas.FillRect({rect.right, shadow_start.y, outer.right, outer.bottom}, shadow_color);
  canvas.FillRect({shadow_start.x, rect.bottom, outer.right, outer.bottom}, shadow_color);
  if (!transparent) {
    canvas.FillRect({rect.right, outer.top, outer.right, shadow_start.y}, corner_color);
    canvas.FillRect({outer.left, rect.bottom, shadow_start.x, outer.bottom}, corner_color);
  }

  canvas.Brush().SetStyle(TBrushStyle::bsSolid);
  canvas.Brush().SetColor(frame_color);
  for (int ring = 0; ring < frame_width; ++ring) {
    canvas.FrameRect(rect);
    rect = rect.Inflated(-1, -1);
  }
}

void VUXDrawStdFrame(TCanvas& canvas, TRect& rect, TVUXBorderStyle style, UINT flags) {
  using enum TVUXBorderStyle;
  // This one passes on neither the caller's flags nor BF_ADJUST, so rect moves only if `sides`
  // asks for it. The lambda below adds both, and each call to it starts inside the edge drawn
  // before.
  const auto plain_edge = [&](UINT edge, UINT sides) { DrawEdge(canvas.Handle(), &rect, edge, sides); };
  const auto edge = [&](UINT kind, UINT sides) { plain_edge(kind, flags | BF_ADJUST | sides); };
  switch (style) {
    case lsNone:
      break;
    case lsSingle:
      edge(BDR_SUNKENOUTER, BF_SOFT | BF_TOPLEFT);
      plain_edge(BDR_RAISEDOUTER, BF_BOTTOMRIGHT);
      break;
    case lsLowered:
      edge(EDGE_SUNKEN, BF_SOFT | BF_RECT);
      break;
    case lsRaised:
      edge(EDGE_RAISED, BF_SOFT | BF_RECT);
      break;
    case lsRaisedspb:
    case lsRaisedExt:
      edge(BDR_RAISEDOUTER, BF_SOFT | BF_RECT);
      plain_edge(BDR_RAISEDINNER, BF_ADJUST | BF_BOTTOMRIGHT);
      // The inner edge took a pixel on the right and bottom only; this evens out the left and top.
      if (style == lsRaisedExt) VUXAdjustRectExt(rect, 1, 1, 0, 0);
      break;
    case lsLoweredspb:
      edge(BDR_SUNKENOUTER, BF_RECT);
      edge(BDR_SUNKENINNER, BF_TOPLEFT);
      break;
    case lsLoweredExt:
      edge(BDR_SUNKENOUTER, BF_RECT);
      plain_edge(BDR_SUNKENINNER, BF_ADJUST | BF_TOPLEFT);
      VUXAdjustRect(rect, -1, -1);
      break;
    case lsFrameInset:
      edge(EDGE_ETCHED, BF_RECT);
      break;
    case lsFrameOffset:
      edge(BDR_RAISEDINNER, BF_RECT);
      edge(BDR_SUNKENOUTER, BF_RECT);
      break;
    case lsWindowBorder:
      edge(BDR_RAISEDOUTER, BF_BOTTOMRIGHT);
      VUXAdjustRectExt(rect, 1, 1, 0, 0);
      edge(BDR_RAISEDINNER, BF_RECT);
      break;
    case lsDoubleRaised:
      // BF_ADJUST has moved rect inwards, so falling through draws a second ring inside the first.
      edge(BDR_RAISEDINNER, BF_RECT);
      [[fallthrough]];
    case lsSingleRaised:
      edge(BDR_RAISEDINNER, BF_RECT);
      break;
    case lsDoubleLowered:
      edge(BDR_SUNKENOUTER, BF_RECT);
      [[fallthrough]];
    case lsSingleLowered:
      edge(BDR_SUNKENOUTER, BF_RECT);
      break;
  }
}

int VUXDrawStdFrameExt(TVUXBorderStyle style) {
  using enum TVUXBorderStyle;
  if (style == lsNone) return 0;
  return IsOneOf(style, lsSingle, lsSingleRaised, lsSingleLowered) ? 1 : 2;
}

// GDI leaves out the last point of a polyline. The top right pixel therefore gets the second
// colour, while the bottom left one keeps the first.
void VUXDrawBorder(TCanvas& canvas, const TRect& rect, TColor top_left_color, TColor bottom_right_color) {
  const TPoint bottom_left(rect.left, rect.bottom - 1);
  const TPoint top_right(rect.right - 1, rect.top);
  canvas.Pen().SetColor(top_left_color);
  canvas.Polyline({bottom_left, rect.TopLeft(), top_right});
  canvas.Pen().SetColor(bottom_right_color);
  canvas.Polyline({top_right, {top_right.x, bottom_left.y}, bottom_left});
}

}  // namespace vux
