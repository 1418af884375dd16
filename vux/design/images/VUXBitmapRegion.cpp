#include <vux/design/images/VUXBitmapRegion.h>

#include <vux/platform/graphics/Region.h>

#include <algorithm>
#include <vector>

namespace vux {
namespace {

/// Answers whether a colour is one of a few hundred, remembering the last colour asked, since neighbours mostly agree.
class TColorSet {
 public:
  explicit TColorSet(std::span<const TColor> colors) : colors_(colors.begin(), colors.end()) {
    std::sort(colors_.begin(), colors_.end());
  }

  bool Contains(TColor color) {
    if (color != last_) {
      last_ = color;
      last_contained_ = std::binary_search(colors_.begin(), colors_.end(), color);
    }
    return last_contained_;
  }

 private:
  std::vector<TColor> colors_;
  TColor last_ = clNone;
  bool last_contained_ = false;
};

/// Which pixels of a box, and of a border of one pixel round it, lie in a region.
class TRegionCover {
 public:
  TRegionCover(HRGN region, const TRect& box)
      : origin_{box.left - 1, box.top - 1}, width_(box.Width() + 2), height_(box.Height() + 2) {
    cells_.assign(static_cast<std::size_t>(width_) * height_, false);
    if (region == nullptr) return;
    for (const TRect& rect : RegionRects(region)) {
      for (int y = std::max<int>(rect.top, origin_.y); y < std::min<int>(rect.bottom, origin_.y + height_); ++y) {
        for (int x = std::max<int>(rect.left, origin_.x); x < std::min<int>(rect.right, origin_.x + width_); ++x) {
          cells_[Cell(x, y)] = true;
        }
      }
    }
  }

  bool In(int x, int y) const {
    const bool inside = x >= origin_.x && y >= origin_.y && x < origin_.x + width_ && y < origin_.y + height_;
    return inside && cells_[Cell(x, y)];
  }

 private:
  std::size_t Cell(int x, int y) const {
    return static_cast<std::size_t>(y - origin_.y) * width_ + static_cast<std::size_t>(x - origin_.x);
  }

  TPoint origin_;
  int width_;
  int height_;
  std::vector<bool> cells_;
};

}  // namespace

TRegionHandle VUXRegionFromPixels(const TPixelRows<const TPixel24>& pixels, std::span<const TColor> transparent,
                                  const std::function<void(int row)>& row_done) {
  TColorSet clear(transparent);
  std::vector<TRect> runs;
  const int width = pixels.Width();
  for (int y = 0; y < pixels.Height(); ++y) {
    const std::span<const TPixel24> row = pixels[y];
    int start = -1;
    for (int x = 0; x < width; ++x) {
      if (!clear.Contains(row[x].Color())) {
        if (start < 0) start = x;
      } else if (start >= 0) {
        runs.emplace_back(start, y, x, y + 1);
        start = -1;
      }
    }
    // A run that reaches the last column ends with the row.
    if (start >= 0) runs.emplace_back(start, y, width, y + 1);
    if (row_done) row_done(y);
  }
  if (runs.empty()) return {};
  return RectsRegion(runs);
}

TVUXOutlineInk TVUXOutlineInk::ForStyle(TVUXRgnBorderStyle style) {
  using enum TVUXRgnBorderStyle;
  const bool sunken = style == rbsLowered || style == rbsSingleLowered;
  return sunken ? TVUXOutlineInk{clGray, clWhite} : TVUXOutlineInk{clWhite, clGray};
}

TVUXOutlineInk TVUXOutlineInk::ForDevice() { return {clPurple, clLime, 2, true}; }

void VUXTraceRegionOutline(HRGN region, TVUXRgnBorderStyle style, const TVUXOutlineInk& ink,
                           const std::function<void(int x, int y, TColor color)>& paint,
                           const std::function<void(int x, int right)>& column_done) {
  using enum TVUXRgnBorderStyle;
  TRect box = RegionBounds(region);
  box.right = std::max<int>(box.right, 1);
  box.bottom = std::max<int>(box.bottom, 1);
  const TRegionCover cover(region, box);
  const bool doubled = style == rbsSingleRaised || style == rbsSingleLowered;
  const bool shaded = style == rbsRaised || style == rbsLowered;
  const int second = ink.second_offset;
  const int outer = ink.outline_outside ? 0 : 1;
  // An edge where the region begins, at (x, y), with (dx, dy) pointing inwards.
  const auto near_edge = [&](int x, int y, int dx, int dy) {
    if (style == rbsSingle || doubled) paint(x, y, clBlack);
    if (shaded) paint(x, y, ink.light);
    if (doubled) paint(x + dx * second, y + dy * second, ink.light);
  };
  // An edge where the region ends, at (x, y) just outside it, with (dx, dy) pointing outwards.
  const auto far_edge = [&](int x, int y, int dx, int dy) {
    if (style == rbsSingle) paint(x - dx, y - dy, clBlack);
    if (shaded) paint(x - dx, y - dy, ink.dark);
    if (doubled) {
      paint(x - dx * outer, y - dy * outer, clBlack);
      paint(x - dx * 2, y - dy * 2, ink.dark);
    }
  };
  for (int x = box.left; x <= box.right; ++x) {
    if (style != rbsNone) {
      for (int y = box.top; y <= box.bottom; ++y) {
        const bool in = cover.In(x, y);
        if (in && !cover.In(x - 1, y)) {
          near_edge(x, y, 1, 0);
        } else if (!in && cover.In(x - 1, y)) {
          far_edge(x, y, 1, 0);
        }
        if (in && !cover.In(x, y - 1)) {
          near_edge(x, y, 0, 1);
        } else if (!in && cover.In(x, y - 1)) {
          far_edge(x, y, 0, 1);
        }
      }
    }
    if (column_done) column_done(x, box.right);
  }
}

}  // namespace vux
