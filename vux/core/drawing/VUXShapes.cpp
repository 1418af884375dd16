/*
 * Paints a shape in layers: the shadow, the body filled with a brush or a bitmap, then the light
 * and dark lines of the bevel. The points come from VUXShapeOutline or from a list that the caller
 * passes in, and a TFigure carries them from the shadow's place to the body's. Each layer paints
 * over the one before and relies on the pen and brush set up for it, so the order matters.
 * VUXShapeCalc yields the points without drawing.
 */
#include <vux/core/drawing/VUXShapes.h>

#include <vux/core/appearance/VUXPointList.h>
#include <vux/core/application/VUXApplication.h>
#include <vux/core/drawing/VUXBitmapDraw.h>
#include <vux/core/drawing/VUXPolygons.h>
#include <vux/core/drawing/VUXShapeOutline.h>
#include <vux/core/routines/VUXGeometry.h>
#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/graphics/GdiHandles.h>

#include <algorithm>

namespace vux {
namespace {

using enum TVUXShapeType;
using enum TVUXSimpleBevelStyle;

struct TShapeTraits {
  std::size_t point_count;  ///< Of the outer outline, and again of the inner one.
  TVUXLitEdges edges = {};
};

// Indexed by type, so the rows must follow the order of TVUXShapeType. Rows without runs are for
// shapes that DrawEdge handles apart. For the diamond, "301" goes from the left over the top to
// the right, and "123" returns by the bottom.
constexpr TEnumArray<TVUXShapeType, TShapeTraits> kTraits = {
    TShapeTraits{2},
    TShapeTraits{2},
    TShapeTraits{3},
    TShapeTraits{3, {"201", "12"}},
    TShapeTraits{3, {"20", "012"}},
    TShapeTraits{3, {"01", "120"}},
    TShapeTraits{3, {"012", "20"}},
    TShapeTraits{4, {"301", "123"}},
    TShapeTraits{6, {"4501", "1234"}},
    TShapeTraits{8, {"67012", "23456"}},
    TShapeTraits{10, kStarEdges},
};

int LineWidth(const TVUXTeeth* teeth, const TVUXSimpleBevel* bevel) {
  return teeth != nullptr || bevel == nullptr ? 1 : bevel->Width();
}

TRect BoxOf(std::span<const TPoint> points) { return {points[0].x, points[0].y, points[1].x, points[1].y}; }

/// An outline that can be moved and drawn. A toothed one has no type, and the same points outside and inside.
class TFigure {
 public:
  TFigure(std::optional<TVUXShapeType> type, std::vector<TPoint> points) : type_(type), points_(std::move(points)) {
    // Brings a caller's list to the length the type needs, so that the two halves and the fixed
    // indexes in Draw stay within bounds.
    if (type_) points_.resize(2 * kTraits[*type_].point_count);
  }

  std::span<const TPoint> Outer() const { return std::span(points_).first(Count()); }
  std::span<const TPoint> Inner() const { return std::span(points_).last(Count()); }

  void Move(int dx, int dy) { VUXOffsetPoints(points_, dx, dy); }

  void DrawOuter(TCanvas& canvas) const { Draw(canvas, Outer()); }
  void DrawInner(TCanvas& canvas) const { Draw(canvas, Inner()); }

 private:
  std::size_t Count() const { return type_ ? points_.size() / 2 : points_.size(); }

  void Draw(TCanvas& canvas, std::span<const TPoint> points) const {
    // An empty type equals none of these, which leads a toothed figure to Polygon.
    if (type_ == stEllipse) return canvas.Ellipse(BoxOf(points));
    if (type_ == stRectangle) return canvas.Rectangle(BoxOf(points));
    if (type_ == stRoundRect) return canvas.RoundRect(BoxOf(points), points[2].x, points[2].y);
    canvas.Polygon(points);
  }

  std::optional<TVUXShapeType> type_;
  std::vector<TPoint> points_;
};

void DrawShadow(TCanvas& canvas, const TFigure& figure, const TVUXShadow& shadow) {
  const bool tracing = shadow.Style() == TVUXShadowStyle::hssTracing;
  canvas.Pen().SetStyle(TPenStyle::psClear);
  // The raster mode of a GDI pen governs fills too, so pmMask combines the brush with what lies
  // beneath instead of covering it. SetEdgePen returns the mode to copy for the body.
  canvas.Pen().SetMode(tracing ? TPenMode::pmMask : TPenMode::pmCopy);
  canvas.Brush().SetStyle(TBrushStyle::bsSolid);
  canvas.Brush().SetColor(shadow.Color());
  if (tracing) canvas.Brush().SetBitmap(&VUXApplication().GetBrushBitmap(shadow.Color()));
  figure.DrawOuter(canvas);
}

void SetEdgePen(TPen& pen, int width, TColor color) {
  pen.SetMode(TPenMode::pmCopy);
  // A solid GDI pen of width 0 still draws one pixel, so having no edge takes a clear pen.
  pen.SetStyle(width != 0 ? TPenStyle::psSolid : TPenStyle::psClear);
  if (width != 0) pen.SetWidth(width);
  pen.SetColor(color);
}

void DrawWithBrush(TCanvas& canvas, const TFigure& figure, TColor hatch_back_color) {
  if (canvas.Brush().Style() == TBrushStyle::bsSolid) return figure.DrawInner(canvas);
  const HDC dc = canvas.Handle();
  // GDI fills the gaps of a hatched brush with the background colour when the mode is opaque. Both
  // are set on the DC directly, past the canvas, hence the Refresh afterwards.
  SetBkColor(dc, ColorToRGB(hatch_back_color));
  SetBkMode(dc, OPAQUE);
  figure.DrawInner(canvas);
  canvas.Refresh();
}

/// The picture for the part `part` of a shape of `size`, from the shape's inside.
TBitmap PictureOfPart(const TVUXShapeInterior& inside, TSize size, const TRect& part) {
  const TBitmap& bitmap = *inside.bitmap;
  if (!inside.bitmap_part && part == TRect({}, size)) return bitmap;  // stretched over the whole, if need be
  // The area of the shape that the bitmap covers. Subtracting its corner turns shape coordinates
  // into bitmap ones: with `held` at (10, 0), a part at (30, 5) is read from (20, 5).
  const TRect held = inside.bitmap_part.value_or(TRect({}, size));
  TBitmap picture(part.Size());
  picture.Canvas().CopyRect(picture.Rect(), bitmap.Canvas(), part.Moved(-held.TopLeft()));
  return picture;
}

void DrawWithBitmap(TCanvas& canvas, const TFigure& figure, TSize size, const TVUXShapeInterior& inside,
                    int edge_width) {
  // Only the part that shows, where the picture is pixel for pixel: a shape may be larger than any bitmap.
  const TRect whole({}, size);
  const bool by_pixel = inside.bitmap_part || inside.bitmap->Size() == size;
  // A picture that must be stretched needs the whole shape, as a part of it would be scaled
  // wrongly.
  const TRect part = by_pixel ? whole.Intersection(canvas.ClipRect()) : whole;
  TBitmap mask(part.Size());
  if (!mask.Empty() && !inside.bitmap->Empty()) {
    const TColor outside = ToColor(ColorToRGB(inside.transparent_color));
    // The mask needs two different colours: white marks the inside, or black where the outside is
    // white already.
    const TColor inner = outside == clWhite ? clBlack : clWhite;
    {
      TCanvas& mask_canvas = mask.Canvas();
      // The figure keeps the shape's coordinates: with a part at (30, 5), that point lands on the
      // mask's (0, 0).
      const TOriginShift to_shape(mask_canvas.Handle(), -part.TopLeft());
      mask_canvas.FillRect(part, outside);
      mask_canvas.Brush().SetColor(inner);
      // The edge counts as inside, so the picture also reaches under the line that is drawn last.
      SetEdgePen(mask_canvas.Pen(), edge_width, inner);
      figure.DrawInner(mask_canvas);
    }
    TBitmap picture = PictureOfPart(inside, size, part);
    VUXMaskBmpDraw(canvas, part, mask, picture, inner, outside);
  }
  // With a clear brush this last drawing adds the edge and leaves the picture alone. It is reached
  // even when there was nothing to fill.
  canvas.Brush().SetStyle(TBrushStyle::bsClear);
  figure.DrawInner(canvas);
}

/// The half of an edge that faces the light, or the other half.
enum class TSide { kUpperLeft, kLowerRight };

void DrawEllipseEdge(TCanvas& canvas, const TRect& box, TSide side) {
  // GDI draws arcs counterclockwise by default, so from upper right to lower left it passes the
  // upper left; swapped ends give the other half.
  TPoint start(box.right, box.top);
  TPoint end(box.left, box.bottom);
  if (side == TSide::kLowerRight) std::swap(start, end);
  canvas.Arc(box, start, end);
}

void DrawRectangleEdge(TCanvas& canvas, const TRect& box, TSide side) {
  // Right and bottom lie just outside the box, hence the 1. A thin polyline omits its last pixel,
  // so the upper left half leaves the top right pixel to the other half, which starts there.
  const TPoint top_right(box.right - 1, box.top);
  const TPoint bottom_left(box.left, box.bottom - 1);
  if (side == TSide::kUpperLeft) return canvas.Polyline({bottom_left, box.TopLeft(), top_right});
  canvas.Polyline({top_right, {box.right - 1, box.bottom - 1}, bottom_left});
}

void DrawRoundRectEdge(TCanvas& canvas, const TRect& box, TSize corner, TSide side) {
  const TRect top_left(box.TopLeft(), corner);
  const TRect top_right = top_left.Moved(box.Width() - corner.cx, 0);
  const TRect bottom_left = top_left.Moved(0, box.Height() - corner.cy);
  const TRect bottom_right = top_right.Moved(0, box.Height() - corner.cy);
  const TRect straight = box.Inflated(-corner.cx / 2, -corner.cy / 2);

  // An arc from a ray to the same ray would be a whole ellipse.
  const auto arc = [&](const TRect& bounds, TPoint start, TPoint end) {
    // With a corner of 1 the halved size is 0, so `straight` meets the box and the two rays
    // coincide.
    if (corner.cx > 1 && corner.cy > 1) canvas.Arc(bounds, start, end);
  };
  if (side == TSide::kUpperLeft) {
    // Starts on the diagonal of the corner's box, because the two sides share the top right and
    // bottom left corners half and half.
    arc(top_right, {box.right, box.top}, {straight.right, box.top});
    canvas.Polyline({{straight.right, box.top}, {straight.left, box.top}});
    arc(top_left, {straight.left, box.top}, {box.left, straight.top});
    canvas.Polyline({{box.left, straight.top}, {box.left, straight.bottom}});
    arc(bottom_left, {box.left, straight.bottom}, {box.left, box.bottom});
  } else {
    arc(bottom_left, {box.left, box.bottom}, {straight.left, box.bottom});
    canvas.Polyline({{straight.left, box.bottom - 1}, {straight.right, box.bottom - 1}});
    arc(bottom_right, {straight.right, box.bottom}, {box.right, straight.bottom});
    canvas.Polyline({{box.right - 1, straight.bottom}, {box.right - 1, straight.top}});
    arc(top_right, {box.right, straight.top}, {box.right, box.top});
  }
}

void DrawEdge(TCanvas& canvas, TVUXShapeType type, const TFigure& figure, int width, TSide side) {
  const std::span<const TPoint> inner = figure.Inner();
  // Taken from the outer points, because the inner ones of a round rectangle end at the outer
  // bottom right.
  const TRect box = TVUXEdgeInsets(width).Inside(BoxOf(figure.Outer()));
  if (type == stEllipse) return DrawEllipseEdge(canvas, box, side);
  if (type == stRectangle) return DrawRectangleEdge(canvas, box, side);
  if (type == stRoundRect) return DrawRoundRectEdge(canvas, box, {inner[2].x, inner[2].y}, side);
  const TVUXLitEdges& edges = kTraits[type].edges;
  VUXDrawEdges(canvas, type == stStar ? figure.Outer() : inner, side == TSide::kUpperLeft ? edges.light : edges.shadow);
}

/// The points of VUXShapeCalc.
std::vector<TPoint> Outline(const TVUXShapeGeometry& shape) {
  return VUXShapeOutline(shape.rect.Size(), shape.type, shape.teeth, shape.square, shape.round_percent,
                         LineWidth(shape.teeth, shape.bevel), VUXShadowDepth(shape.shadow));
}

void DrawBevelLines(TCanvas& canvas, TVUXShapeType type, const TFigure& figure, const TVUXSimpleBevel& bevel) {
  // A normal bevel is the plain edge already drawn with the body. Otherwise only the colour
  // changes here; the pen keeps the width from SetEdgePen.
  if (bevel.Style() == sbNormal || bevel.Width() == 0) return;
  const bool sunken = bevel.Style() == sbInset;
  canvas.Pen().SetColor(sunken ? bevel.ShadowColor() : bevel.LightColor());
  DrawEdge(canvas, type, figure, bevel.Width(), TSide::kUpperLeft);
  canvas.Pen().SetColor(sunken ? bevel.LightColor() : bevel.ShadowColor());
  DrawEdge(canvas, type, figure, bevel.Width(), TSide::kLowerRight);
}

}  // namespace

TVUXLightColors VUXGetLightColors(TVUXLightColor color) {
  using Pair = TVUXLightColors;
  static constexpr TEnumArray<TVUXLightColor, Pair> kColors = {
      Pair{clBtnFace, clBtnFace}, Pair{clBlue, clNavy}, Pair{clRed, clMaroon},    Pair{clLime, clGreen},
      Pair{clYellow, clOlive},    Pair{clAqua, clTeal}, Pair{clFuchsia, clPurple}};
  return kColors[color];
}

void VUXShapeCalc(const TVUXShapeGeometry& shape, TVUXPointList& point_list) {
  point_list.Clear();
  for (const TPoint point : Outline(shape)) point_list.AddPoint(point);
}

void VUXShapeDraw(TCanvas& canvas, const TVUXShapeGeometry& shape, const TVUXShapeInterior& inside,
                  const TVUXPointList* point_list) {
  const TVUXSimpleBevel plain_bevel;
  const TVUXSimpleBevel& bevel = shape.bevel != nullptr ? *shape.bevel : plain_bevel;
  const int depth = VUXShadowDepth(shape.shadow);
  const int line_width = LineWidth(shape.teeth, shape.bevel);  // also what the outline was measured with
  TFigure figure(
      shape.teeth == nullptr ? std::optional(shape.type) : std::nullopt,
      point_list != nullptr ? std::vector(point_list->Points().begin(), point_list->Points().end()) : Outline(shape));
  TBrush brush;  // the brush of the inside may be the canvas's own, which the shadow changes
  brush.Assign(inside.brush);

  const TRect& rect = shape.rect;
  // The points already include the shadow's depth: with a left of 10 and a depth of 4 the shadow
  // starts at 14, and the second move brings the body back to 10.
  figure.Move(rect.left, rect.top);
  if (depth != 0) DrawShadow(canvas, figure, *shape.shadow);
  figure.Move(-depth, -depth);

  // A bevel of width 0 means no edge, even for teeth, whose line width is 1.
  const int edge_width = bevel.Width() != 0 ? line_width : 0;
  canvas.SetBrush(brush);
  // In the other styles the edge takes the fill's colour, and DrawBevelLines goes over it unless
  // there are teeth.
  SetEdgePen(canvas.Pen(), edge_width, bevel.Style() == sbNormal ? bevel.Color() : brush.Color());
  if (inside.bitmap != nullptr) {
    DrawWithBitmap(canvas, figure, rect.Size(), inside, edge_width);
  } else {
    DrawWithBrush(canvas, figure, inside.color2);
  }
  if (shape.teeth == nullptr) DrawBevelLines(canvas, shape.type, figure, bevel);
}

void VUXShapeCalc(const TRect& rect, TVUXShapeType type, TVUXTeeth* teeth, bool square, int round_percent,
                  const TVUXSimpleBevel* bevel, const TVUXShadow* shadow, TVUXPointList& point_list) {
  VUXShapeCalc({rect, type, teeth, square, round_percent, bevel, shadow}, point_list);
}

void VUXShapeDraw(const TRect& rect, TCanvas& canvas, TVUXShapeType type, TVUXTeeth* teeth,
                  const TVUXPointList* point_list, bool square, const TBrush& brush, int round_percent,
                  const TVUXSimpleBevel& bevel, const TVUXShadow* shadow, const TBitmap* bitmap,
                  TColor transparent_color, TColor color2) {
  VUXShapeDraw(canvas, {rect, type, teeth, square, round_percent, &bevel, shadow},
               {brush, bitmap, transparent_color, color2}, point_list);
}

void VUXOffsetPointList(TVUXPointList* list, int dx, int dy) {
  if (list == nullptr) return;
  for (int index = 0; index < list->Count(); ++index) list->PutPoint(index, list->GetPoint(index) + TPoint(dx, dy));
}

void VUXOffsetPointArray(std::span<TPoint> points, int count, int dx, int dy) {
  // The count is held to the span: 9 for 5 points moves 5, and a negative count moves none.
  VUXOffsetPoints(points.first(std::clamp(count, 0, static_cast<int>(points.size()))), dx, dy);
}

}  // namespace vux
