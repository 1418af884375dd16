#include <vux/platform/graphics/Region.h>

#include <vux/platform/runtime/Contract.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace vux {
namespace {

// RGNDATA is a header followed by rectangles, and the header is as long as two of them.
constexpr std::size_t kHeaderRects = sizeof(RGNDATAHEADER) / sizeof(TRect);
static_assert(kHeaderRects * sizeof(TRect) == sizeof(RGNDATAHEADER));

TRegionHandle Checked(HRGN region) { return TRegionHandle(GdiCheck(region)); }

// The system may merge the rectangles given at once one at a time, at a cost that grows with the square of their
// number, so a region of many is joined from pieces of a few.
constexpr std::size_t kMostAtOnce = 16;

TRegionHandle RegionFromData(std::span<const TRect> rects) {
  Expects(rects.size() <= kMostAtOnce, "a piece holds a few rectangles");
  RGNDATAHEADER header{sizeof header, RDH_RECTANGLES, static_cast<DWORD>(rects.size()), 0, {}};
  for (const TRect& rect : rects) header.rcBound = rect.Union(header.rcBound);

  std::array<RECT, kHeaderRects + kMostAtOnce> data;
  std::memcpy(data.data(), &header, sizeof header);
  std::ranges::copy(rects, data.begin() + kHeaderRects);
  const auto size = static_cast<DWORD>((kHeaderRects + rects.size()) * sizeof(RECT));
  return Checked(ExtCreateRegion(nullptr, size, reinterpret_cast<const RGNDATA*>(data.data())));
}

}  // namespace

TRegionHandle EmptyRegion() { return RectRegion({}); }

TRegionHandle RectRegion(const TRect& rect) { return Checked(CreateRectRgnIndirect(&rect)); }

TRegionHandle RoundRectRegion(const TRect& rect, TSize corner) {
  return Checked(CreateRoundRectRgn(rect.left, rect.top, rect.right, rect.bottom, corner.cx, corner.cy));
}

TRegionHandle EllipticRegion(const TRect& rect) { return Checked(CreateEllipticRgnIndirect(&rect)); }

TRegionHandle PolygonRegion(std::span<const TPoint> points, int fill_mode) {
  if (points.size() < 3) return EmptyRegion();
  return Checked(CreatePolygonRgn(points.data(), static_cast<int>(points.size()), fill_mode));
}

TRegionHandle RectsRegion(std::span<const TRect> rects) {
  if (rects.empty()) return EmptyRegion();
  if (rects.size() <= kMostAtOnce) return RegionFromData(rects);

  const std::size_t half = rects.size() / 2;
  TRegionHandle region = RectsRegion(rects.first(half));
  UniteRegion(region.Get(), RectsRegion(rects.subspan(half)).Get());
  return region;
}

TRegionHandle CopyRegion(HRGN region) {
  TRegionHandle copy = EmptyRegion();
  CombineRgn(copy.Get(), region, nullptr, RGN_COPY);
  return copy;
}

TRect RegionBounds(HRGN region) {
  TRect bounds;
  GetRgnBox(region, &bounds);
  return bounds;
}

std::vector<TRect> RegionRects(HRGN region) {
  const DWORD size = GetRegionData(region, 0, nullptr);
  if (size <= sizeof(RGNDATAHEADER)) return {};
  std::vector<TRect> data(size / sizeof(TRect));
  GetRegionData(region, size, reinterpret_cast<RGNDATA*>(data.data()));
  data.erase(data.begin(), data.begin() + kHeaderRects);
  return data;
}

}  // namespace vux
