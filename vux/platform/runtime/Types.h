#pragma once

#include <vux/platform/runtime/Win32.h>

#include <cmath>
#include <limits>

namespace vux {

/// Rounds to the nearest integer, halves to even. Values beyond the range of `int` give its nearest end, NaN gives 0.
inline int Round(double value) {
  using Limits = std::numeric_limits<int>;
  if (std::isnan(value)) return 0;
  if (value >= Limits::max()) return Limits::max();
  if (value <= Limits::min()) return Limits::min();
  return static_cast<int>(std::lrint(value));
}

/// A POINT that starts at the origin and can be compared and added.
struct TPoint : POINT {
  constexpr TPoint() : POINT{} {}
  constexpr TPoint(int at_x, int at_y) : POINT{at_x, at_y} {}
  constexpr TPoint(const POINT& point) : POINT{point} {}

  friend constexpr bool operator==(TPoint a, TPoint b) { return a.x == b.x && a.y == b.y; }
  friend constexpr TPoint operator+(TPoint a, TPoint b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr TPoint operator-(TPoint a, TPoint b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr TPoint operator-(TPoint a) { return {-a.x, -a.y}; }
};

/// A SIZE that starts empty and can be compared.
struct TSize : SIZE {
  constexpr TSize() : SIZE{} {}
  constexpr TSize(int width, int height) : SIZE{width, height} {}
  constexpr TSize(const SIZE& size) : SIZE{size} {}

  friend constexpr bool operator==(TSize a, TSize b) { return a.cx == b.cx && a.cy == b.cy; }
};

/// A RECT with the usual arithmetic. The right and bottom edges lie outside it.
struct TRect : RECT {
  constexpr TRect() : RECT{} {}
  constexpr TRect(int x1, int y1, int x2, int y2) : RECT{x1, y1, x2, y2} {}
  constexpr TRect(TPoint origin, TSize size) : RECT{origin.x, origin.y, origin.x + size.cx, origin.y + size.cy} {}
  constexpr TRect(const RECT& rect) : RECT{rect} {}

  constexpr int Width() const { return right - left; }
  constexpr int Height() const { return bottom - top; }
  constexpr TSize Size() const { return {Width(), Height()}; }
  constexpr TPoint TopLeft() const { return {left, top}; }
  constexpr TPoint BottomRight() const { return {right, bottom}; }
  /// The middle, each coordinate halved toward zero.
  constexpr TPoint CenterPoint() const { return {(left + right) / 2, (top + bottom) / 2}; }
  constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
  constexpr bool Contains(TPoint p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  /// Whether all of `other` lies inside; an empty one always does.
  constexpr bool Contains(const TRect& other) const {
    return other.IsEmpty() ||
           (other.left >= left && other.top >= top && other.right <= right && other.bottom <= bottom);
  }

  [[nodiscard]] constexpr TRect Moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
  [[nodiscard]] constexpr TRect Moved(TPoint by) const { return Moved(by.x, by.y); }
  [[nodiscard]] constexpr TRect Inflated(int dx, int dy) const {
    return {left - dx, top - dy, right + dx, bottom + dy};
  }

  /// Moved as little as it takes to lie in `area`. Of one that is too large, the top left corner does.
  [[nodiscard]] constexpr TRect KeptInside(const TRect& area) const {
    const TRect back =
        Moved(right > area.right ? area.right - right : 0, bottom > area.bottom ? area.bottom - bottom : 0);
    return back.Moved(back.left < area.left ? area.left - back.left : 0, back.top < area.top ? area.top - back.top : 0);
  }

  /// The common area; all zeros when there is none.
  [[nodiscard]] constexpr TRect Intersection(const TRect& other) const {
    const TRect common(left > other.left ? left : other.left, top > other.top ? top : other.top,
                       right < other.right ? right : other.right, bottom < other.bottom ? bottom : other.bottom);
    return common.IsEmpty() ? TRect() : common;
  }
  constexpr bool Intersects(const TRect& other) const { return !Intersection(other).IsEmpty(); }

  /// The smallest rectangle around both; an empty one does not count.
  [[nodiscard]] constexpr TRect Union(const TRect& other) const {
    if (IsEmpty()) return other;
    if (other.IsEmpty()) return *this;
    return {left < other.left ? left : other.left, top < other.top ? top : other.top,
            right > other.right ? right : other.right, bottom > other.bottom ? bottom : other.bottom};
  }

  friend constexpr bool operator==(const TRect& a, const TRect& b) {
    return a.TopLeft() == b.TopLeft() && a.BottomRight() == b.BottomRight();
  }
};

/// The rectangle with the given corner and size.
constexpr TRect Bounds(int left, int top, int width, int height) { return {left, top, left + width, top + height}; }

}  // namespace vux
