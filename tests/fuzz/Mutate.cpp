/*
 * Turns a valid sample into damaged input, with every choice drawn from one generator started from
 * the seed. Mutate works on bytes: it notes once where the sample seems to hold lengths, applies a
 * few small damages one after another, and sometimes cuts off the tail. MutateValues works on the
 * lines of a text form and replaces only what follows an equals sign. The helpers share the
 * generator by reference, so adding, dropping or reordering a draw changes what existing seeds
 * produce.
 */
#include <tests/fuzz/Fuzz.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

namespace vux::fuzz {
namespace {

/// A generator whose sequence is fixed by the seed alone, on every compiler.
class TSplitMix {
 public:
  explicit TSplitMix(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next() {
    std::uint64_t z = state_ += 0x9e37'79b9'7f4a'7c15;
    z = (z ^ (z >> 30)) * 0xbf58'476d'1ce4'e5b9;
    z = (z ^ (z >> 27)) * 0x94d0'49bb'1331'11eb;
    return z ^ (z >> 31);
  }

  /// In 0..count-1; 0 for a count of 0.
  std::size_t Below(std::size_t count) { return count == 0 ? 0 : Next() % count; }
  // True once in `count` draws on average. It uses up a draw, so its place in a condition matters
  // to the sequence.
  bool OneIn(std::size_t count) { return Below(count) == 0; }

  template <class T, std::size_t N>
  const T& Pick(const std::array<T, N>& values) {
    return values[Below(N)];
  }

 private:
  std::uint64_t state_;
};

constexpr std::array<std::uint8_t, 4> kSpecialBytes = {0x00, 0x7F, 0x80, 0xFF};
constexpr std::size_t kLongestRun = 64;

/// Where the sample holds a number that may be a length, a count or an offset: one of 1 to the sample's size.
struct TField {
  std::size_t position;
  int width;
};

// Tries every byte position, aligned or not, so fields may overlap. The loop needs four bytes from
// each position, and a sample shorter than that yields no fields.
std::vector<TField> FieldsOf(TInput sample) {
  std::vector<TField> fields;
  const std::uint64_t size = sample.size();
  for (std::size_t position = 0; position + 4 <= sample.size(); ++position) {
    std::uint32_t value32 = 0;
    std::memcpy(&value32, &sample[position], 4);
    if (value32 >= 1 && value32 <= size) fields.push_back({position, 4});
    const std::uint16_t value16 = sample[position] | sample[position + 1] << 8;
    // The test on value32 keeps a small 32-bit number from being listed twice. In a sample of 100
    // bytes, 10 00 00 00 is one field of width 4, while 10 00 05 00 reads as 0x50010, too large
    // for a length, and gives a field of width 2 holding 16.
    if (value16 >= 2 && value16 <= size && value32 > 0xFFFF) fields.push_back({position, 2});
  }
  return fields;
}

// Writes the least significant byte first and stops at the end of the bytes. Field positions come
// from the undamaged sample, so after a removal they may lie partly or wholly past the end: width
// 4 at position 10 of 12 bytes writes two bytes.
void WriteNumber(TBytes& bytes, std::size_t position, int width, std::int64_t value) {
  for (int index = 0; index < width && position + index < bytes.size(); ++index) {
    bytes[position + index] = static_cast<std::uint8_t>(value >> (8 * index));
  }
}

// The size is that of the bytes as they are now, so the values around it test limits off by one. A
// narrower field keeps just the low bytes: 0x10000 written in two bytes becomes 0.
std::int64_t ExtremeValue(TSplitMix& random, std::size_t size) {
  const std::array<std::int64_t, 14> values = {0,
                                               1,
                                               -1,
                                               std::numeric_limits<std::int32_t>::min(),
                                               std::numeric_limits<std::int32_t>::max(),
                                               0x7FFF,
                                               0x8000,
                                               0xFFFF,
                                               0x10000,
                                               1 << 28,
                                               static_cast<std::int64_t>(size),
                                               static_cast<std::int64_t>(size) + 1,
                                               static_cast<std::int64_t>(size) - 1,
                                               -static_cast<std::int64_t>(size)};
  return random.Pick(values);
}

void SetExtreme(TBytes& bytes, TSplitMix& random, const std::vector<TField>& fields) {
  // Three times in four a likely length is hit, if there are any; otherwise any position and width
  // will do.
  if (!fields.empty() && !random.OneIn(4)) {
    const TField& field = fields[random.Below(fields.size())];
    WriteNumber(bytes, field.position, field.width, ExtremeValue(random, bytes.size()));
    return;
  }
  constexpr std::array<int, 3> kWidths = {1, 2, 4};
  WriteNumber(bytes, random.Below(bytes.size()), random.Pick(kWidths), ExtremeValue(random, bytes.size()));
}

// Needs at least one byte. The run is capped by what remains after its start, so it never reaches
// past the end.
void DuplicateRun(TBytes& bytes, TSplitMix& random) {
  const std::size_t start = random.Below(bytes.size());
  const std::size_t length = 1 + random.Below(std::min(kLongestRun, bytes.size() - start));
  const TBytes run(bytes.begin() + start, bytes.begin() + start + length);
  // Usually one copy, but one time in eight up to 64, which with the longest run adds 4096 bytes.
  const std::size_t count = random.OneIn(8) ? 1 + random.Below(64) : 1;
  const auto place = bytes.begin() + random.Below(bytes.size() + 1);
  // The copies are gathered first, because each insertion into the bytes could invalidate `place`.
  TBytes copies;
  for (std::size_t copy = 0; copy < count; ++copy) copies.insert(copies.end(), run.begin(), run.end());
  bytes.insert(place, copies.begin(), copies.end());
}

void RemoveRun(TBytes& bytes, TSplitMix& random) {
  const std::size_t start = random.Below(bytes.size());
  const std::size_t length = 1 + random.Below(std::min(kLongestRun, bytes.size() - start));
  bytes.erase(bytes.begin() + start, bytes.begin() + start + length);
}

void InsertToken(TBytes& bytes, TSplitMix& random, std::span<const std::string_view> tokens) {
  const std::string_view token = tokens[random.Below(tokens.size())];
  const std::size_t place = random.Below(bytes.size() + 1);
  if (random.OneIn(2) && place < bytes.size()) {
    // In place of a run, so that a text keeps its length roughly.
    bytes.erase(bytes.begin() + place, bytes.begin() + place + std::min(token.size(), bytes.size() - place));
  }
  bytes.insert(bytes.begin() + place, token.begin(), token.end());
}

void MutateOnce(TBytes& bytes, TSplitMix& random, const std::vector<TField>& fields,
                std::span<const std::string_view> tokens) {
  // An earlier step may have removed the last byte, and the damages below need one to work on.
  if (bytes.empty()) {
    if (!tokens.empty()) return InsertToken(bytes, random, tokens);
    bytes.push_back(static_cast<std::uint8_t>(random.Next()));
    return;
  }
  const std::size_t position = random.Below(bytes.size());
  // Cases 7 and 8 both reach the default branch, so tokens are inserted in two of nine draws, and
  // never when there are none.
  switch (random.Below(tokens.empty() ? 7 : 9)) {
    case 0:
      bytes[position] ^= static_cast<std::uint8_t>(1 << random.Below(8));
      break;
    case 1:
      bytes[position] = random.Pick(kSpecialBytes);
      break;
    case 2:
      bytes[position] = static_cast<std::uint8_t>(random.Next());
      break;
    case 3:
    case 4:
      SetExtreme(bytes, random, fields);
      break;
    case 5:
      DuplicateRun(bytes, random);
      break;
    case 6:
      RemoveRun(bytes, random);
      break;
    default:
      InsertToken(bytes, random, tokens);
      break;
  }
}

/// Any height or size is a valid font, but the rasterizer's time grows with the area of a letter: at 30,000 pixels
/// one letter takes a second. A font's values are therefore varied within what a form shows, either sign and 0.
constexpr int kLargestFontSize = 512;

bool IsFontSize(std::string_view line) {
  return line.find("Font.Height = ") != std::string_view::npos || line.find("Font.Size = ") != std::string_view::npos;
}

}  // namespace

TBytes Mutate(TInput sample, std::uint64_t seed, std::span<const std::string_view> tokens) {
  TSplitMix random(seed);
  TBytes bytes(sample.begin(), sample.end());
  // Taken before any damage; later steps reuse these positions even when bytes have moved.
  const std::vector<TField> fields = FieldsOf(sample);
  const std::size_t count = 1 + random.Below(4);
  for (std::size_t step = 0; step < count; ++step) MutateOnce(bytes, random, fields, tokens);
  // The new length is 0 to the current one, so this only shortens and may leave nothing.
  if (random.OneIn(8)) bytes.resize(random.Below(bytes.size() + 1));
  return bytes;
}

TBytes MutateValues(TInput text_form, std::uint64_t seed) {
  static constexpr std::array<std::string_view, 22> kValues = {
      "0",     "-1",     "1",   "2147483647", "-2147483648", "$7FFFFFFF", "$80000000", "65535",
      "65536", "-32768", "255", "256",        "1.7e308",     "-1e-300",   "''",        "'\x7f\x80\xff'",
      "True",  "False",  "[]",  "clNone",     "()",          "<>"};
  TSplitMix random(seed);
  std::vector<std::string> lines = LinesOf(text_form);
  std::vector<std::size_t> properties;
  for (std::size_t index = 0; index < lines.size(); ++index) {
    // Indexes stay valid throughout, since lines are changed in place but never added or removed.
    if (lines[index].find(" = ") != std::string::npos) properties.push_back(index);
  }
  const std::size_t count = 1 + random.Below(3);
  for (std::size_t step = 0; step < count && !properties.empty(); ++step) {
    std::string& line = lines[properties[random.Below(properties.size())]];
    std::string value;
    if (IsFontSize(line)) {
      // Below(1025) gives 0 to 1024, so the result runs from -512 to 512.
      value = std::to_string(static_cast<int>(random.Below(2 * kLargestFontSize + 1)) - kLargestFontSize);
    } else if (random.OneIn(8)) {
      value = '\'' + std::string(1 + random.Below(5000), 'W') + '\'';
    } else {
      value = random.Pick(kValues);
    }
    // Keeps the name and the separator: "Left = 12" becomes "Left = " and the new value. The
    // separator survives, so the same line can be drawn again.
    line = line.substr(0, line.find(" = ") + 3) + value;
  }
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  return TBytes(text.begin(), text.end());
}

// Never returns an empty list: empty input gives one empty line, and "a\n" gives "a" and an empty
// line. A carriage return stays at the end of its line.
std::vector<std::string> LinesOf(TInput input) {
  std::vector<std::string> lines(1);
  for (const std::uint8_t byte : input) {
    if (byte == '\n') {
      lines.emplace_back();
    } else {
      lines.back() += static_cast<char>(byte);
    }
  }
  return lines;
}

}  // namespace vux::fuzz
