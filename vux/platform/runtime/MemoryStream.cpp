#include <vux/platform/runtime/Exception.h>
#include <vux/platform/runtime/FileStream.h>
#include <vux/platform/runtime/MemoryStream.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace vux {

std::size_t TCustomMemoryStream::Read(void* buffer, std::size_t count) {
  const auto bytes = Bytes();
  if (count == 0 || position_ >= std::ssize(bytes)) return 0;
  const auto rest = bytes.subspan(static_cast<std::size_t>(position_));
  count = std::min(count, rest.size());
  std::memcpy(buffer, rest.data(), count);
  position_ += count;
  return count;
}

void TCustomMemoryStream::SetPosition(std::int64_t position) {
  CheckPosition(position);
  position_ = position;
}

void TCustomMemoryStream::SaveToFile(std::string_view file_name) const {
  TFileStream file(file_name, TFileMode::fmCreate);
  SaveToStream(file);
}

std::size_t TMemoryStream::Write(const void* buffer, std::size_t count) {
  if (count == 0) return 0;
  const std::int64_t start = Position();
  const auto end = static_cast<std::int64_t>(static_cast<std::uint64_t>(start) + count);
  if (end < start || end > Size()) SetSize(end);
  std::memcpy(bytes_.data() + start, buffer, count);
  SetPosition(end);
  return count;
}

void TMemoryStream::SetSize(std::int64_t size) {
  if (size < 0 || std::cmp_greater(size, bytes_.max_size())) {
    throw EStreamError("Invalid stream size");
  }
  bytes_.resize(static_cast<std::size_t>(size));
  SetPosition(std::min(Position(), size));
}

void TMemoryStream::LoadFromStream(TStream& stream) {
  stream.SetPosition(0);
  bytes_ = stream.ReadBytes(stream.Size());
  SetPosition(0);
}

void TMemoryStream::LoadFromFile(std::string_view file_name) {
  TFileStream file(file_name, TFileMode::fmOpenRead);
  LoadFromStream(file);
}

std::string TStringStream::DataString() const {
  const auto bytes = Bytes();
  return {bytes.begin(), bytes.end()};
}

}  // namespace vux
