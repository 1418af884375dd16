#pragma once

#include <vux/platform/runtime/Stream.h>

namespace vux {

/// A stream over one block of memory.
class TCustomMemoryStream : public TStream {
 public:
  /// The whole content, wherever the position is. Valid until the stream is next written to.
  virtual std::span<const std::uint8_t> Bytes() const = 0;

  std::size_t Read(void* buffer, std::size_t count) override;
  std::int64_t Position() const final { return position_; }
  void SetPosition(std::int64_t position) final;
  std::int64_t Size() const final { return std::ssize(Bytes()); }

  /// These two write the whole content and leave the position alone.
  void SaveToStream(TStream& stream) const { stream.WriteBytes(Bytes()); }
  void SaveToFile(std::string_view file_name) const;

 private:
  std::int64_t position_ = 0;
};

/// A read-only stream over bytes that belong to someone else and outlive it.
class TSpanStream : public TCustomMemoryStream {
 public:
  explicit TSpanStream(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::span<const std::uint8_t> Bytes() const override { return bytes_; }
  std::size_t Write(const void*, std::size_t) override { return 0; }

 private:
  std::span<const std::uint8_t> bytes_;
};

/// A stream that owns its bytes and grows as it is written to.
class TMemoryStream : public TCustomMemoryStream {
 public:
  TMemoryStream() = default;
  /// Starts at position 0.
  explicit TMemoryStream(TBytes bytes) : bytes_(std::move(bytes)) {}

  std::span<const std::uint8_t> Bytes() const override { return bytes_; }
  std::size_t Write(const void* buffer, std::size_t count) override;

  /// Cuts the content or extends it with zeros; a position beyond the new end moves to the end.
  void SetSize(std::int64_t size);
  void Clear() { SetSize(0); }

  /// These two replace the content by all of the source and rewind.
  void LoadFromStream(TStream& stream);
  void LoadFromFile(std::string_view file_name);

 private:
  TBytes bytes_;
};

/// A memory stream whose content is given and taken as text.
class TStringStream : public TMemoryStream {
 public:
  /// Starts at position 0.
  explicit TStringStream(std::string_view text = {}) : TMemoryStream(TBytes(text.begin(), text.end())) {}

  std::string DataString() const;
};

}  // namespace vux
