#include <vux/core/streams/VUXLZRW.h>
#include <vux/core/streams/VUXStreamUtils.h>
#include <vux/platform/runtime/Exception.h>
#include <vux/platform/runtime/MemoryStream.h>
#include <vux/platform/runtime/Strings.h>

#include <algorithm>

namespace vux {
namespace {

constexpr std::size_t kMaxStringLength = UINT8_MAX;
constexpr std::int32_t kCountSize = sizeof(std::int32_t);
constexpr std::int32_t kMaxBlockSize = kLZRWMaxInput + 1;

template <class T>
T ReadOrZero(TStream& stream) {
  T value = 0;
  stream.Read(&value, sizeof value);
  return value;
}

/// Lets `write` append to the stream, and puts the number of bytes that it wrote in front of them.
void WriteCounted(TStream& stream, TFunctionRef<void(TStream&)> write) {
  const std::int64_t start = stream.Position();
  stWriteInteger(stream, 0);
  write(stream);
  const std::int64_t end = stream.Position();
  stream.SetPosition(start);
  stWriteInteger(stream, static_cast<std::int32_t>(end - start - kCountSize));
  stream.SetPosition(end);
}

void WriteBlocks(TStream& source, TStream& dest, std::int64_t count) {
  TBytes input(kLZRWMaxInput);
  TBytes block(kLZRWMaxInput + kLZRWOvershoot);
  while (count > 0) {
    const std::size_t size = source.Read(input.data(), std::min<std::int64_t>(count, input.size()));
    if (size == 0) return;
    const std::size_t block_size = VUXLZRWCompress({input.data(), size}, block);
    stWriteInteger(dest, static_cast<std::int32_t>(block_size));
    dest.WriteBuffer(block.data(), block_size);
    count -= size;
  }
}

}  // namespace

void stWriteInteger(TStream& stream, std::int32_t value) { stream.WriteValue<std::int32_t>(value); }

void stWriteWord(TStream& stream, std::uint16_t value) { stream.WriteValue<std::uint16_t>(value); }

void stWriteByte(TStream& stream, std::uint8_t value) { stream.WriteValue<std::uint8_t>(value); }

std::int32_t stReadInteger(TStream& stream) { return ReadOrZero<std::int32_t>(stream); }

std::uint16_t stReadWord(TStream& stream) { return ReadOrZero<std::uint16_t>(stream); }

std::uint8_t stReadByte(TStream& stream) { return ReadOrZero<std::uint8_t>(stream); }

void stWriteString(TStream& stream, std::string_view text) {
  text = text.substr(0, kMaxStringLength);
  stWriteByte(stream, static_cast<std::uint8_t>(text.size()));
  stream.WriteString(text);
}

std::string stReadString(TStream& stream) { return stream.ReadString(stReadByte(stream)); }

void stWriteSection(TStream& stream, bool compressed, TFunctionRef<void(TStream&)> save) {
  if (!compressed) return WriteCounted(stream, save);
  TMemoryStream content;
  save(content);
  content.SetPosition(0);
  SaveCompressedStream(content, stream, content.Size());
}

TBytes stReadSection(TStream& stream, bool compressed) {
  if (!compressed) return stream.ReadBytes(stream.ReadValue<std::int32_t>());
  TMemoryStream content;
  LoadCompressedStream(stream, content);
  return TBytes(content.Bytes().begin(), content.Bytes().end());
}

void stWriteStringList(TStream& stream, const TStrings& strings, bool compressed) {
  stWriteSection(stream, compressed, [&](TStream& content) { strings.SaveToStream(content); });
}

void stReadStringList(TStream& stream, TStrings& strings, bool compressed) {
  TMemoryStream content(stReadSection(stream, compressed));
  strings.LoadFromStream(content);
}

void SaveCompressedStream(TStream& source, TStream& dest, std::int64_t count) {
  WriteCounted(dest, [&](TStream& blocks) { WriteBlocks(source, blocks, count); });
}

void LoadCompressedStream(TStream& source, TStream& dest) {
  std::int32_t rest = source.ReadValue<std::int32_t>();
  source.RequireRemaining(rest);

  TBytes block(kMaxBlockSize);
  TBytes output(kLZRWMaxInput);
  while (rest > 0) {
    const std::int32_t size = source.ReadValue<std::int32_t>();
    if (size < 1 || size > std::min(kMaxBlockSize, rest - kCountSize)) RaiseReadError();
    source.ReadBuffer(block.data(), size);
    dest.WriteBuffer(output.data(), VUXLZRWDecompress(std::span(block).first(size), output));
    rest -= kCountSize + size;
  }
}

}  // namespace vux
