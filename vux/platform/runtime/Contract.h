#pragma once

// What a function demands of its caller, checked by the build that checks the standard library's demands as well.

#include <source_location>

namespace vux {

/// Whether this build checks contracts: the checked build does, the optimised one leaves them out.
#ifdef _GLIBCXX_ASSERTIONS
inline constexpr bool kChecksContracts = true;
#else
inline constexpr bool kChecksContracts = false;
#endif

/// Ends the program, with `demand` and the place of the caller on the standard error stream and the debugger's.
[[noreturn]] void BreakContract(const char* demand, std::source_location where) noexcept;

/// States what the caller sees to: `Expects(!stack.empty(), "the stack is not empty")`. Where the build checks
/// contracts, a demand that does not hold ends the program, since what follows would go wrong in ways that are harder
/// to trace. The condition is still computed in the optimised build, so it must be cheap.
constexpr void Expects(bool condition, const char* demand,
                       std::source_location where = std::source_location::current()) noexcept {
  if constexpr (kChecksContracts) {
    if (!condition) BreakContract(demand, where);
  }
}

}  // namespace vux
