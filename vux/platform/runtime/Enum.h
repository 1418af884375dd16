#pragma once

#include <array>
#include <bit>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <type_traits>

/// Declares, at namespace scope, an `enum class` that knows its names. The enumerators count from 0.
#define VUX_ENUM(Name, ...)                                                                          \
  enum class Name : std::uint8_t { __VA_ARGS__ };                                                    \
  [[maybe_unused]] constexpr ::vux::TEnumSpelling SpellingOf(Name) { return {#Name, #__VA_ARGS__}; } \
  static_assert(std::string_view(#__VA_ARGS__).find('=') == std::string_view::npos, "enumerators take no values")

namespace vux {

/// An enumeration as its declaration spells it.
struct TEnumSpelling {
  std::string_view type_name;
  std::string_view enumerators;  ///< "first, second, third"

  constexpr int Count() const {
    int count = 1;
    for (const char c : enumerators) count += c == ',';
    return count;
  }

  /// Empty for an ordinal that has no enumerator.
  constexpr std::string_view NameAt(int ordinal) const {
    if (ordinal < 0 || ordinal >= Count()) return {};
    std::string_view rest = enumerators;
    for (; ordinal > 0; --ordinal) rest.remove_prefix(rest.find(',') + 1);
    rest.remove_prefix(rest.find_first_not_of(' '));
    return rest.substr(0, rest.find_first_of(", "));
  }
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
  { SpellingOf(value) } -> std::same_as<TEnumSpelling>;
};

/// The position of an enumerator, for indexing tables.
template <class E>
requires std::is_enum_v<E>
constexpr int Ord(E value) { return static_cast<int>(value); }

template <NamedEnum E>
inline constexpr int kEnumCount = SpellingOf(E{}).Count();

template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
  return SpellingOf(value).NameAt(Ord(value));
}

/// A table with one entry for each enumerator, in their order: `TEnumArray<TSide, int> kWidths = {1, 1, 2, 2};`
template <NamedEnum E, class T>
struct TEnumArray {
  constexpr T& operator[](E index) { return entries[Ord(index)]; }
  constexpr const T& operator[](E index) const { return entries[Ord(index)]; }

  std::array<T, kEnumCount<E>> entries;
};

/// A set of up to 64 enumerators, held as bits. Iterates in ascending order.
template <class E>
class TSet {
 public:
  using TBits = std::uint64_t;

  class TIterator {
   public:
    constexpr explicit TIterator(TBits rest) : rest_(rest) {}
    constexpr E operator*() const { return static_cast<E>(std::countr_zero(rest_)); }
    constexpr TIterator& operator++() {
      rest_ &= rest_ - 1;
      return *this;
    }
    constexpr bool operator==(const TIterator&) const = default;

   private:
    TBits rest_;
  };

  constexpr TSet() = default;
  constexpr TSet(std::initializer_list<E> members) {
    for (const E member : members) Include(member);
  }

  static constexpr TSet FromBits(TBits bits) {
    TSet set;
    set.bits_ = bits;
    return set;
  }
  static constexpr TSet All() { return FromBits(~TBits{0} >> (64 - kEnumCount<E>)); }

  constexpr TBits Bits() const { return bits_; }
  constexpr bool IsEmpty() const { return bits_ == 0; }
  constexpr bool Contains(E member) const { return (bits_ & Bit(member)) != 0; }
  constexpr bool ContainsAny(TSet other) const { return (bits_ & other.bits_) != 0; }

  constexpr void Include(E member) { bits_ |= Bit(member); }
  constexpr void Exclude(E member) { bits_ &= ~Bit(member); }
  constexpr void Set(E member, bool included) { included ? Include(member) : Exclude(member); }

  /// Union, difference and intersection.
  constexpr TSet operator+(TSet other) const { return FromBits(bits_ | other.bits_); }
  constexpr TSet operator-(TSet other) const { return FromBits(bits_ & ~other.bits_); }
  constexpr TSet operator*(TSet other) const { return FromBits(bits_ & other.bits_); }
  constexpr TSet operator+(E member) const { return FromBits(bits_ | Bit(member)); }
  constexpr TSet operator-(E member) const { return FromBits(bits_ & ~Bit(member)); }
  constexpr TSet& operator+=(TSet other) { return *this = *this + other; }
  constexpr TSet& operator-=(TSet other) { return *this = *this - other; }
  constexpr bool operator==(const TSet&) const = default;

  constexpr TIterator begin() const { return TIterator(bits_); }
  constexpr TIterator end() const { return TIterator(0); }

 private:
  static constexpr TBits Bit(E member) { return TBits{1} << Ord(member); }

  TBits bits_ = 0;
};

/// `IsOneOf(style, bsUp, bsDown)`
template <class T, std::same_as<T>... Candidates>
constexpr bool IsOneOf(T value, Candidates... candidates) {
  return ((value == candidates) || ...);
}

}  // namespace vux
