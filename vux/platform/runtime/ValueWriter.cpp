/*
 * Encodes values as a tag and its payload, in the layout that TValueReader takes back. Nothing is
 * buffered here: each call passes its bytes to the stream at once, so whatever went out before an
 * error has already been handed over. The caller pairs the beginning and end of lists and keeps
 * the order of names and values.
 */
#include <vux/platform/runtime/ValueWriter.h>

#include <vux/platform/runtime/Exception.h>
#include <vux/platform/runtime/Stream.h>
#include <vux/platform/runtime/Text.h>

#include <utility>

namespace vux {

using enum TValueType;

template <typename T>
void TValueWriter::WriteTagged(TValueType type, T value) {
  WriteValue(type);
  stream_.WriteValue<T>(value);
}

void TValueWriter::WriteCount(TValueType type, std::size_t count) {
  // Checked before the tag goes out, so a value that is refused writes nothing. The largest count
  // is 2147483647.
  if (!std::in_range<std::int32_t>(count)) throw EWriteError("The value is too large for a form");
  WriteTagged(type, static_cast<std::int32_t>(count));
}

void TValueWriter::Write(const void* buffer, std::size_t count) { stream_.WriteBuffer(buffer, count); }

void TValueWriter::WriteValue(TValueType type) { stream_.WriteValue<TValueType>(type); }

void TValueWriter::WriteName(std::string_view name) {
  if (name.size() > kMaxFormNameLength) throw EWriteError("The name is too long for a form: " + std::string(name));
  stream_.WriteValue<std::uint8_t>(static_cast<std::uint8_t>(name.size()));
  stream_.WriteString(name);
}

void TValueWriter::WriteListBegin() { WriteValue(vaList); }

void TValueWriter::WriteListEnd() { WriteValue(vaNull); }

void TValueWriter::WriteBoolean(bool value) { WriteValue(value ? vaTrue : vaFalse); }

void TValueWriter::WriteChar(char value) { WriteString({&value, 1}); }

// Picks the narrowest type that holds the value. With the tag, 127 takes two bytes, 128 three,
// 40000 five and 4294967295 nine.
void TValueWriter::WriteInteger(std::int64_t value) {
  if (std::in_range<std::int8_t>(value)) return WriteTagged(vaInt8, static_cast<std::int8_t>(value));
  if (std::in_range<std::int16_t>(value)) return WriteTagged(vaInt16, static_cast<std::int16_t>(value));
  if (std::in_range<std::int32_t>(value)) return WriteTagged(vaInt32, static_cast<std::int32_t>(value));
  WriteTagged(vaInt64, value);
}

void TValueWriter::WriteFloat(double value) {
  // Widening a double is exact, so ReadFloat gets the same number back.
  const long double extended = value;
  WriteValue(vaExtended);
  Write(&extended, kExtendedSize);
}

void TValueWriter::WriteSingle(float value) { WriteTagged(vaSingle, value); }

void TValueWriter::WriteDate(double value) { WriteTagged(vaDate, value); }

void TValueWriter::WriteCurrency(std::int64_t ten_thousandths) { WriteTagged(vaCurrency, ten_thousandths); }

void TValueWriter::WriteString(std::string_view value) {
  // Up to 255 characters fit the one-byte length; 256 need vaLString with its four-byte count.
  if (value.size() <= kMaxFormNameLength) {
    WriteValue(vaString);
    return WriteName(value);
  }
  WriteCount(vaLString, value.size());
  stream_.WriteString(value);
}

void TValueWriter::WriteWideString(std::wstring_view value) {
  // The count is in UTF-16 units, not bytes: three units give a count of 3 and six bytes of text.
  WriteCount(vaWString, value.size());
  Write(value.data(), value.size() * sizeof(wchar_t));
}

// "Null" gets no tag of its own, since vaNull would end an enclosing list. It goes out as a plain
// name, and ReadIdent returns the same text for both.
void TValueWriter::WriteIdent(std::string_view ident) {
  if (SameText(ident, "False")) return WriteValue(vaFalse);
  if (SameText(ident, "True")) return WriteValue(vaTrue);
  if (SameText(ident, "nil")) return WriteValue(vaNil);
  WriteValue(vaIdent);
  WriteName(ident);
}

void TValueWriter::WriteSet(std::span<const std::string> members) {
  WriteValue(vaSet);
  // Members must not be empty: a zero length byte is the end mark of the set.
  for (const std::string& member : members) WriteName(member);
  WriteListEnd();
}

void TValueWriter::WriteBinary(std::span<const std::uint8_t> bytes) {
  WriteCount(vaBinary, bytes.size());
  stream_.WriteBytes(bytes);
}

void TValueWriter::WriteSignature() { stream_.WriteString(kFormSignature); }

void TValueWriter::WriteComponentHeader(const TComponentHeader& header) {
  using namespace component_prefix;
  const unsigned flags = (header.inherited ? kInherited : 0) | (header.child_position ? kChildPosition : 0) |
                         (header.is_inline ? kInline : 0);
  // The length byte of a very long class name would pass for a prefix, unless there is one before it.
  if (flags != 0 || header.class_name.size() >= kMark) {
    stream_.WriteValue<std::uint8_t>(static_cast<std::uint8_t>(kMark | flags));
  }
  // The position stands between the prefix and the class name, where ReadComponentHeader looks for
  // it once the flag is set.
  if (header.child_position) WriteInteger(*header.child_position);
  WriteName(header.class_name);
  WriteName(header.name);
}

}  // namespace vux
