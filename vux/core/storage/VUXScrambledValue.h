#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vux {

/// Scrambles a value into a text that an INI file or the registry gives back unchanged: the scrambler's own bytes
/// where these are safe, otherwise "#HEX:" and two hexadecimal digits for each of them.
std::string VUXScrambleValue(std::string_view value, std::uint16_t key);

/// Restores the value from either form.
std::string VUXUnscrambleValue(std::string_view stored, std::uint16_t key);

}  // namespace vux
