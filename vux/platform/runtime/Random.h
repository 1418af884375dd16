#pragma once

#include <cstdint>

// One pseudo-random sequence for the user interface's thread. It is not fit for secrets.

namespace vux {

/// The next number in 0..`range` - 1; 0 when that is empty.
int Random(int range);

/// Starts the sequence at a point that depends on the time.
void Randomize();

/// Starts the sequence at a given point, which makes it repeatable.
void SetRandSeed(std::uint64_t seed);

}  // namespace vux
