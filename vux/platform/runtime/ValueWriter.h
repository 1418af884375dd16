#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include <vux/platform/runtime/ComponentHeader.h>
#include <vux/platform/runtime/ValueType.h>

namespace vux {

class TStream;

/// Writes the tagged values of a binary form straight to a stream, each in its shortest encoding.
class TValueWriter {
 public:
  explicit TValueWriter(TStream& stream) : stream_(stream) {}

  /// Writes a tag only.
  void WriteValue(TValueType type);

  void WriteBoolean(bool value);
  void WriteChar(char value);
  void WriteInteger(std::int64_t value);
  void WriteFloat(double value);
  void WriteSingle(float value);
  void WriteDate(double value);
  void WriteCurrency(std::int64_t ten_thousandths);
  void WriteString(std::string_view value);
  void WriteWideString(std::wstring_view value);
  /// False, True and nil become the tags of those names.
  void WriteIdent(std::string_view ident);
  void WriteSet(std::span<const std::string> members);
  void WriteBinary(std::span<const std::uint8_t> bytes);

  void WriteListBegin();
  void WriteListEnd();

  /// Bytes without a tag.
  void Write(const void* buffer, std::size_t count);
  /// A name without a tag. Raises EWriteError for one that is too long.
  void WriteName(std::string_view name);
  void WriteSignature();
  void WriteComponentHeader(const TComponentHeader& header);

 private:
  template <typename T>
  void WriteTagged(TValueType type, T value);
  void WriteCount(TValueType type, std::size_t count);

  TStream& stream_;
};

}  // namespace vux
