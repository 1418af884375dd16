#pragma once

#include <optional>
#include <string_view>

namespace vux::test {

/// A whole number from `--NAME=VALUE` on the command line, or else from the environment variable; none where neither
/// gives one.
std::optional<long long> RoughSetting(std::string_view name, const char* variable);

/// The seed of a run: `--seed=N`, or else VUX_ROUGH_SEED, or else 1. The same seed repeats the same events.
unsigned RoughSeed();

}  // namespace vux::test
