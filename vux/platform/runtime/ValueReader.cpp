/*
 * Decodes the values of a binary form from a stream. A typed reader consumes the tag byte, or
 * first peeks at it to choose a path, and then takes the payload that the tag calls for. The one
 * state is the stream's position, so calls must follow the order in which the data lies. For a
 * list, the caller opens it, loops until the end mark shows and then consumes that mark. Skipping
 * a value goes through the same readers and so applies the same checks.
 */
#include <vux/platform/runtime/ValueReader.h>

#include <vux/platform/runtime/CodePage.h>
#include <vux/platform/runtime/Exception.h>
#include <vux/platform/runtime/Stream.h>
#include <vux/platform/runtime/Text.h>

#include <cmath>
#include <cstring>
#include <utility>

namespace vux {

using enum TValueType;

namespace {

[[noreturn]] void RaiseInvalidValue() { throw EReadError("Invalid property value"); }

double FloatFromIdent(std::string_view ident) {
  using Limits = std::numeric_limits<double>;
  if (SameText(ident, kInfinityIdent)) return Limits::infinity();
  if (SameText(ident, kNegativeInfinityIdent)) return -Limits::infinity();
  if (SameText(ident, kNotANumberIdent)) return Limits::quiet_NaN();
  RaiseInvalidValue();
}

}  // namespace

void CheckFormNesting(int depth) {
  if (depth > kMaxFormNesting) throw EReadError("The form is nested too deeply");
}

void TValueReader::Read(void* buffer, std::size_t count) { stream_.ReadBuffer(buffer, count); }

std::int64_t TValueReader::Position() const { return stream_.Position(); }

// Reads the byte and moves back by one, so the stream has to support seeking.
std::uint8_t TValueReader::PeekByte() {
  const auto byte = stream_.ReadValue<std::uint8_t>();
  stream_.SetPosition(stream_.Position() - 1);
  return byte;
}

std::string TValueReader::ReadCounted(int unit_size) {
  // The count is widened to 64 bits before it is multiplied: 0x7FFFFFFF two-byte units make
  // 4,294,967,294 bytes, which an `int` could not hold.
  return stream_.ReadString(std::int64_t{stream_.ReadValue<std::int32_t>()} * unit_size);
}

std::string TValueReader::ReadName() {
  std::string name(stream_.ReadValue<std::uint8_t>(), '\0');
  Read(name.data(), name.size());
  return name;
}

TValueType TValueReader::NextValue() { return TValueType{PeekByte()}; }

TValueType TValueReader::ReadValue() { return stream_.ReadValue<TValueType>(); }

void TValueReader::CheckValue(TValueType expected) {
  if (ReadValue() != expected) RaiseInvalidValue();
}

void TValueReader::ReadListBegin() { CheckValue(vaList); }

// Only peeks, so ReadListEnd must still consume the mark. As vaNull is 0, it equals the length
// byte of an empty name; the same test therefore ends sets and property lists, whose entries begin
// with a name instead of a tag.
bool TValueReader::EndOfList() { return NextValue() == vaNull; }

void TValueReader::ReadListEnd() { CheckValue(vaNull); }

bool TValueReader::ReadBoolean() {
  const TValueType type = ReadValue();
  if (type != vaFalse && type != vaTrue) RaiseInvalidValue();
  return type == vaTrue;
}

char TValueReader::ReadChar() {
  const std::string text = ReadString();
  if (text.size() != 1) RaiseInvalidValue();
  return text.front();
}

std::int64_t TValueReader::ReadInt64() {
  switch (ReadValue()) {
    case vaInt8:
      return stream_.ReadValue<std::int8_t>();
    case vaInt16:
      return stream_.ReadValue<std::int16_t>();
    case vaInt32:
      return stream_.ReadValue<std::int32_t>();
    case vaInt64:
      return stream_.ReadValue<std::int64_t>();
    default:
      RaiseInvalidValue();
  }
}

int TValueReader::ReadInteger() {
  // A 32-bit pattern may be spelled without its sign, as the colour $8000000F is.
  const std::int64_t value = ReadInt64();
  // Accepts -2147483648 to 4294967295. The cast below then keeps the bit pattern: 0x8000000F, or
  // 2147483663, becomes -2147483633.
  if (!std::in_range<std::int32_t>(value) && !std::in_range<std::uint32_t>(value)) RaiseInvalidValue();
  return static_cast<int>(value);
}

double TValueReader::ReadFloat() {
  const TValueType type = NextValue();
  // The tag was only peeked at, because ReadInt64 consumes it itself.
  if (IsInteger(type)) return static_cast<double>(ReadInt64());
  switch (ReadValue()) {
    case vaExtended: {
      // Only the first ten bytes are filled from the stream; the initial zero covers the padding.
      long double value = 0;
      Read(&value, kExtendedSize);
      return static_cast<double>(value);
    }
    case vaSingle:
      return stream_.ReadValue<float>();
    case vaDate:
    case vaDouble:
      return stream_.ReadValue<double>();
    case vaCurrency:
      return static_cast<double>(stream_.ReadValue<std::int64_t>()) / kCurrencyValueScale;
    case vaIdent:
      return FloatFromIdent(ReadName());
    default:
      RaiseInvalidValue();
  }
}

std::int64_t TValueReader::ReadCurrency() {
  // A stored amount is returned as it is. Passing it through a double would lose digits beyond 53
  // bits.
  if (NextValue() == vaCurrency) {
    ReadValue();
    return stream_.ReadValue<std::int64_t>();
  }
  const double scaled = ReadFloat() * kCurrencyValueScale;
  // Written as a negation so that NaN, which fails every comparison, is refused along with
  // infinities and values too large for 64 bits.
  if (!(std::abs(scaled) < 0x1p63)) RaiseInvalidValue();
  return std::llrint(scaled);
}

// This and ReadWideString pass each other the tags they don't decode, with the tag still unread.
// The wide one keeps vaWString and vaUTF8String, so a value changes hands once at most, and a tag
// that is no string ends in the error here.
std::string TValueReader::ReadString() {
  const TValueType type = NextValue();
  if (type == vaWString || type == vaUTF8String) return WideToAnsi(ReadWideString());
  ReadValue();
  if (type == vaString) return ReadName();
  if (type == vaLString) return ReadCounted();
  RaiseInvalidValue();
}

std::wstring TValueReader::ReadWideString() {
  const TValueType type = NextValue();
  if (type != vaWString && type != vaUTF8String) return AnsiToWide(ReadString());
  ReadValue();
  if (type == vaUTF8String) return Utf8ToWide(ReadCounted());
  const std::string bytes = ReadCounted(sizeof(wchar_t));
  std::wstring text(bytes.size() / sizeof(wchar_t), L'\0');
  std::memcpy(text.data(), bytes.data(), bytes.size());
  return text;
}

std::string TValueReader::ReadIdent() {
  switch (ReadValue()) {
    case vaIdent:
      return ReadName();
    case vaFalse:
      return "False";
    case vaTrue:
      return "True";
    case vaNil:
      return "nil";
    case vaNull:
      return "Null";
    default:
      RaiseInvalidValue();
  }
}

std::vector<std::string> TValueReader::ReadSet() {
  CheckValue(vaSet);
  std::vector<std::string> members;
  while (!EndOfList()) members.push_back(ReadName());
  ReadListEnd();
  return members;
}

std::vector<std::uint8_t> TValueReader::ReadBinary() {
  CheckValue(vaBinary);
  return stream_.ReadBytes(stream_.ReadValue<std::int32_t>());
}

void TValueReader::ReadSignature() {
  std::string signature(kFormSignature.size(), '\0');
  // A stream shorter than the signature leaves a shorter text, which then fails the comparison.
  signature.resize(stream_.Read(signature.data(), signature.size()));
  if (signature != kFormSignature) throw EReadError("Invalid stream format");
}

TComponentHeader TValueReader::ReadComponentHeader() {
  TComponentHeader header;
  // Without the mark bits, the byte is the length of the class name and stays unread for ReadName.
  if ((PeekByte() & component_prefix::kMark) == component_prefix::kMark) {
    const unsigned flags = stream_.ReadValue<std::uint8_t>();
    header.inherited = (flags & component_prefix::kInherited) != 0;
    header.is_inline = (flags & component_prefix::kInline) != 0;
    if ((flags & component_prefix::kChildPosition) != 0) header.child_position = ReadInteger();
  }
  header.class_name = ReadName();
  header.name = ReadName();
  return header;
}

void TValueReader::SkipValue() { SkipValue(0); }

// Each list or collection adds one level for what it contains. The check comes before anything is
// read, so a damaged form cannot drive the recursion past the limit: depth 100 passes, 101 raises.
void TValueReader::SkipValue(int depth) {
  CheckFormNesting(depth);
  switch (NextValue()) {
    case vaList:
      ReadListBegin();
      while (!EndOfList()) SkipValue(depth + 1);
      return ReadListEnd();
    case vaCollection:
      return SkipCollection(depth);
    case vaNull:
    case vaIdent:
    case vaFalse:
    case vaTrue:
    case vaNil:
      ReadIdent();
      return;
    case vaString:
    case vaLString:
    case vaWString:
    case vaUTF8String:
      ReadString();
      return;
    case vaBinary:
      ReadBinary();
      return;
    case vaSet:
      ReadSet();
      return;
    default:
      ReadFloat();  // takes every number and refuses an unknown tag
  }
}

void TValueReader::SkipCollection(int depth) {
  CheckValue(vaCollection);
  while (!EndOfList()) {
    // The integer in front of an item is optional; the list tag that must follow tells the two
    // cases apart.
    if (IsInteger(NextValue())) ReadInteger();
    ReadListBegin();
    while (!EndOfList()) {
      ReadName();
      SkipValue(depth + 1);
    }
    ReadListEnd();
  }
  ReadListEnd();
}

}  // namespace vux
