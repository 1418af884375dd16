#include <vux/core/drawing/VUXBitmapEffects.h>

#include <vux/platform/graphics/Bitmap.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace vux {
namespace {

using TSourceRow = std::span<const TPixel24>;
using TTargetRow = std::span<TPixel24>;

/// The rows of an area of the target.
class TTargetArea {
 public:
  TTargetArea(TBitmap& bitmap, const TRect& area) : rows_(bitmap.Rows<TPixel24>()), area_(area) {}

  TTargetRow operator[](int y) const { return rows_[area_.top + y].subspan(area_.left, area_.Width()); }

 private:
  TPixelRows<TPixel24> rows_;
  TRect area_;
};

/// The rows of an area of a source. Each is either the very row of the target area or apart from all of it.
class TSourceArea {
 public:
  /// Make the TTargetArea first, since that may move the target's pixels.
  TSourceArea(const TBitmap& bitmap, const TRect& area, const TBitmap& target, const TRect& target_area) : area_(area) {
    const bool would_be_overwritten = &bitmap == &target && area != target_area && area.Intersects(target_area);
    if (would_be_overwritten) snapshot_.emplace(bitmap).Rows<TPixel24>();  // asking to write gives it pixels of its own
    rows_ = (snapshot_ ? std::as_const(*snapshot_) : bitmap).ReadRows<TPixel24>();
  }

  TSourceRow operator[](int y) const { return rows_[area_.top + y].subspan(area_.left, area_.Width()); }

 private:
  std::optional<TBitmap> snapshot_;
  TPixelRows<const TPixel24> rows_;
  TRect area_;
};

/// Calls `effect(source row, target row)` for the rows of the area that lies in both bitmaps.
void ForEachRow(const TBitmap& source, const TRect& rect, TBitmap& target, TPoint at, const auto& effect) {
  const TPoint shift = at - rect.TopLeft();
  const TRect area = rect.Intersection(source.Rect()).Moved(shift).Intersection(target.Rect());
  if (area.IsEmpty()) return;
  const TTargetArea to(target, area);
  const TSourceArea from(source, area.Moved(-shift), target, area);
  for (int y = 0; y < area.Height(); ++y) effect(from[y], to[y]);
}

std::span<const std::uint8_t> Channels(TSourceRow row) {
  return {reinterpret_cast<const std::uint8_t*>(row.data()), row.size_bytes()};
}

std::span<std::uint8_t> Channels(TTargetRow row) {
  return {reinterpret_cast<std::uint8_t*>(row.data()), row.size_bytes()};
}

/// Maps every channel alike. Blocks of a fixed size, in a buffer that cannot overlap, are what compilers vectorize.
void MapChannels(TSourceRow from, TTargetRow to, const auto map) {
  const std::span<const std::uint8_t> in = Channels(from);
  const std::span<std::uint8_t> out = Channels(to);
  std::array<std::uint8_t, 16> block;
  std::size_t i = 0;
  for (; i + block.size() <= in.size(); i += block.size()) {
    std::memcpy(block.data(), &in[i], block.size());
    for (std::uint8_t& channel : block) channel = map(channel);
    std::memcpy(&out[i], block.data(), block.size());
  }
  for (; i < in.size(); ++i) out[i] = map(in[i]);
}

/// Adds to a channel, stopping at 0 and 255.
class TBrighter {
 public:
  explicit TBrighter(int value)
      : lowest_(static_cast<std::uint8_t>(-std::clamp(value, -255, 0))),
        highest_(static_cast<std::uint8_t>(255 - std::clamp(value, 0, 255))),
        step_(static_cast<std::uint8_t>(std::clamp(value, -255, 255))) {}

  std::uint8_t operator()(std::uint8_t channel) const {
    return static_cast<std::uint8_t>(std::min(std::max(channel, lowest_), highest_) + step_);
  }

 private:
  std::uint8_t lowest_;
  std::uint8_t highest_;
  std::uint8_t step_;
};

/// A channel's rounded share of the grey value, for each of its values.
std::array<std::uint8_t, 256> GreyShares(int percent) {
  std::array<std::uint8_t, 256> shares;
  for (int i = 0; i < 256; ++i) shares[i] = static_cast<std::uint8_t>(Round(i * percent / 100.0));
  return shares;
}

enum class TAxis { kHorizontal, kVertical };

/// Where `part` of `rect` comes to lie when `rect` is flipped about one of its axes. It is its own reverse.
TRect Flipped(const TRect& part, const TRect& rect, TAxis axis) {
  if (axis == TAxis::kVertical)
    return Bounds(rect.left + (rect.right - part.right), part.top, part.Width(), part.Height());
  return Bounds(part.left, rect.top + (rect.bottom - part.bottom), part.Width(), part.Height());
}

void CopyRow(TSourceRow from, TTargetRow to) { std::memmove(to.data(), from.data(), from.size_bytes()); }

void MirrorRow(TSourceRow from, TTargetRow to) {
  if (from.data() == to.data()) {
    std::ranges::reverse(to);
  } else {
    std::ranges::reverse_copy(from, to.begin());
  }
}

void Flip(const TBitmap& source, const TRect& rect, TBitmap& target, TPoint at, TAxis axis) {
  const TPoint shift = at - rect.TopLeft();
  const TRect area = Flipped(rect.Intersection(source.Rect()), rect, axis).Moved(shift).Intersection(target.Rect());
  if (area.IsEmpty()) return;
  const TTargetArea to(target, area);
  const TSourceArea from(source, Flipped(area.Moved(-shift), rect, axis), target, area);

  if (axis == TAxis::kVertical) {
    for (int y = 0; y < area.Height(); ++y) MirrorRow(from[y], to[y]);
    return;
  }
  std::vector<TPixel24> upper_row(area.Width());
  for (int upper = 0, lower = area.Height() - 1; upper <= lower; ++upper, --lower) {
    CopyRow(from[upper], upper_row);
    CopyRow(from[lower], to[upper]);
    CopyRow(upper_row, to[lower]);
  }
}

/// Moves each channel of one row a given share of the way towards that of another: by the rounded product of their
/// difference and the share, looked up in a table. Where a product in fixed point rounds the same for all but a few
/// differences, the rows are blended in blocks that compilers vectorize, with those few mended by comparison.
class TBlender {
 public:
  explicit TBlender(double share) {
    for (int difference = -kMaxDifference; difference <= kMaxDifference; ++difference) {
      steps_[kMaxDifference + difference] = static_cast<std::uint8_t>(Round(difference * share));
    }
    FindFixedPoint(share);
  }

  void BlendRow(TSourceRow towards, TSourceRow from, TTargetRow to) const {
    if (!has_fixed_point_) return BlendByTable(Channels(towards), Channels(from), Channels(to));
    const std::span<const std::uint8_t> a = Channels(towards);
    const std::span<const std::uint8_t> b = Channels(from);
    const std::span<std::uint8_t> out = Channels(to);
    const std::size_t blocked = out.size() / kBlock * kBlock;
    if (mend_count_ == 0) {
      for (std::size_t i = 0; i < blocked; i += kBlock) BlendBlock<0>(&a[i], &b[i], &out[i], fixed_share_, mends_);
    } else {
      for (std::size_t i = 0; i < blocked; i += kBlock)
        BlendBlock<kMaxMends>(&a[i], &b[i], &out[i], fixed_share_, mends_);
    }
    BlendByTable(a.subspan(blocked), b.subspan(blocked), out.subspan(blocked));
  }

 private:
  static constexpr int kMaxDifference = 255;
  static constexpr std::size_t kBlock = 16;
  /// The share is a multiple of 2^-15; a difference times 2^7 still fits 16 bits, and their product's high half,
  /// rounded by the last 6 bits, is the step.
  static constexpr int kShareBits = 15;
  static constexpr int kDifferenceShift = 7;
  static constexpr int kHighHalfBits = 16;
  static constexpr int kLeftBits = kShareBits + kDifferenceShift - kHighHalfBits;
  static constexpr std::size_t kMaxMends = 4;
  /// Equal to no difference.
  static constexpr std::int16_t kNoDifference = 2 * kMaxDifference;

  struct TMend {
    std::int16_t difference = kNoDifference;
    std::int16_t correction = 0;
  };

  std::uint8_t Blend(std::size_t towards, std::size_t from) const {
    return static_cast<std::uint8_t>(from + steps_[kMaxDifference + towards - from]);
  }

  void BlendByTable(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b,
                    std::span<std::uint8_t> out) const {
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = Blend(a[i], b[i]);
  }

  static int FixedPointStep(int difference, int share) {
    const int high = (difference * (1 << kDifferenceShift) * share) >> kHighHalfBits;
    return (high + (1 << (kLeftBits - 1))) >> kLeftBits;
  }

  /// Takes the fixed-point share that needs the fewest mends, if any needs few enough.
  void FindFixedPoint(double share) {
    constexpr int kLargestShare = (1 << kShareBits) - 1;
    constexpr int kSearched = 3;
    if (!(share >= 0 && share <= 1)) return;
    const int nearest = static_cast<int>(share * (1 << kShareBits));
    std::size_t fewest = kMaxMends + 1;
    for (int candidate = std::max(nearest - kSearched, 0); candidate <= std::min(nearest + kSearched, kLargestShare);
         ++candidate) {
      std::array<TMend, kMaxMends> mends;
      std::size_t count = 0;
      for (int difference = -kMaxDifference; difference <= kMaxDifference && count <= kMaxMends; ++difference) {
        const int wanted = static_cast<std::int8_t>(steps_[kMaxDifference + difference]);
        const int correction = wanted - static_cast<std::int8_t>(FixedPointStep(difference, candidate));
        if (correction == 0) continue;
        if (count < kMaxMends) {
          mends[count] = {static_cast<std::int16_t>(difference), static_cast<std::int16_t>(correction)};
        }
        ++count;
      }
      if (count >= fewest) continue;
      fewest = count;
      fixed_share_ = static_cast<std::int16_t>(candidate);
      mends_ = mends;
      mend_count_ = count;
      has_fixed_point_ = true;
      if (count == 0) return;
    }
  }

  /// The share and the mends come as values, which the compiler may keep in registers.
  template <std::size_t kMends>
  static void BlendBlock(const std::uint8_t* towards, const std::uint8_t* from, std::uint8_t* out,
                         const std::int16_t share, const std::array<TMend, kMaxMends> mends) {
    std::array<std::uint8_t, kBlock> a;
    std::array<std::uint8_t, kBlock> b;
    std::memcpy(a.data(), towards, kBlock);
    std::memcpy(b.data(), from, kBlock);
    std::array<std::int16_t, kBlock> differences;
    std::array<std::int16_t, kBlock> steps;
    for (std::size_t i = 0; i < kBlock; ++i) {
      differences[i] = static_cast<std::int16_t>(a[i] - b[i]);
      const auto scaled = static_cast<std::int16_t>(differences[i] * (1 << kDifferenceShift));
      const auto high = static_cast<std::int16_t>((scaled * share) >> kHighHalfBits);
      steps[i] = static_cast<std::int16_t>((high + (1 << (kLeftBits - 1))) >> kLeftBits);
    }
    for (std::size_t mend_index = 0; mend_index < kMends; ++mend_index) {
      const TMend mend = mends[mend_index];
      for (std::size_t i = 0; i < kBlock; ++i) {
        const auto matches = static_cast<std::int16_t>(-static_cast<std::int16_t>(differences[i] == mend.difference));
        steps[i] = static_cast<std::int16_t>(steps[i] + (matches & mend.correction));
      }
    }
    std::array<std::uint8_t, kBlock> blended;
    for (std::size_t i = 0; i < kBlock; ++i) blended[i] = static_cast<std::uint8_t>(b[i] + steps[i]);
    std::memcpy(out, blended.data(), kBlock);
  }

  std::array<std::uint8_t, 2 * kMaxDifference + 1> steps_;
  std::array<TMend, kMaxMends> mends_;
  std::size_t mend_count_ = 0;
  std::int16_t fixed_share_ = 0;
  bool has_fixed_point_ = false;
};

void Require24Bits(const TBitmap& bitmap, const char* name) {
  if (bitmap.PixelFormat() != TPixelFormat::pf24bit) {
    throw EVUXWrongPixelFormat(std::string("Wrong PixelFormat in ") + name + " bitmap!");
  }
}

}  // namespace

void VUXBMPGrayScale(const TBitmap& source, const TRect& rect, TBitmap& target, TPoint at) {
  static const std::array shares{GreyShares(30), GreyShares(59), GreyShares(11)};
  ForEachRow(source, rect, target, at, [](TSourceRow from, TTargetRow to) {
    std::ranges::transform(from, to.begin(), [](const TPixel24& pixel) {
      const auto grey =
          static_cast<std::uint8_t>(shares[0][pixel.red] + shares[1][pixel.green] + shares[2][pixel.blue]);
      return TPixel24{grey, grey, grey};
    });
  });
}

void VUXBMPFlipHorizonzal(const TBitmap& source, const TRect& rect, TBitmap& target, TPoint at) {
  Flip(source, rect, target, at, TAxis::kHorizontal);
}

void VUXBMPFlipVertical(const TBitmap& source, const TRect& rect, TBitmap& target, TPoint at) {
  Flip(source, rect, target, at, TAxis::kVertical);
}

void VUXBMPInvert(const TBitmap& source, const TRect& rect, TBitmap& target, TPoint at) {
  ForEachRow(source, rect, target, at, [](TSourceRow from, TTargetRow to) {
    MapChannels(from, to, [](std::uint8_t channel) { return static_cast<std::uint8_t>(~channel); });
  });
}

void VUXBMPBrightness(const TBitmap& source, const TRect& rect, TBitmap& target, TPoint at, int value) {
  const TBrighter brighter(value);
  ForEachRow(source, rect, target, at, [brighter](TSourceRow from, TTargetRow to) { MapChannels(from, to, brighter); });
}

void VUXBmpBrightnessEC(const TBitmap& source, const TRect& rect, TBitmap& target, TPoint at, int value,
                        TColor except_color) {
  const TBrighter brighter(value);
  const TPixel24 excepted = TPixel24::FromRGB(ColorToRGB(except_color));
  ForEachRow(source, rect, target, at, [&](TSourceRow from, TTargetRow to) {
    for (std::size_t x = 0; x < from.size(); ++x) {
      const TPixel24 pixel = from[x];
      if (pixel != excepted) to[x] = {brighter(pixel.blue), brighter(pixel.green), brighter(pixel.red)};
    }
  });
}

void VUXBMPAlphaBlend(const TBitmap& source1, const TBitmap& source2, const TRect& rect, TPoint at2, TBitmap& target,
                      float alpha, TPoint target_at) {
  Require24Bits(source1, "Source 1");
  Require24Bits(source2, "Source 2");
  Require24Bits(target, "Target");

  const TPoint shift1 = target_at - rect.TopLeft();
  const TPoint shift2 = target_at - at2;
  const TRect area = rect.Intersection(source1.Rect())
                         .Moved(shift1)
                         .Intersection(source2.Rect().Moved(shift2))
                         .Intersection(target.Rect());
  if (area.IsEmpty()) return;

  const TBlender blender(alpha);
  const TTargetArea to(target, area);
  const TSourceArea first(source1, area.Moved(-shift1), target, area);
  const TSourceArea second(source2, area.Moved(-shift2), target, area);
  for (int y = 0; y < area.Height(); ++y) blender.BlendRow(first[y], second[y], to[y]);
}

}  // namespace vux
