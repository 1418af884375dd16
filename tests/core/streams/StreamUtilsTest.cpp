/*
 * Checks the byte layout of stream fields and of length-prefixed sections, and how readers treat
 * input that is cut short or inconsistent. Fields are written to a memory stream, compared byte by
 * byte and read back in the same order, since nothing in the stream names them. A compressed
 * section is a total length followed by blocks, each with its own length; these tests fix both.
 */
#include <gtest/gtest.h>
#include <vux/core/streams/VUXStreamUtils.h>
#include <vux/platform/runtime/Exception.h>
#include <vux/platform/runtime/MemoryStream.h>
#include <vux/platform/runtime/StringList.h>

#include <random>

namespace vux {
namespace {

TBytes Content(const TMemoryStream& stream) { return {stream.Bytes().begin(), stream.Bytes().end()}; }

TEST(StreamFields, AreLittleEndian) {
  TMemoryStream stream;
  TStringList list;
  list.Add("x");
  stWriteInteger(stream, -2);
  stWriteWord(stream, 0x1234);
  stWriteString(stream, "ab");
  stWriteStringList(stream, list, false);
  stWriteStringList(stream, list, true);
  // The plain list is a length of 3 and its text. The compressed one has a total of 8, made of a
  // 4-byte block length and a block of 4: the marker 0x80 and the same three bytes.
  EXPECT_EQ(Content(stream), (TBytes{0xFE, 0xFF, 0xFF, 0xFF, 0x34, 0x12, 2,    'a', 'b',  //
                                     3,    0,    0,    0,    'x',  '\r', '\n',            //
                                     8,    0,    0,    0,    4,    0,    0,    0,   0x80, 'x', '\r', '\n'}));

  stream.SetPosition(0);
  EXPECT_EQ(stReadInteger(stream), -2);
  EXPECT_EQ(stReadWord(stream), 0x1234);
  EXPECT_EQ(stReadString(stream), "ab");
  for (const bool compressed : {false, true}) {
    SCOPED_TRACE(compressed ? "compressed" : "plain");
    // Old content shows that reading replaces the list and does not add to it.
    list.SetText("other");
    stReadStringList(stream, list, compressed);
    EXPECT_EQ(list.CommaText(), "x");
  }
}

TEST(StreamFields, MissingBytesOfANumberAreZeroButAStringMustBeWhole) {
  TMemoryStream stream(TBytes{5, 1});
  // Two of the four bytes are there and the rest count as zero, which gives 0x0105. At the end of
  // the stream the length byte is zero too, hence the empty string below.
  EXPECT_EQ(stReadInteger(stream), 0x0105);
  EXPECT_EQ(stReadString(stream), "");
  stream.SetPosition(0);
  // From the start, the length says 5 but a single byte follows. A string is not padded.
  EXPECT_THROW(stReadString(stream), EReadError);
}

TEST(StreamFields, ALongStringKeepsItsFirst255Characters) {
  TMemoryStream stream;
  // The length is one byte, so 255 is the limit. The 256th character is not written either, or the
  // next field would start in the wrong place.
  stWriteString(stream, std::string(256, 'x'));
  stream.SetPosition(0);
  EXPECT_EQ(stReadString(stream), std::string(255, 'x'));
  EXPECT_EQ(stream.Remaining(), 0);
}

TEST(CompressedStream, StoresExactlyTheCountInFullBlocks) {
  std::mt19937 random(1);
  // Random bytes do not compress, so every block is stored and its size can be predicted. The
  // source is longer than the count to show that copying stops at 70,000.
  TBytes noise(80'000);
  for (std::uint8_t& byte : noise) byte = static_cast<std::uint8_t>(random());
  TMemoryStream source(noise);
  TMemoryStream packed;
  SaveCompressedStream(source, packed, 70'000);
  EXPECT_EQ(source.Position(), 70'000);

  packed.SetPosition(0);
  // The total does not include its own four bytes.
  EXPECT_EQ(stReadInteger(packed), packed.Size() - 4);
  std::vector<int> block_sizes;
  while (packed.Remaining() > 0) block_sizes.push_back(packed.ReadBytes(stReadInteger(packed)).size());
  // Each size includes the marker byte: 32,781 + 32,781 + 4,438 makes 70,000.
  EXPECT_EQ(block_sizes, (std::vector{32'782, 32'782, 4'439}));

  packed.SetPosition(0);
  noise.resize(70'000);
  EXPECT_TRUE(stReadSection(packed, true) == noise);
}

TEST(CompressedStream, EndsWithItsSource) {
  TMemoryStream source(TBytes{9});
  TMemoryStream packed;
  // More is asked for than the source holds. The total of 6 counts what was really written, a
  // block length and two bytes, so it can be known only after copying.
  SaveCompressedStream(source, packed, 1000);
  EXPECT_EQ(Content(packed), (TBytes{6, 0, 0, 0, 2, 0, 0, 0, 0x80, 9}));
}

TEST(Section, ImpossibleLengthsRaiseTheReadError) {
  const struct {
    const char* name;
    bool compressed;
    std::vector<int> lengths;
  } cases[] = {
      {"negative", false, {-1}},
      {"beyond the stream", false, {INT_MAX}},
      {"negative total", true, {-1}},
      {"total beyond the stream", true, {50'000, 10}},
      {"empty block", true, {4, 0}},
      {"negative block", true, {8, -4}},
      {"oversized block", true, {32'787, 32'783}},
      {"block beyond the total", true, {8, 5}},
  };
  for (const auto& [name, compressed, lengths] : cases) {
    TMemoryStream stream;
    for (const int length : lengths) stWriteInteger(stream, length);
    // Enough filler follows to satisfy the smaller lengths, and 0x80 is the marker of a stored
    // block. The cases therefore fail because of their lengths and not for lack of data.
    stream.WriteBytes(TBytes(40'000, 0x80));
    stream.SetPosition(0);
    EXPECT_THROW(stReadSection(stream, compressed), EReadError) << name;
  }
}

}  // namespace
}  // namespace vux
