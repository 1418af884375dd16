#include <vux/design/images/VUXBitmapRegion.h>

#include <vux/platform/graphics/Region.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

/// A row is read in blocks of sixteen pixels. The opaque pixels of a block are flags in a mask, one at every third bit,
/// at the place of the pixel's first byte: so the flags come straight from comparing the block's 48 bytes.
constexpr int kBlockPixels = 16;
constexpr std::uint64_t kPixelFlags = 0x249249249249;
constexpr int kFlagStride = sizeof(TPixel24);

/// Sorts the pixels of a block into opaque and transparent: a few transparent colours by comparing the block's bytes
/// with each, sixteen at a time, and any number of them pixel by pixel.
class TPixelSorter {
 public:
  explicit TPixelSorter(std::span<const TColor> transparent) : set_(transparent) {
#if defined(__SSE2__)
    constexpr std::size_t kMostCompared = 4;
    if (transparent.size() > kMostCompared) return;
    for (const TColor color : transparent) {
      // A system colour or a colour with a palette index is never the colour of a pixel.
      if ((color & ~TColor{0xFFFFFF}) != 0) continue;
      std::array<TPixel24, kBlockPixels> block;
      block.fill(TPixel24::FromRGB(color));
      patterns_.push_back(Load(block.data()));
    }
    compares_ = true;
#endif
  }

  /// The flags of the opaque pixels among the first `count` of `pixels`, at most a block.
  std::uint64_t OpaqueFlags(const TPixel24* pixels, int count) {
#if defined(__SSE2__)
    if (compares_ && count == kBlockPixels) return ~TransparentBytes(pixels) & kPixelFlags;
#endif
    std::uint64_t flags = 0;
    for (int i = 0; i < count; ++i) {
      if (!set_.Contains(pixels[i].Color())) flags |= std::uint64_t{1} << (i * kFlagStride);
    }
    return flags;
  }

 private:
#if defined(__SSE2__)
  static constexpr int kBlockParts = kBlockPixels * sizeof(TPixel24) / sizeof(__m128i);
  /// The bytes of a block, as vectors (a plain array: a vector type loses its alignment as a template argument).
  struct TBlockBytes {
    __m128i parts[kBlockParts];
  };

  /// A pixel is transparent where its three bytes all match one pattern; the flag lands on its first byte.
  std::uint64_t TransparentBytes(const TPixel24* pixels) const {
    const TBlockBytes block = Load(pixels);
    std::uint64_t transparent = 0;
    for (const TBlockBytes& pattern : patterns_) {
      std::uint64_t same = 0;
      for (int part = 0; part < kBlockParts; ++part) {
        const __m128i equal = _mm_cmpeq_epi8(block.parts[part], pattern.parts[part]);
        const auto bytes = static_cast<std::uint32_t>(_mm_movemask_epi8(equal));
        same |= std::uint64_t{bytes} << (part * sizeof(__m128i));
      }
      transparent |= same & same >> 1 & same >> 2;
    }
    return transparent;
  }

  static TBlockBytes Load(const TPixel24* pixels) {
    TBlockBytes bytes;
    for (int part = 0; part < kBlockParts; ++part) {
      bytes.parts[part] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels) + part);
    }
    return bytes;
  }

  std::vector<TBlockBytes> patterns_;
  bool compares_ = false;
#endif
  TColorSet set_;
};

/// The rectangles of the runs of opaque pixels, row by row. A row whose runs are those of the row above makes no
/// rectangles of its own but lengthens that row's, so that the system gets fewer and larger ones: the same pixels.
class TRunRects {
 public:
  /// Takes the opaque flags of the block that begins at column `x`; a block that the row's end cuts short has none for
  /// the pixels that it lacks.
  void AddBlock(int x, std::uint64_t opaque) {
    const std::uint64_t transparent = ~opaque & kPixelFlags;
    // Each turn finds the pixel where the open run ends or the next one starts.
    for (int bit = 0;;) {
      const std::uint64_t next = (start_ >= 0 ? transparent : opaque) & (~std::uint64_t{0} << bit);
      if (next == 0) return;
      bit = std::countr_zero(next);
      const int column = x + bit / kFlagStride;
      if (start_ >= 0) {
        rects_.emplace_back(start_, row_, column, row_ + 1);
        start_ = -1;
      } else {
        start_ = column;
      }
    }
  }

  /// Closes the row whose runs were added since the last row was closed, and a run that reaches its last column.
  void EndRow(int width) {
    if (start_ >= 0) rects_.emplace_back(std::exchange(start_, -1), row_, width, row_ + 1);
    const std::span<TRect> row = std::span(rects_).subspan(row_first_);
    const std::span<TRect> above = std::span(rects_).subspan(above_first_, row_first_ - above_first_);
    const bool adjoins = !above.empty() && above.front().bottom == row_;
    if (adjoins && std::ranges::equal(row, above, SameColumns)) {
      for (TRect& rect : above) rect.bottom = row_ + 1;
      rects_.resize(row_first_);
    } else {
      above_first_ = row_first_;
      row_first_ = rects_.size();
    }
    ++row_;
  }

  const std::vector<TRect>& Rects() const { return rects_; }

 private:
  static bool SameColumns(const TRect& a, const TRect& b) { return a.left == b.left && a.right == b.right; }

  std::vector<TRect> rects_;
  std::size_t above_first_ = 0;  ///< where the runs of the rows above begin
  std::size_t row_first_ = 0;    ///< where the runs of the open row begin
  int row_ = 0;                  ///< the open row
  int start_ = -1;               ///< where the open run begins, if one is open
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
  TPixelSorter sorter(transparent);
  TRunRects runs;
  for (int y = 0; y < pixels.Height(); ++y) {
    const std::span<const TPixel24> row = pixels[y];
    const int width = static_cast<int>(row.size());
    for (int x = 0; x < width; x += kBlockPixels) {
      runs.AddBlock(x, sorter.OpaqueFlags(row.data() + x, std::min(kBlockPixels, width - x)));
    }
    runs.EndRow(width);
    if (row_done) row_done(y);
  }
  if (runs.Rects().empty()) return {};
  return RectsRegion(runs.Rects());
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
