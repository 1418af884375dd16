#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vux {

using TBytes = std::vector<std::uint8_t>;

enum class TSeekOrigin { soFromBeginning, soFromCurrent, soFromEnd };

/// A value that is stored as its bytes, little-endian. Use types of a fixed width.
template <class T>
concept StreamValue = std::is_trivially_copyable_v<T> && !std::is_pointer_v<T> && !std::is_same_v<T, bool> &&
                      !std::is_same_v<T, long double>;

/// A sequence of bytes with a position.
///
/// `Read` and `Write` transfer what they can; every other operation transfers all that it was
/// asked for or throws `EReadError` or `EWriteError`.
class TStream {
 public:
  TStream() = default;
  TStream(const TStream&) = delete;
  TStream& operator=(const TStream&) = delete;
  virtual ~TStream() = default;

  /// Returns the number of bytes read, which is less than `count` at the end of the stream.
  virtual std::size_t Read(void* buffer, std::size_t count) = 0;
  /// Returns the number of bytes written.
  virtual std::size_t Write(const void* buffer, std::size_t count) = 0;

  virtual std::int64_t Position() const = 0;
  /// The position may lie beyond the end. Throws `EStreamError` for a negative one.
  virtual void SetPosition(std::int64_t position) = 0;
  virtual std::int64_t Size() const = 0;

  /// Returns the new position.
  std::int64_t Seek(std::int64_t offset, TSeekOrigin origin);

  /// The number of bytes between the position and the end; never negative.
  std::int64_t Remaining() const;
  /// Throws `EReadError` unless `count` is in 0..`Remaining()`. Call it on every length that
  /// comes from the stream itself, before allocating.
  void RequireRemaining(std::int64_t count) const;

  void ReadBuffer(void* buffer, std::size_t count);
  void WriteBuffer(const void* buffer, std::size_t count);

  /// `ReadValue<std::int32_t>()`
  template <StreamValue T>
  T ReadValue() {
    T value;
    ReadBuffer(&value, sizeof value);
    return value;
  }

  /// `WriteValue<std::int32_t>(count)`: the type is never deduced, so the width is in plain sight.
  template <StreamValue T>
  void WriteValue(const std::type_identity_t<T>& value) {
    WriteBuffer(&value, sizeof value);
  }

  /// These two check `count` before they allocate, so it may be untrusted.
  TBytes ReadBytes(std::int64_t count);
  std::string ReadString(std::int64_t count);

  /// These two write the bare content, without a length or a terminator.
  void WriteBytes(std::span<const std::uint8_t> bytes) { WriteBuffer(bytes.data(), bytes.size()); }
  void WriteString(std::string_view text) { WriteBuffer(text.data(), text.size()); }

  /// Copies exactly `count` bytes from the position of `source`; a count of 0 copies nothing.
  void CopyFrom(TStream& source, std::int64_t count);
  /// Rewinds `source` and copies all of it.
  void CopyAllFrom(TStream& source);

 protected:
  /// Throws `EStreamError` for a negative position.
  static void CheckPosition(std::int64_t position);
};

}  // namespace vux
