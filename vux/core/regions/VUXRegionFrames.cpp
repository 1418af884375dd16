#include <vux/core/regions/VUXRegionFrames.h>

#include <vux/core/appearance/VUXPointList.h>
#include <vux/core/drawing/VUXPolygons.h>
#include <vux/platform/graphics/Canvas.h>
#include <vux/platform/runtime/FunctionRef.h>

#include <algorithm>

namespace vux {
namespace {

using enum TVUXRegionBorderStyle;

/// The lines that a frame is made of. kInnerShadow is the second shadow line of the psb styles.
enum class TPart { kWhole, kLight, kShadow, kInnerShadow };
using enum TPart;

/// How far inside the first line the second one runs.
struct TInsets {
  int top_left = 1;  ///< These two after a single outline.
  int bottom_right = 1;
  int psb = 1;
};

/// The look with the two colours where a raised frame has them.
TVUXFrameLook AsRaised(TVUXFrameLook look) {
  if (IsOneOf(look.Style, rbLowered, rbSingleLowered, rbLoweredpsb)) std::swap(look.Light, look.Shadow);
  return look;
}

void DrawFrame(TCanvas& canvas, const TRect& rect, const TVUXFrameLook& look,
               TFunctionRef<void(TPart part, const TRect& rect)> draw_part, TInsets insets = {}) {
  const auto [light, shadow, single, style] = AsRaised(look);
  const auto draw = [&](TPart part, const TRect& place, TColor color) {
    canvas.Pen().SetColor(color);
    draw_part(part, place);
  };
  if (IsOneOf(style, rbSingle, rbSingleRaised, rbSingleLowered)) draw(kWhole, rect, single);
  if (IsOneOf(style, rbRaised, rbLowered)) {
    draw(kLight, rect, light);
    draw(kShadow, rect, shadow);
  } else if (IsOneOf(style, rbSingleRaised, rbSingleLowered)) {
    const TRect inner(rect.left + insets.top_left, rect.top + insets.top_left, rect.right - insets.bottom_right,
                      rect.bottom - insets.bottom_right);
    draw(kLight, inner, light);
    draw(kShadow, inner, shadow);
  } else if (IsOneOf(style, rbRaisedpsb, rbLoweredpsb)) {
    draw(kLight, rect, light);
    draw(kShadow, rect, single);
    draw(kInnerShadow, rect.Inflated(-insets.psb, -insets.psb), shadow);
  }
}

void DrawPolygonPart(TCanvas& canvas, TPart part, std::span<const TPoint> corners, TVUXLitEdges edges) {
  if (part == kWhole) return canvas.Polygon(corners);
  VUXDrawEdges(canvas, corners, part == kLight ? edges.light : edges.shadow);
}

/// The light and the shadow meet where the ellipse in `box` is crossed by the rays to two corners of `rect`.
void DrawEllipsePart(TCanvas& canvas, TPart part, const TRect& box, const TRect& rect) {
  const TPoint top_right(rect.right, rect.top);
  const TPoint bottom_left(rect.left, rect.bottom);
  if (part == kWhole) return canvas.Ellipse(box);
  if (part == kLight) return canvas.Arc(box, top_right, bottom_left);
  canvas.Arc(box, bottom_left, top_right);
}

void DrawRoundRectShadow(TCanvas& canvas, const TRect& rect, TSize corner) {
  constexpr int kPenWidth = 4;
  const TRect straight = rect.Inflated(-corner.cx / 2, -corner.cy / 2);
  const TRect top_right = Bounds(rect.right - corner.cx, rect.top, corner.cx, corner.cy);
  const TRect bottom_left = Bounds(rect.left, rect.bottom - corner.cy, corner.cx, corner.cy);
  const TPoint bottom_start(straight.left, rect.bottom);
  const TPoint bottom_end(straight.right, rect.bottom);
  const TPoint right_start(rect.right, straight.bottom);
  const TPoint right_end(rect.right, straight.top);

  canvas.Pen().SetWidth(kPenWidth);
  canvas.Arc(bottom_left, {rect.left, rect.bottom}, bottom_start);
  canvas.Polyline({bottom_start, bottom_end});
  canvas.Arc(TRect({top_right.left, bottom_left.top}, corner), bottom_end, right_start);
  canvas.Polyline({right_start, right_end});
  canvas.Arc(top_right, right_end, {rect.right, rect.top});
}

/// The curves of a shield, and the four points where they meet.
struct TShield : TVUXShieldCurves {
  explicit TShield(const TRect& rect)
      : TVUXShieldCurves(rect),
        top(left_notch.right, rect.top),
        left(rect.left, left_notch.bottom),
        bottom(left_notch.right, rect.bottom),
        right(rect.right, left_notch.bottom) {}

  /// The left notch is all light, and the right one also belongs to the inner shadow.
  void DrawNotches(TCanvas& canvas, TPart part) const {
    if (IsOneOf(part, kWhole, kLight)) canvas.Arc(left_notch, left, top);
    if (part != kShadow) canvas.Arc(right_notch, top, right);
  }

  TPoint top;
  TPoint left;
  TPoint bottom;
  TPoint right;
};

void ExcludeFromClip(TCanvas& canvas, const TRect& rect) {
  ExcludeClipRect(canvas.Handle(), rect.left, rect.top, rect.right, rect.bottom);
}

/// Keeps the body's border, which is up to `margin` thick, out of the opening of the nose.
void ExcludeOpening(TCanvas& canvas, const TVUXNose& nose, int margin) {
  const auto& [tip, first, second] = nose.points;
  const auto [left, right] = std::minmax(first.x, second.x);
  const auto [top, bottom] = std::minmax(first.y, second.y);
  ExcludeFromClip(canvas, TRect(left, top, right, bottom).Inflated(margin, margin));
}

/// Frames the bubbles and takes them out of the clipping region. Returns the body.
TRect VUXFrameBubbles(TCanvas& canvas, const TRect& rect, int size, int count, TVUXExtPos pos,
                      const TVUXFrameLook& look) {
  const TVUXBubbles bubbles = VUXCalcBubbles(rect, size, count, pos);
  for (const TRect& circle : bubbles.circles) {
    if (circle.IsEmpty()) continue;
    VUXFrameEllipticRgn(canvas, circle, look);
    ExcludeFromClip(canvas, circle);
  }
  return bubbles.body;
}

}  // namespace

void VUXFrameRectRgn(TCanvas& canvas, const TRect& rect, const TVUXFrameLook& look) {
  DrawFrame(canvas, rect, look, [&](TPart part, const TRect& box) {
    if (part == kWhole) return canvas.Rectangle(box);
    const TPoint corners[] = {{box.right, box.top}, box.TopLeft(), {box.left, box.bottom}, box.BottomRight()};
    DrawPolygonPart(canvas, part, corners, {"012", "230"});
  });
}

void VUXFrameRoundRectRgn(TCanvas& canvas, const TRect& rect, const TVUXFrameLook& look, int round_x, int round_y) {
  canvas.Pen().SetStyle(TPenStyle::psSolid);
  const auto draw = [&](TPart part, const TRect& box) {
    if (IsOneOf(part, kWhole, kLight)) return canvas.RoundRect(box, round_x, round_y);
    DrawRoundRectShadow(canvas, box, {round_x, round_y});
  };
  DrawFrame(canvas, rect, look, draw, {.bottom_right = 3});
}

void VUXFrameEllipticRgn(TCanvas& canvas, const TRect& rect, const TVUXFrameLook& look) {
  DrawFrame(canvas, rect, look, [&](TPart part, const TRect& box) { DrawEllipsePart(canvas, part, box, box); });
}

void VUXFrameHalfRoundRgn(TCanvas& canvas, const TRect& rect, const TVUXFrameLook& look) {
  DrawFrame(canvas, rect, look,
            [&](TPart part, const TRect& box) { DrawEllipsePart(canvas, part, VUXHalfRoundBox(box), box); });
}

void VUXFrameDiamondRgn(TCanvas& canvas, const TRect& rect, const TVUXFrameLook& look) {
  DrawFrame(canvas, rect, look, [&](TPart part, const TRect& box) {
    DrawPolygonPart(canvas, part, VUXDiamondPoints(box), {"301", part == kInnerShadow ? "230" : "123"});
  });
}

void VUXFrameStarRgn(TCanvas& canvas, const TRect& rect, const TVUXFrameLook& look) {
  const auto draw = [&](TPart part, const TRect& box) {
    DrawPolygonPart(canvas, part, VUXStarPoints(box), kStarEdges);
  };
  DrawFrame(canvas, rect, look, draw, {.top_left = 2, .bottom_right = 2, .psb = 3});
}

void VUXFrameOctagonRgn(TCanvas& canvas, const TRect& rect, const TVUXFrameLook& look) {
  DrawFrame(canvas, rect, look, [&](TPart part, const TRect& box) {
    DrawPolygonPart(canvas, part, VUXOctagonPoints(box), {"70123", "34567"});
  });
}

void VUXFrameCombRgn(TCanvas& canvas, const TRect& rect, const TVUXFrameLook& look) {
  DrawFrame(canvas, rect, look, [&](TPart part, const TRect& box) {
    DrawPolygonPart(canvas, part, VUXCombPoints(box), {"5012", "2345"});
  });
}

void VUXFrameRoundShieldRgn(TCanvas& canvas, const TRect& rect, const TVUXFrameLook& look) {
  DrawFrame(canvas, rect, look, [&](TPart part, const TRect& box) {
    const TShield shield(box);
    shield.DrawNotches(canvas, part);
    if (part == kWhole) canvas.Arc(shield.round_bottom, shield.left, shield.right);
    if (part == kShadow) canvas.Arc(shield.round_bottom, shield.left, shield.bottom);
    if (IsOneOf(part, kShadow, kInnerShadow)) canvas.Arc(shield.round_bottom, shield.bottom, shield.right);
  });
}

void VUXFrameSharpShieldRgn(TCanvas& canvas, const TRect& rect, const TVUXFrameLook& look) {
  DrawFrame(canvas, rect, look, [&](TPart part, const TRect& box) {
    const TShield shield(box);
    if (part != kLight) canvas.Arc(shield.sharp_right, shield.bottom, shield.left);
    if (IsOneOf(part, kWhole, kShadow)) canvas.Arc(shield.sharp_left, shield.left, shield.bottom);
    shield.DrawNotches(canvas, part);
  });
}

void VUXFrameNoseRectRgn(TCanvas& canvas, const TRect& rect, int size, TVUXExtPos pos, const TVUXFrameLook& look) {
  const TVUXNose nose = VUXCalcNose(rect, size, pos);
  const TSavedClip clip(canvas.Handle());
  ExcludeOpening(canvas, nose, 2);
  VUXFrameRectRgn(canvas, nose.body, look);
}

void VUXFrameRoundNoseRectRgn(TCanvas& canvas, const TRect& rect, int size, int round_x, int round_y, TVUXExtPos pos,
                              const TVUXFrameLook& look) {
  const TVUXNose nose = VUXCalcNose(rect, size, pos, {round_x, round_y});
  const TSavedClip clip(canvas.Handle());
  ExcludeOpening(canvas, nose, 4);
  VUXFrameRoundRectRgn(canvas, nose.body, look, round_x, round_y);
}

void VUXFrameThinkBubbleRgn(TCanvas& canvas, const TRect& rect, int size, int count, TVUXExtPos pos,
                            const TVUXFrameLook& look) {
  const TSavedClip clip(canvas.Handle());
  VUXFrameRectRgn(canvas, VUXFrameBubbles(canvas, rect, size, count, pos, look), look);
}

void VUXFrameRoundThinkBubbleRgn(TCanvas& canvas, const TRect& rect, int size, int count, TVUXExtPos pos, int round_x,
                                 int round_y, const TVUXFrameLook& look) {
  const TSavedClip clip(canvas.Handle());
  VUXFrameRoundRectRgn(canvas, VUXFrameBubbles(canvas, rect, size, count, pos, look), look, round_x, round_y);
}

void VUXFrameEllipticThinkBubbleRgn(TCanvas& canvas, const TRect& rect, int size, int count, TVUXExtPos pos,
                                    const TVUXFrameLook& look) {
  const TSavedClip clip(canvas.Handle());
  VUXFrameEllipticRgn(canvas, VUXFrameBubbles(canvas, rect, size, count, pos, look), look);
}

void VUXFramePointListRgn(TCanvas& canvas, const TVUXPointList* points, const TVUXFrameLook& look) {
  if (points == nullptr || points->Count() == 0 || look.Style == rbNone) return;
  const TColor light = look.Style == rbSingle ? look.Single : AsRaised(look).Light;
  const TColor shadow = look.Style == rbSingle ? look.Single : AsRaised(look).Shadow;

  const std::span<const TPoint> corners = points->Points();
  canvas.Pen().SetColor(light);
  canvas.MoveTo(corners.front());
  for (std::size_t index = 0; index < corners.size(); ++index) {
    const TPoint end = corners[(index + 1) % corners.size()];
    const TPoint edge = end - corners[index];
    const bool is_lit = edge.x != 0 ? edge.x > 0 : edge.y < 0;
    if (edge != TPoint()) canvas.Pen().SetColor(is_lit ? light : shadow);
    canvas.LineTo(end);
  }
}

}  // namespace vux
