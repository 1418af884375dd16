/*
 * Computes the outlines of the special shapes and turns them into GDI regions. The geometry is
 * separate from the region building: points, curves, noses and bubbles are plain data, and the
 * VUXCreate functions combine them by uniting, intersecting or subtracting simple regions. Noses
 * and bubble chains share one corner calculation, which shrinks the body to make room for them
 * inside the given rectangle. Regions are passed by owning handle, so temporary parts are freed
 * once they have been combined.
 */
#include <vux/core/regions/VUXRegionBuilders.h>

#include <vux/core/drawing/VUXPolygons.h>
#include <vux/core/routines/VUXGeometry.h>
#include <vux/platform/graphics/Region.h>

namespace vux {
namespace {

using enum TVUXExtPos;

/// The corner of a body at which a nose or a chain of bubbles leaves it.
struct TCorner {
  // Moves the two edges that meet at the corner inwards by `size`. For {0, 0, 100, 60}, size 10
  // and epLeftTop the body becomes {10, 10, 100, 60} and `at` is (10, 10), so Beyond(10, 10) is
  // the old corner (0, 0). The vertical direction depends on the order of the enum: values up to
  // epRightTop point up.
  TCorner(const TRect& rect, int size, TVUXExtPos pos)
      : outward(IsOneOf(pos, epLeftTop, epTopLeft, epBottomLeft, epLeftBottom) ? -1 : 1, pos <= epRightTop ? -1 : 1),
        on_upright_side(IsOneOf(pos, epLeftTop, epRightTop, epRightBottom, epLeftBottom)),
        body(rect) {
    // References into the body, so the shifts below change its edges; `at` has to be read after
    // them.
    LONG& x = outward.x < 0 ? body.left : body.right;
    LONG& y = outward.y < 0 ? body.top : body.bottom;
    x -= outward.x * size;
    y -= outward.y * size;
    at = {x, y};
  }

  /// The point that lies so far beyond the corner; negative distances lead along the body.
  TPoint Beyond(int dx, int dy) const { return at + TPoint(outward.x * dx, outward.y * dy); }

  TPoint outward;
  bool on_upright_side;
  TRect body;
  TPoint at;
};

/// The centre of a bubble, `angle` along a quarter circle of radius `size`.
TPoint BubbleCentre(const TCorner& corner, int size, TVUXExtPos pos, double angle) {
  // Angle 0 lies at the outer corner of the rectangle, and a quarter turn later the centre reaches
  // the corner of the body.
  if (corner.on_upright_side) return corner.Beyond(Round(std::cos(angle) * size), size - Round(std::sin(angle) * size));
  // Not quite a right angle, which shows in the rounding.
  constexpr double kQuarterTurn = 1.57;
  const double rise = std::sin(pos == epTopRight ? kQuarterTurn + angle : kQuarterTurn - angle);
  return corner.Beyond(size - Round(std::cos(kQuarterTurn - angle) * size), Round(rise * size));
}

TRegionHandle WithNose(TRegionHandle body, const TVUXNose& nose) {
  UniteRegion(body.Get(), PolygonRegion(nose.points).Get());
  return body;
}

TRegionHandle WithBubbles(TRegionHandle body, const TVUXBubbles& bubbles) {
  for (const TRect& circle : bubbles.circles) {
    // The first bubble has radius zero and would add nothing.
    if (!circle.IsEmpty()) UniteRegion(body.Get(), EllipticRegion(circle).Get());
  }
  return body;
}

// Bites an ellipse out of both upper corners, which leaves a peak in the middle of the top edge.
// The cut rectangle starts at x = 0 and ends at y = 0, so the shield has to be built at the
// origin.
TRegionHandle WithShieldTop(TRegionHandle shield, const TVUXShieldCurves& curves, int width) {
  constexpr int kCutHeight = 40;
  SubtractRegion(shield.Get(), EllipticRegion(curves.left_notch).Get());
  SubtractRegion(shield.Get(), EllipticRegion(curves.right_notch).Get());
  SubtractRegion(shield.Get(), RectRegion({0, -kCutHeight, width, 0}).Get());
  return shield;
}

}  // namespace

std::array<TPoint, 4> VUXDiamondPoints(const TRect& rect) {
  const int x = rect.left + rect.Width() / 2;
  const int y = rect.top + rect.Height() / 2;
  return {{{x, rect.top}, {rect.left, y}, {x, rect.bottom}, {rect.right, y}}};
}

std::array<TPoint, 6> VUXCombPoints(const TRect& rect) {
  const int x = rect.left + rect.Width() / 2;
  const int upper = rect.top + rect.Height() / 4;
  // Divides before multiplying, so both heights are multiples of the same rounded quarter: a
  // height of 50 gives 12 and 36.
  const int lower = rect.top + rect.Height() / 4 * 3;
  return {{{x, rect.top},
           {rect.left, upper},
           {rect.left, lower},
           {x, rect.bottom},
           {rect.right, lower},
           {rect.right, upper}}};
}

std::array<TPoint, 8> VUXOctagonPoints(const TRect& rect) {
  // Rounding down leaves the rest to the right and bottom strips: a width of 100 puts the middle
  // at 33 to 66.
  const TSize third(rect.Width() / 3, rect.Height() / 3);
  const TRect middle(rect.TopLeft() + TPoint(third.cx, third.cy), third);
  return {{{middle.right, rect.top},
           {middle.left, rect.top},
           {rect.left, middle.top},
           {rect.left, middle.bottom},
           {middle.left, rect.bottom},
           {middle.right, rect.bottom},
           {rect.right, middle.bottom},
           {rect.right, middle.top}}};
}

// For 100 by 70 the notches are centred on the two upper corners and reach 50 across and 14 down.
// The round bottom is {0, -56, 100, 70}, whose lowest point touches the bottom edge.
TVUXShieldCurves::TVUXShieldCurves(const TRect& rect) {
  const int width = rect.Width();
  const int half = width / 2;
  const int notch = rect.Height() / 5;
  // The two flanks are ellipses centred on the upper corners, and they cross at half the width.
  // There an ellipse has about 0.87 of its full height, so 8/7 of the height brings the tip close
  // to the bottom: 80 for a height of 70 gives about 69.
  const int flank = 8 * rect.Height() / 7;
  left_notch = TRect(-half, -notch, half, notch).Moved(rect.TopLeft());
  right_notch = TRect(half, -notch, half + width, notch).Moved(rect.TopLeft());
  round_bottom = TRect(0, notch - rect.Height(), width, rect.Height()).Moved(rect.TopLeft());
  sharp_left = TRect(0, -flank, 2 * width, flank).Moved(rect.TopLeft());
  sharp_right = sharp_left.Moved(-width, 0);
}

// Returns the shrunken body and a triangle from the outer corner to two feet on the body's side.
// With size 10, epLeftTop, no offset and {0, 0, 100, 60} the tip is (0, 0) and the feet are (10,
// 10) and (10, 24). An offset moves both feet along the side, away from a round corner.
TVUXNose VUXCalcNose(const TRect& rect, int size, TVUXExtPos pos, TSize offset) {
  const TCorner corner(rect, size, pos);
  const int base = Round(std::sqrt(2.0 * size * size));
  const auto on_side = [&](int distance) {
    return corner.on_upright_side ? corner.Beyond(0, -offset.cy - distance) : corner.Beyond(-offset.cx - distance, 0);
  };
  return {corner.body, {corner.Beyond(size, size), on_side(0), on_side(base)}};
}

TVUXBubbles VUXCalcBubbles(const TRect& rect, int size, int count, TVUXExtPos pos) {
  const TCorner corner(rect, size, pos);
  TVUXBubbles bubbles{corner.body, {}};
  // Also keeps the divisions by `count` below from dividing by zero.
  if (count < 1) return bubbles;

  // Radii grow towards the body. Size 50 and count 4 give a growth of about 4.9, and so radii of
  // 0, 2, 5, 7, 10 and 12 at steps of 18 degrees.
  const double growth = size * 2 * std::numbers::pi / 4 / count / count;
  for (int index = 0; index <= count + 1; ++index) {
    const int radius = Round(index * growth) / 2;
    const TPoint centre = BubbleCentre(corner, size, pos, VUXRadians(90.0 / (count + 1) * index));
    bubbles.circles.push_back(TRect(centre, {}).Inflated(radius, radius));
  }
  return bubbles;
}

TRegionHandle VUXCreateDiamondRgn(const TRect& rect) { return PolygonRegion(VUXDiamondPoints(rect)); }
TRegionHandle VUXCreateStarRgn(const TRect& rect) { return PolygonRegion(VUXStarPoints(rect)); }
TRegionHandle VUXCreateOctagonRgn(const TRect& rect) { return PolygonRegion(VUXOctagonPoints(rect)); }
TRegionHandle VUXCreateCombRgn(const TRect& rect) { return PolygonRegion(VUXCombPoints(rect)); }

TRegionHandle VUXCreateRoundShieldRgn(const TRect& rect) {
  // Uses just the size of the rectangle, because WithShieldTop cuts relative to the origin.
  const TVUXShieldCurves curves(TRect({}, rect.Size()));
  return WithShieldTop(EllipticRegion(curves.round_bottom), curves, rect.Width());
}

TRegionHandle VUXCreateSharpShieldRgn(const TRect& rect) {
  const TVUXShieldCurves curves(TRect({}, rect.Size()));
  TRegionHandle shield = EllipticRegion(curves.sharp_right);
  // What both wide ellipses cover narrows to a point at the bottom.
  IntersectRegion(shield.Get(), EllipticRegion(curves.sharp_left).Get());
  return WithShieldTop(std::move(shield), curves, rect.Width());
}

TRegionHandle VUXCreateNoseRectRgn(const TRect& rect, int size, TVUXExtPos pos) {
  const TVUXNose nose = VUXCalcNose(rect, size, pos);
  return WithNose(RectRegion(nose.body), nose);
}

TRegionHandle VUXCreateRoundNoseRectRgn(const TRect& rect, int size, int round_x, int round_y, TVUXExtPos pos) {
  // The rounding is passed as the offset too, so the nose starts on the straight part of the side.
  const TVUXNose nose = VUXCalcNose(rect, size, pos, {round_x, round_y});
  return WithNose(RoundRectRegion(nose.body, {round_x, round_y}), nose);
}

TRegionHandle VUXCreateThinkBubbleRgn(const TRect& rect, int size, int count, TVUXExtPos pos) {
  const TVUXBubbles bubbles = VUXCalcBubbles(rect, size, count, pos);
  return WithBubbles(RectRegion(bubbles.body), bubbles);
}

TRegionHandle VUXCreateRoundThinkBubbleRgn(const TRect& rect, int size, int count, TVUXExtPos pos, int round_x,
                                           int round_y) {
  const TVUXBubbles bubbles = VUXCalcBubbles(rect, size, count, pos);
  return WithBubbles(RoundRectRegion(bubbles.body, {round_x, round_y}), bubbles);
}

TRegionHandle VUXCreateEllipticThinkBubbleRgn(const TRect& rect, int size, int count, TVUXExtPos pos) {
  const TVUXBubbles bubbles = VUXCalcBubbles(rect, size, count, pos);
  return WithBubbles(EllipticRegion(bubbles.body), bubbles);
}

}  // namespace vux
