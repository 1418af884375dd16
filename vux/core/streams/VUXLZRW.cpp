#include <vux/core/streams/VUXLZRW.h>
#include <vux/platform/runtime/Exception.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace vux {
namespace {

using TBytesIn = std::span<const std::uint8_t>;
using TBytesOut = std::span<std::uint8_t>;

constexpr std::uint8_t kStoredBlock = 0x80;
constexpr std::uint8_t kCodedBlock = 0x40;

constexpr int kItemsPerGroup = 16;
constexpr unsigned kFirstItemBit = 0x8000;

constexpr int kLengthBits = 4;
constexpr unsigned kLengthMask = 0xF;
constexpr std::size_t kMinMatch = 3;
constexpr std::size_t kMaxMatch = 18;
constexpr std::size_t kMaxDistance = 4095;
constexpr std::size_t kMinRun = 16;
constexpr std::size_t kMaxRun = 4095;

/// Remembers where each sequence of three bytes was last seen.
class TMatchFinder {
 public:
  struct TMatch {
    std::size_t distance = 0;
    std::size_t length = 0;
  };

  explicit TMatchFinder(TBytesIn source) : source_(source) { last_seen_.fill(kNever); }

  /// The earlier bytes that those at `position` repeat; notes `position` for later calls.
  TMatch Find(std::size_t position) {
    const TBytesIn ahead = source_.subspan(position, std::min(kMaxMatch, source_.size() - position));
    if (ahead.size() < kMinMatch) return {};

    // The last few positions of a full block turn negative here, and so are never matched.
    std::int16_t& slot = last_seen_[Hash(ahead)];
    const int earlier = slot;
    slot = static_cast<std::int16_t>(position);
    if (earlier < 0 || position - earlier > kMaxDistance) return {};

    const auto end = std::mismatch(ahead.begin(), ahead.end(), source_.begin() + earlier).first;
    return {position - earlier, static_cast<std::size_t>(end - ahead.begin())};
  }

 private:
  static constexpr std::size_t kSlots = 4096;
  static constexpr std::int16_t kNever = -1;

  static std::size_t Hash(TBytesIn bytes) {
    constexpr std::uint32_t kSpread = 40'543;
    const std::uint32_t mixed = (((bytes[0] << 4) ^ bytes[1]) << 4) ^ bytes[2];
    return ((mixed * kSpread) >> 4) % kSlots;
  }

  TBytesIn source_;
  std::array<std::int16_t, kSlots> last_seen_;
};

/// Appends items to a coded block and keeps its control words up to date.
class TItemWriter {
 public:
  explicit TItemWriter(TBytesOut block) : block_(block) {
    PutByte(kCodedBlock);
    BeginGroup();
  }

  std::size_t Size() const { return size_; }

  void Literal(std::uint8_t byte) {
    BeginItem(/*is_copy=*/false);
    PutByte(byte);
  }

  void Match(std::size_t distance, std::size_t length) {
    BeginItem(/*is_copy=*/true);
    PutWord((distance << kLengthBits) + length - kMinMatch);
  }

  void Run(std::uint8_t byte, std::size_t count) {
    BeginItem(/*is_copy=*/true);
    PutByte(0);
    PutWord(count - kMinRun);
    PutByte(byte);
  }

 private:
  void BeginGroup() {
    control_offset_ = size_;
    items_in_group_ = 0;
    PutWord(0);
  }

  void BeginItem(bool is_copy) {
    if (items_in_group_ == kItemsPerGroup) BeginGroup();
    if (is_copy) block_[control_offset_ + items_in_group_ / 8] |= 0x80 >> (items_in_group_ % 8);
    ++items_in_group_;
  }

  void PutByte(std::size_t value) { block_[size_++] = static_cast<std::uint8_t>(value); }

  void PutWord(std::size_t value) {
    PutByte(value >> 8);
    PutByte(value);
  }

  TBytesOut block_;
  std::size_t size_ = 0;
  std::size_t control_offset_ = 0;
  int items_in_group_ = 0;
};

std::size_t RunLength(TBytesIn bytes) {
  const std::size_t limit = std::min(bytes.size(), kMaxRun);
  std::size_t length = 1;
  while (length < limit && bytes[length] == bytes[0]) ++length;
  return length;
}

/// Restores the items of a coded block, checking every access against both buffers.
///
/// A group whose largest possible input is there is decoded without checking the input item by item, and a match
/// copies whole words; past its end only where later items write over them, so that the target beyond what is
/// restored stays as it was.
class TDecoder {
 public:
  TDecoder(TBytesIn items, TBytesOut dest)
      : in_(items.data()),
        in_end_(in_ + items.size()),
        start_(dest.data()),
        out_(start_),
        out_end_(out_ + dest.size()) {}

  std::size_t Decode() {
    do {
      const unsigned control = TakeWord();
      if (in_end_ - in_ >= kLargestGroup) {
        DecodeWholeGroup(control);
      } else {
        DecodeGroup(control);
      }
    } while (in_ != in_end_);
    return out_ - start_;
  }

 private:
  using TWord = std::uint64_t;

  /// Sixteen runs, of four bytes each.
  static constexpr std::ptrdiff_t kLargestGroup = kItemsPerGroup * 4;
  static constexpr std::size_t kWordSize = sizeof(TWord);
  /// What a match of the longest length may write in whole words.
  static constexpr std::ptrdiff_t kMatchSlack = kMaxMatch + kWordSize;
  /// Input enough for items that restore at least a word's worth of output, or else for an error: a word that runs
  /// past a match is written over before the decoding ends. Each byte of an item restores one or more, and these
  /// bytes hold one control word at most.
  static constexpr std::ptrdiff_t kInputThatWritesOverAWord = kWordSize + 2;
  /// For each distance below a word, the bytes of whole patterns in a word.
  static constexpr auto kPatternsInWord = [] {
    std::array<std::uint8_t, kWordSize> steps{};
    for (std::size_t distance = 1; distance < kWordSize; ++distance) {
      steps[distance] = static_cast<std::uint8_t>(kWordSize - kWordSize % distance);
    }
    return steps;
  }();

  void DecodeGroup(unsigned control) {
    for (unsigned bit = kFirstItemBit; bit != 0 && in_ != in_end_; bit >>= 1) {
      if (control & bit) {
        DecodeCopy(TakeWord());
      } else {
        *Claim(1) = TakeByte();
      }
    }
  }

  /// The input holds all that the group can take.
  void DecodeWholeGroup(unsigned control) {
    for (unsigned bit = kFirstItemBit; bit != 0; bit >>= 1) {
      if ((control & bit) == 0) {
        *Claim(1) = *in_++;
        continue;
      }
      const unsigned word = (unsigned{in_[0]} << 8) | in_[1];
      in_ += 2;
      DecodeCopy(word);
    }
  }

  void DecodeCopy(unsigned word) {
    const std::size_t distance = word >> kLengthBits;
    if (distance == 0) {
      const std::size_t count = (word << 8) + TakeByte() + kMinRun;
      std::fill_n(Claim(count), count, TakeByte());
      return;
    }
    if (distance > static_cast<std::size_t>(out_ - start_)) RaiseReadError();
    const std::size_t length = (word & kLengthMask) + kMinMatch;
    std::uint8_t* const to = Claim(length);
    const bool may_overrun = out_end_ - to >= kMatchSlack && in_end_ - in_ >= kInputThatWritesOverAWord;
    CopyMatch(to, length, distance, may_overrun ? length : WholeWordsIn(length));
  }

  static std::size_t WholeWordsIn(std::size_t length) { return length >= kWordSize ? length - kWordSize + 1 : 0; }

  /// Writes words that begin before `words_until`, then the rest byte by byte. Each word is read before it is
  /// written, from output that is already final. A match that lies less than a word back overlaps its own output and
  /// repeats a pattern, which is built once and written a whole number of patterns apart.
  static void CopyMatch(std::uint8_t* to, std::size_t length, std::size_t distance, std::size_t words_until) {
    const std::uint8_t* from = to - distance;
    std::size_t done = 0;
    if (distance >= kWordSize) {
      for (; done < words_until; done += kWordSize) std::memcpy(to + done, from + done, kWordSize);
    } else {
      std::array<std::uint8_t, kWordSize> pattern;
      for (std::size_t i = 0; i < kWordSize; ++i) pattern[i] = i < distance ? from[i] : pattern[i - distance];
      const std::size_t step = kPatternsInWord[distance];
      for (; done < words_until; done += step) std::memcpy(to + done, pattern.data(), kWordSize);
    }
    for (; done < length; ++done) to[done] = from[done];
  }

  std::uint8_t TakeByte() {
    if (in_ == in_end_) RaiseReadError();
    return *in_++;
  }

  unsigned TakeWord() {
    const unsigned high = TakeByte();
    return (high << 8) | TakeByte();
  }

  /// The place for the next `count` bytes of output.
  std::uint8_t* Claim(std::size_t count) {
    if (count > static_cast<std::size_t>(out_end_ - out_)) RaiseReadError();
    out_ += count;
    return out_ - count;
  }

  const std::uint8_t* in_;
  const std::uint8_t* in_end_;
  std::uint8_t* start_;
  std::uint8_t* out_;
  std::uint8_t* out_end_;
};

}  // namespace

std::size_t VUXLZRWCompress(TBytesIn source, TBytesOut block) {
  if (source.size() > kLZRWMaxInput || block.size() < source.size() + kLZRWOvershoot) {
    throw EInvalidPointer("LZRW Error!");
  }

  TMatchFinder finder(source);
  TItemWriter writer(block);
  for (std::size_t position = 0; position < source.size() && writer.Size() <= source.size();) {
    if (const std::size_t count = RunLength(source.subspan(position)); count >= kMinRun) {
      writer.Run(source[position], count);
      position += count;
    } else if (const auto match = finder.Find(position); match.length >= kMinMatch) {
      writer.Match(match.distance, match.length);
      position += match.length;
    } else {
      writer.Literal(source[position++]);
    }
  }
  if (writer.Size() <= source.size()) return writer.Size();

  block[0] = kStoredBlock;
  std::ranges::copy(source, block.begin() + 1);
  return source.size() + 1;
}

std::size_t VUXLZRWDecompress(TBytesIn block, TBytesOut dest) {
  if (block.empty()) RaiseReadError();
  const TBytesIn content = block.subspan(1);
  if (block[0] != kStoredBlock) return TDecoder(content, dest).Decode();

  if (content.size() > dest.size()) RaiseReadError();
  std::ranges::copy(content, dest.begin());
  return content.size();
}

}  // namespace vux
