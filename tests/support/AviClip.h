/*
 * Builds a small AVI file in memory and writes it out in one go, as a clip with known colours for
 * tests. Chunks nest as in any RIFF file: `open` leaves room for a size, and `close` fills it in.
 * The headers come first, then the frames, whose offsets are noted on the way, and last the index
 * made from those offsets.
 */
#pragma once

#include <vux/platform/graphics/Color.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace vux::test {

/// Writes an uncompressed AVI clip of `frames` frames, 24 bits a pixel, in which frame i (from 0) is filled with
/// `color_of(i)`.
template <class ColorOf>
void WriteAviClip(const std::string& file_name, int width, int height, int frames, ColorOf color_of) {
  std::vector<std::uint8_t> bytes;
  const auto u32 = [&](std::uint32_t value) {
    // RIFF numbers are little-endian, so the lowest byte goes first.
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
  };
  const auto u16 = [&](std::uint16_t value) {
    bytes.push_back(static_cast<std::uint8_t>(value));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
  };
  const auto tag = [&](const char* text) { bytes.insert(bytes.end(), text, text + 4); };
  // A size that is filled in once its chunk is complete.
  const auto open = [&](const char* text) {
    tag(text);
    u32(0);
    return bytes.size();
  };
  // `start` is the first byte after the size field, so the size goes into the four bytes before
  // it. Call this before appending anything that follows the chunk, because the size runs to the
  // present end of `bytes`.
  const auto close = [&](std::size_t start) {
    const auto size = static_cast<std::uint32_t>(bytes.size() - start);
    for (int shift = 0; shift < 32; shift += 8) bytes[start - 4 + shift / 8] = static_cast<std::uint8_t>(size >> shift);
  };
  // Bitmap rows are padded to a multiple of four bytes: a width of 5 gives 15 bytes, rounded up to
  // 16.
  const int row = (width * 3 + 3) / 4 * 4;
  const auto frame_size = static_cast<std::uint32_t>(row * height);

  const std::size_t riff = open("RIFF");
  tag("AVI ");
  const std::size_t header_list = open("LIST");
  tag("hdrl");
  const std::size_t main = open("avih");
  // 100000 microseconds a frame is ten frames a second, which must agree with the 1 and 10 in the
  // stream header below.
  for (const std::uint32_t field :
       {100000u, frame_size * 10, 0u, 0x10u, static_cast<std::uint32_t>(frames), 0u, 1u, frame_size,
        static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height), 0u, 0u, 0u, 0u}) {
    u32(field);
  }
  close(main);
  const std::size_t stream_list = open("LIST");
  tag("strl");
  const std::size_t stream_header = open("strh");
  tag("vids");
  tag("DIB ");
  for (const std::uint32_t field :
       {0u, 0u, 0u, 1u, 10u, 0u, static_cast<std::uint32_t>(frames), frame_size, 0xFFFFFFFFu, 0u}) {
    u32(field);
  }
  u16(0);
  u16(0);
  u16(static_cast<std::uint16_t>(width));
  u16(static_cast<std::uint16_t>(height));
  close(stream_header);
  const std::size_t format = open("strf");
  u32(40);
  u32(static_cast<std::uint32_t>(width));
  u32(static_cast<std::uint32_t>(height));
  u16(1);
  u16(24);
  for (const std::uint32_t field : {0u, frame_size, 0u, 0u, 0u, 0u}) u32(field);
  close(format);
  close(stream_list);
  close(header_list);

  const std::size_t movie = open("LIST");
  tag("movi");
  std::vector<std::uint32_t> offsets;
  for (int index = 0; index < frames; ++index) {
    // Offsets count from the "movi" tag, so the first is 4. Each later one adds an 8-byte chunk
    // header and the frame: for 4 x 2 pixels, 4 + 8 + 24 = 36.
    offsets.push_back(static_cast<std::uint32_t>(bytes.size() - (movie + 4) + 4));
    const std::size_t frame = open("00db");
    const TColor color = color_of(index);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // Pixels of a 24-bit bitmap are stored blue, green, red.
        bytes.push_back(GetBValue(color));
        bytes.push_back(GetGValue(color));
        bytes.push_back(GetRValue(color));
      }
      bytes.resize(bytes.size() + (row - width * 3));
    }
    close(frame);
  }
  close(movie);
  const std::size_t index_chunk = open("idx1");
  for (const std::uint32_t offset : offsets) {
    tag("00db");
    u32(0x10);
    u32(offset);
    u32(frame_size);
  }
  close(index_chunk);
  close(riff);

  // Without binary mode, Windows would write each byte 0x0A as two and shift every offset after
  // it.
  std::ofstream(file_name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace vux::test
