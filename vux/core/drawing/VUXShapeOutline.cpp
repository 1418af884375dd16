/*
 * Works out the points of a shape from its size alone, counted from (0, 0). ShadowBox first sets
 * the box in from the top left by the shadow's depth, so the points lie where the shadow falls and
 * the caller moves them back for the body. The builder for the type then gives the outer outline
 * followed by an inner one of equal length, in one vector. Teeth take precedence over the type and
 * give a single outline.
 */
#include <vux/core/drawing/VUXShapeOutline.h>

#include <vux/core/appearance/VUXTeeth.h>
#include <vux/core/drawing/VUXPolygons.h>

#include <algorithm>
#include <numbers>

namespace vux {
namespace {

using enum TVUXDirection;
using enum TVUXShapeType;
using TPoints = std::vector<TPoint>;

// With `square` the longer side is trimmed at both ends: a size of 100 by 60 with a depth of 4
// gives left 24, top 4, right 80, bottom 60.
TRect ShadowBox(TSize size, bool square, int shadow_depth) {
  const int dx = square ? std::max<int>(size.cx - size.cy, 0) / 2 : 0;
  const int dy = square ? std::max<int>(size.cy - size.cx, 0) / 2 : 0;
  return {dx + shadow_depth, dy + shadow_depth, size.cx - dx, size.cy - dy};
}

TPoint CentreOf(const TRect& box) { return {box.left + box.Width() / 2, box.top + box.Height() / 2}; }

TPoints Joined(TPoints outer, const TPoints& inner) {
  outer.insert(outer.end(), inner.begin(), inner.end());
  return outer;
}

/// A triangle or the diamond, whose corners are corners of `box` or lie on the axes through `centre`.
TPoints SimplePolygon(TVUXShapeType type, const TRect& box, TPoint centre) {
  const TPoint top_right(box.right, box.top);
  const TPoint bottom_left(box.left, box.bottom);
  switch (type) {
    case stDirectUp:
      return {{centre.x, box.top}, box.BottomRight(), bottom_left};
    case stDirectRight:
      return {box.TopLeft(), {box.right, centre.y}, bottom_left};
    case stDirectDown:
      return {box.TopLeft(), top_right, {centre.x, box.bottom}};
    case stDirectLeft:
      return {top_right, {box.left, centre.y}, box.BottomRight()};
    default:
      return {{centre.x, box.top}, {box.right, centre.y}, {centre.x, box.bottom}, {box.left, centre.y}};
  }
}

TPoints SimpleOutline(TVUXShapeType type, const TRect& box, TVUXEdgeInsets insets) {
  // Both polygons share the outer box's centre; that of the inset box can be a pixel off when the
  // two insets differ.
  TPoints inner = SimplePolygon(type, insets.Inside(box), CentreOf(box));
  // This corner stays on the outer bottom line, twice the inset from the left: a line width of 4
  // has an inset of 2 and moves it by 4.
  if (type == stDirectUp) inner.back() = {box.left + 2 * insets.top_left, box.bottom};
  if (type == stDirectDown) inner.back().y = box.bottom;
  return Joined(SimplePolygon(type, box, CentreOf(box)), inner);
}

TPoints CombOutline(const TRect& box, TVUXEdgeInsets insets) {
  const int middle = CentreOf(box).x;
  const int fifth = Round(box.Height() / 5.0);
  const auto comb = [&](const TRect& rect) -> TPoints {
    const int upper = rect.top + fifth;
    const int lower = rect.top + 4 * fifth;
    return {{middle, rect.top},    {rect.right, upper}, {rect.right, lower},
            {middle, rect.bottom}, {rect.left, lower},  {rect.left, upper}};
  };
  return Joined(comb(box), comb(insets.Inside(box)));
}

TPoints OctagonOutline(const TRect& box, TVUXEdgeInsets insets) {
  using std::numbers::sqrt2;
  // In a square box this makes all eight edges about equal: a width of 100 gives a cut of 29 and a
  // side of 41. The inner octagon reuses both figures.
  const TPoint cut(Round(box.Width() / (sqrt2 + 2)), Round(box.Height() / (sqrt2 + 2)));
  const TSize side(Round(sqrt2 * cut.x), Round(sqrt2 * cut.y));
  const auto octagon = [&](const TRect& rect) -> TPoints {
    const TRect straight(rect.TopLeft() + cut, side);
    return {{straight.left, rect.top},     {straight.right, rect.top},    {rect.right, straight.top},
            {rect.right, straight.bottom}, {straight.right, rect.bottom}, {straight.left, rect.bottom},
            {rect.left, straight.bottom},  {rect.left, straight.top}};
  };
  return Joined(octagon(box), octagon(insets.Inside(box)));
}

TPoints StarOutline(const TRect& box, TVUXEdgeInsets insets) {
  const auto star = VUXStarPoints(box);
  const TPoints outer(star.begin(), star.end());
  TPoints inner = outer;  // of which only the five tips move
  inner[0].y += insets.top_left;
  inner[2].x -= insets.bottom_right;
  inner[4].y -= insets.bottom_right;
  inner[6].y -= insets.bottom_right;
  inner[8].x += insets.bottom_right;
  return Joined(outer, inner);
}

/// The corners of the body, from the end of the toothed side round to its start, which lies `inset` inside the box.
TPoints ToothedBody(const TRect& box, TVUXDirection direction, int inset) {
  // The last corner is where the teeth begin and the first is where they end, so ToothedOutline
  // can append the tooth points and the polygon closes.
  const int left = box.left;
  const int top = box.top;
  const int right = box.right - 1;
  const int bottom = box.bottom - 1;
  switch (direction) {
    case tdRight:
      return {{right - inset, bottom}, {left, bottom}, {left, top}, {right - inset, top}};
    case tdDown:
      return {{right, box.bottom - inset}, {right, top}, {left, top}, {left, box.bottom - inset}};
    case tdLeft:
      return {{left + inset, bottom}, {right, bottom}, {right, top}, {left + inset, top}};
    default:
      return {{right, top + inset}, {right, bottom}, {left, bottom}, {left, top + inset}};
  }
}

/// The point that lies `along` the toothed side, and `inset` inside it.
TPoint ToothPoint(const TRect& box, TVUXDirection direction, int along, int inset) {
  switch (direction) {
    case tdRight:
      return {box.right - 1 - inset, box.top + along};
    case tdDown:
      return {box.left + along, box.bottom - inset};
    case tdLeft:
      return {box.left + inset, box.top + along};
    default:
      return {box.left + along, box.top + inset};
  }
}

TPoints ToothedOutline(const TRect& box, TVUXTeeth& teeth) {
  const TVUXDirection direction = teeth.Direction();
  const bool vertical = IsOneOf(direction, tdRight, tdLeft);
  const int side = vertical ? box.Height() : box.Width();
  // No window is as large as a tooth can be said to be, and such a one would overflow the corners.
  const int depth = std::clamp(vertical ? teeth.Width() : teeth.Height(), INT16_MIN, INT16_MAX);
  int step = vertical ? teeth.Height() : teeth.Width();
  if ((teeth.SetPerCount() ? teeth.Count() : step) < 1) return ToothedBody(box, tdRight, 0);

  // A count is doubled because a tooth goes out and comes back: a side of 100 with 5 teeth makes
  // 10 steps of 10.
  const int steps = 2 * (teeth.SetPerCount() ? teeth.Count() : Round(static_cast<double>(side) / step));
  if (teeth.SetPerCount()) {
    step = Round(static_cast<double>(side) / steps);
    teeth.StoreSize(vertical ? TSize(depth, step) : TSize(step, depth));
  }

  // Without Offset the even points are inset by the depth and the odd ones lie on the box's edge;
  // with it they change places. As `steps` is even, the first and last points agree, so
  // inset_at(0) serves both ends of the body.
  const auto inset_at = [&](int index) { return (index % 2 != 0) == teeth.Offset() ? depth : 0; };
  TPoints points = ToothedBody(box, direction, inset_at(0));
  for (int index = 0; index <= steps; ++index) {
    // Rounding up can overshoot the side: 15 with 5 teeth gives steps of 2, which would reach 20
    // but are held at 15.
    points.push_back(ToothPoint(box, direction, std::min(step * index, side), inset_at(index)));
  }
  // Rounding down can fall short: a side of 14 with 5 teeth gives steps of 1 that reach 10, and
  // this point carries the line on to 14.
  points.push_back(ToothPoint(box, direction, side, inset_at(steps)));
  return points;
}

}  // namespace

int VUXShadowDepth(const TVUXShadow* shadow) {
  return shadow != nullptr && shadow->Style() != TVUXShadowStyle::hssNone ? shadow->Depth() : 0;
}

std::vector<TPoint> VUXShapeOutline(TSize size, TVUXShapeType type, TVUXTeeth* teeth, bool square, int round_percent,
                                    int line_width, int shadow_depth) {
  const TRect box = ShadowBox(size, square, shadow_depth);
  if (teeth != nullptr) return ToothedOutline(box, *teeth);

  const TVUXEdgeInsets insets(line_width);
  const TRect inner = insets.Inside(box);
  switch (type) {
    case stEllipse:
    case stRectangle:
      return {box.TopLeft(), box.BottomRight(), inner.TopLeft(), inner.BottomRight()};
    case stRoundRect: {
      // The cast keeps the low eight bits, so 300 counts as 44. A size of 60 by 40 without a
      // shadow, at 25 percent, gives a corner of 10.
      const int corner = (std::min(size.cx, size.cy) - shadow_depth) * static_cast<std::uint8_t>(round_percent) / 100;
      // The inner corner is moved back by the shadow's depth together with the points.
      const int inner_corner = corner + shadow_depth;
      // The third entry of each half is the size of a corner, not a place.
      return {box.TopLeft(),   box.BottomRight(), {corner, corner},
              inner.TopLeft(), box.BottomRight(), {inner_corner, inner_corner}};
    }
    case stComb:
      return CombOutline(box, insets);
    case stOctagon:
      return OctagonOutline(box, insets);
    case stStar:
      return StarOutline(box, insets);
    default:
      return SimpleOutline(type, box, insets);
  }
}

}  // namespace vux
