#include <vux/platform/runtime/Exception.h>
#include <vux/platform/runtime/Stream.h>

#include <algorithm>
#include <utility>

namespace vux {
namespace {

constexpr std::int64_t kCopyBlockSize = 64 * 1024;

[[noreturn]] void ThrowReadError() { throw EReadError("Stream read error"); }

template <class Container>
Container ReadContainer(TStream& stream, std::int64_t count) {
  stream.RequireRemaining(count);
  Container content;
  if (std::cmp_greater(count, content.max_size())) ThrowReadError();
  content.resize(static_cast<std::size_t>(count));
  stream.ReadBuffer(content.data(), content.size());
  return content;
}

}  // namespace

std::int64_t TStream::Seek(std::int64_t offset, TSeekOrigin origin) {
  if (origin == TSeekOrigin::soFromCurrent) offset += Position();
  if (origin == TSeekOrigin::soFromEnd) offset += Size();
  SetPosition(offset);
  return offset;
}

std::int64_t TStream::Remaining() const { return std::max<std::int64_t>(Size() - Position(), 0); }

void TStream::RequireRemaining(std::int64_t count) const {
  if (count < 0 || count > Remaining()) ThrowReadError();
}

void TStream::ReadBuffer(void* buffer, std::size_t count) {
  if (count != 0 && Read(buffer, count) != count) ThrowReadError();
}

void TStream::WriteBuffer(const void* buffer, std::size_t count) {
  if (count != 0 && Write(buffer, count) != count) throw EWriteError("Stream write error");
}

TBytes TStream::ReadBytes(std::int64_t count) { return ReadContainer<TBytes>(*this, count); }

std::string TStream::ReadString(std::int64_t count) { return ReadContainer<std::string>(*this, count); }

void TStream::CopyFrom(TStream& source, std::int64_t count) {
  source.RequireRemaining(count);
  TBytes block;
  for (; count > 0; count -= std::ssize(block)) {
    block.resize(static_cast<std::size_t>(std::min(count, kCopyBlockSize)));
    source.ReadBuffer(block.data(), block.size());
    WriteBytes(block);
  }
}

void TStream::CopyAllFrom(TStream& source) {
  source.SetPosition(0);
  CopyFrom(source, source.Size());
}

void TStream::CheckPosition(std::int64_t position) {
  if (position < 0) throw EStreamError("Invalid stream position");
}

}  // namespace vux
