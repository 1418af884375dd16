#pragma once

// Small routines on numbers and bits.

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

namespace vux {

class TStringList;

// The largest and the smallest of a list, as in `VUXMax({a, b, c})`; 0 for an empty one.
constexpr int VUXMax(std::initializer_list<int> values) { return std::empty(values) ? 0 : std::max(values); }
constexpr int VUXMin(std::initializer_list<int> values) { return std::empty(values) ? 0 : std::min(values); }
constexpr double VUXMaxR(std::initializer_list<double> values) { return std::empty(values) ? 0 : std::max(values); }
constexpr double VUXMinR(std::initializer_list<double> values) { return std::empty(values) ? 0 : std::min(values); }

/// The mean of two numbers, rounded toward zero.
constexpr int VUXMidI(int a, int b) { return static_cast<int>((std::int64_t{a} + b) / 2); }

/// The nearest value that a byte can hold.
constexpr int VUXClampToByte(int value) { return std::clamp(value, 0, int{UINT8_MAX}); }

constexpr void VUXSwapInt(int& a, int& b) { std::swap(a, b); }
inline void VUXSwapString(std::string& a, std::string& b) { a.swap(b); }

// Step `value` by one and return the new value.
constexpr int VUXInc(int& value) { return ++value; }
constexpr int VUXDec(int& value) { return --value; }

// The bits of a byte are numbered 0 to 7. Any other bit reads as clear and cannot be set.
bool VUXGetBit(std::uint8_t value, int bit);
void VUXSetBit(std::uint8_t& value, int bit, bool state);
/// Sets the bits from 0 to `last_bit`.
void VUXSetBitUpTo(std::uint8_t& value, int last_bit);

/// `base` to the power of `exponent`, wrapping at 32 bits; 1 for an exponent below 1.
int VUXExp(int base, int exponent);

/// Replaces the lines of `list` by the divisors of `number` in ascending order; by none for a number below 2.
/// The list is left unsorted, since as texts the lines are out of order.
void VUXGetDivider(TStringList& list, int number);

}  // namespace vux
