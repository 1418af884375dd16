/*
 * Works on the bits of a byte and on whole numbers; the bit routines share BitMask, and the list
 * of divisors is built from a sorted set.
 */
#include <vux/core/routines/VUXNumbers.h>
#include <vux/platform/runtime/StringList.h>

#include <set>

namespace vux {
namespace {

constexpr int kBitsPerByte = 8;

// An empty mask for a bit outside 0 to 7 makes reading give false and setting or clearing change
// nothing.
std::uint8_t BitMask(int bit) { return bit >= 0 && bit < kBitsPerByte ? 1 << bit : 0; }

std::set<int> Divisors(int number) {
  if (number < 2) return {};
  std::set<int> divisors;
  // Comparing with the quotient avoids the overflow of divisor * divisor. Each hit yields a pair,
  // for 36 the pairs 1 and 36, 2 and 18, 3 and 12, 4 and 9, and 6 twice, which the set merges.
  for (int divisor = 1; divisor <= number / divisor; ++divisor) {
    if (number % divisor == 0) divisors.insert({divisor, number / divisor});
  }
  return divisors;
}

}  // namespace

bool VUXGetBit(std::uint8_t value, int bit) { return (value & BitMask(bit)) != 0; }

void VUXSetBit(std::uint8_t& value, int bit, bool state) {
  value = state ? value | BitMask(bit) : value & ~BitMask(bit);
}

void VUXSetBitUpTo(std::uint8_t& value, int last_bit) {
  for (int bit = 0; bit <= last_bit && bit < kBitsPerByte; ++bit) value |= BitMask(bit);
}

int VUXExp(int base, int exponent) {
  // Unsigned, because signed overflow is undefined. For 3 to the power of 5, the factors 3 and 81
  // are multiplied to 243.
  std::uint32_t power = 1;
  for (auto square = static_cast<std::uint32_t>(base); exponent > 0; exponent /= 2, square *= square) {
    if (exponent % 2 != 0) power *= square;
  }
  return static_cast<int>(power);
}

void VUXGetDivider(TStringList& list, int number) {
  list.Clear();
  list.SetSorted(false);
  list.SetDuplicates(TDuplicates::dupIgnore);
  for (const int divisor : Divisors(number)) list.Add(std::to_string(divisor));
}

}  // namespace vux
