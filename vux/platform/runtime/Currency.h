#pragma once

#include <compare>
#include <cstdint>

namespace vux {

/// An amount of money: a whole number of ten-thousandths, so that equal amounts compare equal.
class Currency {
 public:
  static constexpr int kUnitsPerWhole = 10'000;

  constexpr Currency() = default;
  /// Rounds to four decimals, halves to even. Throws ERangeError for an amount beyond 64 bits of units.
  explicit Currency(double amount);

  constexpr std::int64_t Units() const { return units_; }
  constexpr double ToDouble() const { return static_cast<double>(units_) / kUnitsPerWhole; }

  friend constexpr auto operator<=>(Currency, Currency) = default;

 private:
  std::int64_t units_ = 0;
};

}  // namespace vux
