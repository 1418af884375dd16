/*
 * Converts a `double` to whole currency units, refusing amounts that do not fit 64 bits.
 */
#include <vux/platform/runtime/Currency.h>
#include <vux/platform/runtime/Exception.h>

#include <cmath>

namespace vux {

Currency::Currency(double amount) {
  constexpr double kUnitsLimit = 0x1p63;
  const double units = amount * kUnitsPerWhole;
  // Negated so that NaN, which compares false, is refused as well.
  if (!(std::abs(units) < kUnitsLimit)) throw ERangeError("Currency amount out of range");
  units_ = std::llrint(units);
}

}  // namespace vux
