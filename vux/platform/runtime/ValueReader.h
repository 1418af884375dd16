#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <vux/platform/runtime/ComponentHeader.h>
#include <vux/platform/runtime/ValueType.h>

namespace vux {

class TStream;

/// Raises EReadError for a depth above kMaxFormNesting.
void CheckFormNesting(int depth);

/// Reads the tagged values of a binary form, taking from the stream no more than it returns. A value of the wrong
/// type or one that the stream cuts short raises EReadError; no count is believed beyond the stream's end.
class TValueReader {
 public:
  explicit TValueReader(TStream& stream) : stream_(stream) {}

  /// The tag of the next value, which stays unread.
  TValueType NextValue();
  /// Consumes the next tag only.
  TValueType ReadValue();
  /// Consumes the next value, of whatever type.
  void SkipValue();

  bool ReadBoolean();
  char ReadChar();
  int ReadInteger();
  std::int64_t ReadInt64();
  /// Takes a number of any type, dates and amounts included.
  double ReadFloat();
  /// Takes a number of any type and returns it in ten-thousandths.
  std::int64_t ReadCurrency();
  /// Takes a string of any encoding and returns it in the ANSI code page.
  std::string ReadString();
  /// Takes a string of any encoding and returns it as UTF-16.
  std::wstring ReadWideString();
  /// The values False, True, nil and Null count as identifiers too.
  std::string ReadIdent();
  /// The names of a set's members.
  std::vector<std::string> ReadSet();
  /// The bytes of a binary value.
  std::vector<std::uint8_t> ReadBinary();

  void ReadListBegin();
  bool EndOfList();
  void ReadListEnd();

  /// Bytes without a tag.
  void Read(void* buffer, std::size_t count);
  /// A name without a tag.
  std::string ReadName();
  void ReadSignature();
  TComponentHeader ReadComponentHeader();
  /// Consumes the next tag, which must be `expected`.
  void CheckValue(TValueType expected);

  /// The stream's position: that of the next unread byte.
  std::int64_t Position() const;

 private:
  std::uint8_t PeekByte();
  std::string ReadCounted(int unit_size = 1);
  void SkipValue(int depth);
  void SkipCollection(int depth);

  TStream& stream_;
};

}  // namespace vux
