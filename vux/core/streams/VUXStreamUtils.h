#pragma once

// The fields from which the library's stream formats are made. All numbers are little-endian.
//
//   string              a length byte and the characters
//   section             an Int32 count and that many bytes; or, compressed, a compressed stream
//   compressed stream   an Int32 count and that many bytes of blocks, each an Int32 size and an LZRW block
//
// A length that the stream cannot honour raises EReadError before anything is allocated for it.

#include <vux/platform/runtime/FunctionRef.h>
#include <vux/platform/runtime/Stream.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace vux {

class TStrings;

void stWriteInteger(TStream& stream, std::int32_t value);
void stWriteWord(TStream& stream, std::uint16_t value);
void stWriteByte(TStream& stream, std::uint8_t value);

// Bytes beyond the end of the stream count as 0. Where that would hide damage, use TStream::ReadValue.
std::int32_t stReadInteger(TStream& stream);
std::uint16_t stReadWord(TStream& stream);
std::uint8_t stReadByte(TStream& stream);

/// Writes no more than the first 255 characters.
void stWriteString(TStream& stream, std::string_view text);
std::string stReadString(TStream& stream);

/// Writes a section that holds whatever `save` writes to the stream that it is given.
void stWriteSection(TStream& stream, bool compressed, TFunctionRef<void(TStream& content)> save);

/// Reads a section and returns its content.
TBytes stReadSection(TStream& stream, bool compressed);

/// A section that holds the text form of the list.
void stWriteStringList(TStream& stream, const TStrings& strings, bool compressed);
void stReadStringList(TStream& stream, TStrings& strings, bool compressed);

/// Writes the next `count` bytes of `source`, or as many as it has, as a compressed stream.
void SaveCompressedStream(TStream& source, TStream& dest, std::int64_t count);

/// Reads a compressed stream and writes its content to `dest`.
void LoadCompressedStream(TStream& source, TStream& dest);

/// A sound that streams itself, plain or compressed, as TVUXWave does.
template <class T>
concept StreamableWave = requires(T& wave, TStream& stream) {
  wave.SaveToStreamEx(stream);
  wave.SaveCompressedToStream(stream);
};

void stWriteWave(TStream& stream, const StreamableWave auto& wave, bool compressed) {
  if (compressed) {
    wave.SaveCompressedToStream(stream);
  } else {
    wave.SaveToStreamEx(stream);
  }
}

void stReadWave(TStream& stream, StreamableWave auto& wave, bool compressed) {
  if (compressed) {
    wave.LoadCompressedFromStream(stream);
  } else {
    wave.LoadFromStreamEx(stream);
  }
}

}  // namespace vux
