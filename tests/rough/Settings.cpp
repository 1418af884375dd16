/*
 * Looks up the numbers that steer a rough run; the first matching flag wins over the environment,
 * and std::stoll throws on a value that does not begin with a number.
 */
#include <tests/rough/Settings.h>
#include <vux/platform/runtime/Win32.h>

#include <cstdlib>
#include <string>

namespace vux::test {

std::optional<long long> RoughSetting(std::string_view name, const char* variable) {
  const std::string flag = "--" + std::string(name) + '=';
  for (int index = 1; index < __argc; ++index) {
    const std::string_view argument = __argv[index];
    if (argument.starts_with(flag)) return std::stoll(std::string(argument.substr(flag.size())));
  }
  // A variable that is set but empty counts as absent.
  if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') return std::stoll(value);
  return std::nullopt;
}

unsigned RoughSeed() {
  constexpr unsigned kDefaultSeed = 1;
  return static_cast<unsigned>(RoughSetting("seed", "VUX_ROUGH_SEED").value_or(kDefaultSeed));
}

}  // namespace vux::test
