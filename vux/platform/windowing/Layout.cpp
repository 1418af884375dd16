/*
 * Works out positions and sizes from its arguments alone and keeps no state. Alignment deals with
 * one control at a time: AlignsBefore decides the order, AlignedBounds gives the place in the free
 * area and RemainingArea what is left for a next one. Anchoring treats the two axes separately,
 * both starting from the stored rule.
 */
#include <vux/platform/windowing/Layout.h>

#include <algorithm>

namespace vux {
namespace {

using enum TAlign;
using enum TAnchorKind;

constexpr int kMinCoordinate = -32768;
constexpr int kMaxCoordinate = 32767;
constexpr int kMaxExtent = 32767;

/// A control's place along one axis.
struct TSpan {
  int start;
  int length;
};

// When the room grows from 200 to 300, a span at 20 of length 40 gets length 140 with both anchors
// and moves to 120 with the end alone. With neither, its centre goes from 40 to 60, so it starts
// at 40.
TSpan AnchoredSpan(TSpan span, bool keeps_start, bool keeps_end, int old_room, int room) {
  const int growth = room - old_room;
  if (keeps_start && keeps_end) return {span.start, std::max(0, span.length + growth)};
  if (keeps_end) return {span.start + growth, span.length};
  // An old room of 0 gives no proportion to scale by, so the span stays where it was.
  if (keeps_start || old_room <= 0) return span;
  const int half = span.length / 2;
  return {MulDiv(span.start + half, room, old_room) - half, span.length};
}

int ClampLength(int length, int minimum, int maximum) {
  if (maximum > 0) length = std::min(length, maximum);
  // The minimum is applied last and wins over a smaller maximum: limits of 50 and 30 give 50. A
  // length never falls below 0.
  return std::max({length, minimum, 0});
}

}  // namespace

int ClampCoordinate(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, kMinCoordinate, kMaxCoordinate));
}

TSize ClampSize(TSize size) {
  return {std::clamp<int>(size.cx, 0, kMaxExtent), std::clamp<int>(size.cy, 0, kMaxExtent)};
}

int ClampOffset(std::int64_t offset) {
  // This is the distance between the two ends of the range, 32767 + 32768 = 65535.
  constexpr std::int64_t kAcross = kMaxCoordinate - kMinCoordinate;
  return static_cast<int>(std::clamp(offset, -kAcross, kAcross));
}

TAnchors AnchorsOf(TAlign align) {
  switch (align) {
    case alTop:
      return {akLeft, akTop, akRight};
    case alBottom:
      return {akLeft, akRight, akBottom};
    case alLeft:
      return {akLeft, akTop, akBottom};
    case alRight:
      return {akTop, akRight, akBottom};
    case alClient:
      return TAnchors::All();
    default:
      return {akLeft, akTop};
  }
}

bool AlignsBefore(TAlign align, const TRect& a, const TRect& b) {
  // Ties fall so that controls which start out alike end up in reading order at every edge.
  switch (align) {
    case alTop:
      return a.top < b.top;
    case alBottom:
      // Of two equal edges either counts as before the other here and at alRight, while at alTop
      // and alLeft neither does.
      return a.bottom >= b.bottom;
    case alLeft:
      return a.left < b.left;
    case alRight:
      return a.right >= b.right;
    default:
      return false;
  }
}

TRect AlignedBounds(TAlign align, TSize size, const TRect& area) {
  // The area may have turned negative after controls larger than it were taken off, and bounds
  // must not inherit that.
  const int width = std::max(0, area.Width());
  const int height = std::max(0, area.Height());
  switch (align) {
    case alTop:
      return Bounds(area.left, area.top, width, size.cy);
    case alBottom:
      return Bounds(area.left, area.bottom - size.cy, width, size.cy);
    case alLeft:
      return Bounds(area.left, area.top, size.cx, height);
    case alRight:
      return Bounds(area.right - size.cx, area.top, size.cx, height);
    default:
      return Bounds(area.left, area.top, width, height);
  }
}

TRect RemainingArea(TAlign align, TSize size, const TRect& area) {
  // Other alignments, alClient among them, take nothing away, so several such controls get the
  // same area.
  TRect rest = area;
  if (align == alTop) rest.top += size.cy;
  if (align == alBottom) rest.bottom -= size.cy;
  if (align == alLeft) rest.left += size.cx;
  if (align == alRight) rest.right -= size.cx;
  return rest;
}

TRect AnchoredBounds(const TAnchorRule& rule, TAnchors anchors, TSize parent_size) {
  const TSpan x = AnchoredSpan({rule.bounds.left, rule.bounds.Width()}, anchors.Contains(akLeft),
                               anchors.Contains(akRight), rule.parent_size.cx, parent_size.cx);
  const TSpan y = AnchoredSpan({rule.bounds.top, rule.bounds.Height()}, anchors.Contains(akTop),
                               anchors.Contains(akBottom), rule.parent_size.cy, parent_size.cy);
  return Bounds(x.start, y.start, x.length, y.length);
}

TSize TSizeLimits::Clamp(TSize size) const {
  return {ClampLength(size.cx, min_width, max_width), ClampLength(size.cy, min_height, max_height)};
}

}  // namespace vux
