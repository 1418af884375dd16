#include <vux/platform/runtime/Random.h>
#include <vux/platform/runtime/Win32.h>

namespace vux {
namespace {

// A linear congruential generator with Knuth's 64-bit constants. Only the upper half of its state is well mixed.
constexpr std::uint64_t kMultiplier = 6364136223846793005;
constexpr std::uint64_t kIncrement = 1442695040888963407;
std::uint64_t state = 0;

}  // namespace

int Random(int range) {
  if (range <= 0) return 0;
  state = state * kMultiplier + kIncrement;
  return static_cast<int>(((state >> 32) * range) >> 32);
}

void Randomize() {
  LARGE_INTEGER counter;
  QueryPerformanceCounter(&counter);
  SetRandSeed(counter.QuadPart);
}

void SetRandSeed(std::uint64_t seed) { state = seed; }

}  // namespace vux
