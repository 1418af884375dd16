/*
 * Checks the block compressor against fixed byte sequences, random data and damaged blocks.
 * Compress and Decompress wrap the routines by providing a buffer and cutting it to the returned
 * size. A block starts with a marker, 0x80 for stored data or 0x40 for compressed; compressed data
 * follows as 16-bit control words, high byte first, whose bits tell copies and runs from literal
 * bytes.
 */
#include <gtest/gtest.h>
#include <vux/core/streams/VUXLZRW.h>
#include <vux/platform/runtime/Exception.h>
#include <vux/platform/runtime/Stream.h>

#include <algorithm>
#include <random>

namespace vux {
namespace {

TBytes Compress(const TBytes& input) {
  // The compressor may need more room than the finished block takes, so the buffer is larger than
  // the input by kLZRWOvershoot.
  TBytes block(input.size() + kLZRWOvershoot);
  block.resize(VUXLZRWCompress(input, block));
  return block;
}

// The room is the limit for the restored data. Tests pass a small one to provoke overruns or an
// exact one to show that no spare bytes are needed.
TBytes Decompress(const TBytes& block, std::size_t room = kLZRWMaxInput) {
  TBytes output(room);
  output.resize(VUXLZRWDecompress(block, output));
  return output;
}

TBytes BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

/// Runs of up to `longest_run` bytes from an alphabet of the given size.
TBytes RandomBytes(std::mt19937& random, std::size_t size, unsigned alphabet, unsigned longest_run) {
  TBytes bytes;
  while (bytes.size() < size) bytes.insert(bytes.end(), 1 + random() % longest_run, random() % alphabet);
  // The last run may go past the wanted size and is cut here.
  bytes.resize(size);
  return bytes;
}

// A run has offset zero, a length less 16 and its byte: 84 + 16 = 100. The longest is 0x0FEF + 16
// = 4095, so byte 4096 follows as a literal. Other matches hold a 12-bit offset and a length less
// 3: 0x0036 goes back 3 and copies 9. After 16 items a new control word begins, and 0x010F there
// goes back 16 and copies 18.
TEST(LZRW, BlocksHaveTheirFixedForm) {
  const struct {
    const char* name;
    TBytes input;
    TBytes block;
  } cases[] = {
      {"empty", {}, {0x80}},
      {"too short to gain", BytesOf("abc"), {0x80, 'a', 'b', 'c'}},
      {"run", TBytes(100, 7), {0x40, 0x80, 0, 0, 0, 84, 7}},
      {"longest run", TBytes(4096, 7), {0x40, 0x80, 0, 0, 0x0F, 0xEF, 7, 7}},
      {"overlapping match", BytesOf("abcabcabcabc"), {0x40, 0x10, 0, 'a', 'b', 'c', 0x00, 0x36}},
      {"second control word",
       BytesOf("abcdefghijklmnopabcdefghijklmnopabc"),
       {0x40, 0,   0,   'a', 'b', 'c', 'd', 'e',  'f', 'g',  'h',  'i',
        'j',  'k', 'l', 'm', 'n', 'o', 'p', 0x80, 0,   0x01, 0x0F, 'c'}},
  };
  for (const auto& [name, input, block] : cases) {
    EXPECT_EQ(Compress(input), block) << name;
    EXPECT_EQ(Decompress(block), input) << name;
  }
}

TEST(LZRW, EveryInputComesBackAndGrowsByOneByteAtMost) {
  std::mt19937 random(1);
  for (int round = 0; round < 600; ++round) {
    // One round in twenty uses the largest block allowed. The small alphabet and the long runs
    // yield matches, while single bytes from 256 values mostly fall back to stored form.
    const std::size_t size = round % 20 == 0 ? kLZRWMaxInput : random() % 200;
    const TBytes input = RandomBytes(random, size, round % 3 == 0 ? 3 : 256, round % 7 < 4 ? 1 : 40);
    const TBytes block = Compress(input);
    // The worst case is stored data, which costs just the marker byte.
    ASSERT_LE(block.size(), size + 1);
    ASSERT_EQ(Decompress(block, size), input);
  }
}

/// Matches near and far, the last item of their block, restored into a target with room to spare: the bytes beyond
/// what is restored stay as they were.
TEST(LZRW, WritesNothingBeyondWhatItRestores) {
  constexpr std::uint8_t kUntouched = 0xEE;
  std::mt19937 random(2);
  // The repeats here reach back 3, 10, 3 and 2 bytes. Where the distance is shorter than the copy,
  // the source overlaps what is being written.
  std::vector<TBytes> inputs = {BytesOf("abcabcabcabc"), BytesOf("abcdefghijabcdefghij"),
                                BytesOf("xyzxyzxyzxyzxyzxyzxyzxyzxyz"), BytesOf("abababababababababab")};
  for (int round = 0; round < 300; ++round) inputs.push_back(RandomBytes(random, 20 + random() % 300, 3, 6));
  for (const TBytes& input : inputs) {
    TBytes target(input.size() + 40, kUntouched);
    const std::size_t size = VUXLZRWDecompress(Compress(input), target);
    ASSERT_EQ(TBytes(target.begin(), target.begin() + size), input);
    // A copy loop working in larger steps could spill past the last match and would overwrite some
    // of these bytes.
    ASSERT_EQ(static_cast<std::size_t>(std::count(target.begin() + size, target.end(), kUntouched)),
              target.size() - size)
        << input.size();
  }
}

TEST(LZRW, DamagedBlocksRaiseTheReadError) {
  const std::pair<const char*, TBytes> cases[] = {
      {"empty", {}},
      {"half a control word", {0x40, 0}},
      {"half a match", {0x40, 0x40, 0, 'a', 0}},
      {"run without its byte", {0x40, 0x80, 0, 0, 0, 1}},
      {"match before the start", {0x40, 0x40, 0, 'a', 0x00, 0x20}},
      {"run past the end", {0x40, 0x80, 0, 0, 0, 5, 7}},
      {"match past the end", {0x40, 0xC0, 0, 0, 0, 0, 7, 0x00, 0x12}},
      {"stored past the end", TBytes(22, 0x80)},
  };
  // With room for 20 bytes, the three cases past the end miss by one. The last match, for example,
  // adds 5 bytes to a run of 16, and the stored block holds 21 bytes after its marker.
  for (const auto& [name, block] : cases) EXPECT_THROW(Decompress(block, 20), EReadError) << name;
}

TEST(LZRW, RefusesMoreThanABlockHolds) { EXPECT_THROW(Compress(TBytes(kLZRWMaxInput + 1)), EInvalidPointer); }

}  // namespace
}  // namespace vux
