#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

namespace vux {

/// The tag in front of each value of a binary form. The numbers are part of the file format; all fields are
/// little-endian, and a "name" is a length byte and that many characters.
enum class TValueType : std::uint8_t {
  vaNull,  ///< Ends a list.
  vaList,  ///< Values up to vaNull.
  vaInt8,
  vaInt16,
  vaInt32,
  vaExtended,  ///< A 10-byte float.
  vaString,    ///< A name.
  vaIdent,     ///< A name.
  vaFalse,
  vaTrue,
  vaBinary,   ///< A 32-bit count and the bytes.
  vaSet,      ///< Names up to an empty one.
  vaLString,  ///< A 32-bit count and the characters.
  vaNil,
  vaCollection,  ///< Items up to vaNull, each an optional integer and a list of properties.
  vaSingle,      ///< A 4-byte float.
  vaCurrency,    ///< A 64-bit count of ten-thousandths.
  vaDate,        ///< An 8-byte float.
  vaWString,     ///< A 32-bit count and that many UTF-16 units.
  vaInt64,
  vaUTF8String,  ///< A 32-bit count and that many bytes of UTF-8.
  vaDouble,      ///< An 8-byte float.
};

constexpr bool IsInteger(TValueType type) {
  using enum TValueType;
  return type == vaInt8 || type == vaInt16 || type == vaInt32 || type == vaInt64;
}

/// The size of a vaExtended. It is the processor's own long format, less the padding that the compiler adds.
inline constexpr std::size_t kExtendedSize = 10;
static_assert(std::numeric_limits<long double>::digits == 64);

/// What a vaCurrency counts in: so many to the unit.
inline constexpr int kCurrencyValueScale = 10'000;

/// The identifiers that stand in the text form for floats that have no digits.
inline constexpr std::string_view kInfinityIdent = "INF";
inline constexpr std::string_view kNegativeInfinityIdent = "NEGINF";
inline constexpr std::string_view kNotANumberIdent = "NAN";

/// The first bytes of a binary form.
inline constexpr std::string_view kFormSignature = "TPF0";

/// How deep components, lists and collections may lie in each other before a form counts as damaged.
inline constexpr int kMaxFormNesting = 100;

/// The longest class, component, property or identifier name.
inline constexpr std::size_t kMaxFormNameLength = 255;

}  // namespace vux
