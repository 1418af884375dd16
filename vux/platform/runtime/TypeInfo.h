#pragma once

#include <vux/platform/runtime/Enum.h>
#include <vux/platform/runtime/Event.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <variant>

namespace vux {

VUX_ENUM(TTypeKind, tkInteger, tkInt64, tkChar, tkEnumeration, tkSet, tkFloat, tkString, tkClass, tkMethod);

/// A value of an integer type that has a name, such as clRed.
struct TIdentEntry {
  std::int64_t value;
  std::string_view name;
};

/// The identity of a property's type, and what is needed to store and show its values. Compared by address.
///
/// A type with a C++ type of its own supplies `const TTypeInfo& DescribeType(TTypeTag<T>)`. One that shares its C++
/// type with others (a caption is a string) is an `inline constexpr TTypeInfo` that properties choose with `As`.
struct TTypeInfo {
  std::string_view name{};
  TTypeKind kind{};
  std::int64_t min = 0;  ///< ordinal types; for a set, the range of its members
  std::int64_t max = 0;
  TEnumSpelling spelling{};               ///< enumerations and sets
  std::span<const TIdentEntry> idents{};  ///< integers
  const TClassInfo& (*class_info)() = nullptr;

  bool operator==(const TTypeInfo& other) const { return this == &other; }

  /// True for the kinds whose values are integers, sets among them.
  bool IsOrdinal() const { return kind <= TTypeKind::tkSet; }

  /// The name of an enumerator, set member or named integer; empty when the value has none.
  std::string_view NameOf(std::int64_t value) const;

  /// The reverse of NameOf, without regard to case.
  std::optional<std::int64_t> ValueOf(std::string_view ident) const;
};

/// A property's value. Integers, characters, enumerators, Booleans and the bits of a set all travel as integers.
using TValue = std::variant<std::int64_t, double, std::string, TObject*, TMethod>;

template <class T>
struct TTypeTag {};

namespace detail {

template <class T>
struct TSetTraits : std::false_type {};

template <class E>
struct TSetTraits<TSet<E>> : std::true_type {
  using TMember = E;
};

constexpr TTypeInfo SpelledType(TTypeKind kind, TEnumSpelling spelling) {
  return {.name = spelling.type_name, .kind = kind, .max = spelling.Count() - 1, .spelling = spelling};
}

template <std::integral T>
constexpr TTypeInfo IntegerType() {
  constexpr std::string_view kSignedNames[] = {"ShortInt", "SmallInt", "Integer", "Int64"};
  constexpr std::string_view kUnsignedNames[] = {"Byte", "Word", "Cardinal", "UInt64"};
  constexpr bool kIsWide = sizeof(T) == sizeof(std::int64_t);
  using Limits = std::numeric_limits<std::conditional_t<kIsWide, std::int64_t, T>>;
  return {.name = (std::is_signed_v<T> ? kSignedNames : kUnsignedNames)[std::countr_zero(sizeof(T))],
          .kind = kIsWide ? TTypeKind::tkInt64 : TTypeKind::tkInteger,
          .min = Limits::min(),
          .max = Limits::max()};
}

template <class T>
constexpr TTypeInfo BuiltInType() {
  using enum TTypeKind;
  if constexpr (std::same_as<T, bool>) {
    return SpelledType(tkEnumeration, {"Boolean", "False, True"});
  } else if constexpr (std::same_as<T, char>) {
    return {.name = "Char", .kind = tkChar, .max = 255};
  } else if constexpr (std::integral<T>) {
    return IntegerType<T>();
  } else if constexpr (std::floating_point<T>) {
    return {.name = std::same_as<T, float> ? "Single" : "Double", .kind = tkFloat};
  } else if constexpr (std::same_as<T, std::string>) {
    return {.name = "String", .kind = tkString};
  } else if constexpr (NamedEnum<T>) {
    return SpelledType(tkEnumeration, SpellingOf(T{}));
  } else if constexpr (TSetTraits<T>::value) {
    return SpelledType(tkSet, SpellingOf(typename TSetTraits<T>::TMember{}));
  } else if constexpr (std::derived_from<T, TMethod>) {
    return {.name = "Event", .kind = tkMethod};
  } else {
    static_assert(std::derived_from<T, TObject>, "give this type a DescribeType function");
    return {.name = "Object", .kind = tkClass, .class_info = &T::StaticClass};
  }
}

template <class T>
inline constexpr TTypeInfo kBuiltInType = BuiltInType<T>();

}  // namespace detail

/// The identity of `T` as a property type. An object type goes by its class, without pointer or reference.
template <class T>
const TTypeInfo& TypeOf() {
  if constexpr (requires { DescribeType(TTypeTag<T>{}); }) {
    return DescribeType(TTypeTag<T>{});
  } else {
    return detail::kBuiltInType<T>;
  }
}

/// The text that a control shows; the inspector updates it with every key.
inline constexpr TTypeInfo kCaptionType{.name = "TCaption", .kind = TTypeKind::tkString};
inline constexpr TTypeInfo kComponentNameType{.name = "TComponentName", .kind = TTypeKind::tkString};
inline constexpr TTypeInfo kFileNameType{.name = "TFileName", .kind = TTypeKind::tkString};
inline constexpr TTypeInfo kDateTimeType{.name = "TDateTime", .kind = TTypeKind::tkFloat};

template <class T>
TValue ToValue(const T& value) {
  if constexpr (std::same_as<T, char>) {
    return std::int64_t{static_cast<unsigned char>(value)};
  } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
    return static_cast<std::int64_t>(value);
  } else if constexpr (std::floating_point<T>) {
    return static_cast<double>(value);
  } else if constexpr (detail::TSetTraits<T>::value) {
    return static_cast<std::int64_t>(value.Bits());
  } else if constexpr (std::convertible_to<T, std::string_view>) {
    return std::string(value);
  } else {
    return value;
  }
}

/// The reverse of ToValue. The value must be of the right kind, and an object of the right class.
template <class T>
T FromValue(const TValue& value) {
  if constexpr (std::integral<T> || std::is_enum_v<T>) {
    return static_cast<T>(std::get<std::int64_t>(value));
  } else if constexpr (std::floating_point<T>) {
    return static_cast<T>(std::get<double>(value));
  } else if constexpr (detail::TSetTraits<T>::value) {
    return T::FromBits(static_cast<typename T::TBits>(std::get<std::int64_t>(value)));
  } else if constexpr (std::is_pointer_v<T>) {
    return static_cast<T>(std::get<TObject*>(value));
  } else if constexpr (std::derived_from<T, TMethod>) {
    T event;
    static_cast<TMethod&>(event) = std::get<TMethod>(value);
    return event;
  } else {
    return std::get<std::string>(value);
  }
}

}  // namespace vux
