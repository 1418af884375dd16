#include <vux/core/text/VUXScrambler.h>

namespace vux {
namespace {

// Changing either number makes every stored value unreadable.
constexpr std::uint32_t kMultiplier = 38'741;
constexpr std::uint32_t kAddend = 15'467;

char Mask(char byte, std::uint16_t key) { return static_cast<char>(byte ^ (key >> 8)); }

/// Both directions advance the key by the scrambled byte, which is what makes them each other's inverse.
std::uint16_t NextKey(std::uint16_t key, char scrambled) {
  return static_cast<std::uint16_t>((key + static_cast<std::uint8_t>(scrambled)) * kMultiplier + kAddend);
}

}  // namespace

std::string VUXEncode(std::string_view text, std::uint16_t key) {
  std::string scrambled;
  for (const char byte : text) {
    scrambled += Mask(byte, key);
    key = NextKey(key, scrambled.back());
  }
  return scrambled;
}

std::string VUXDecode(std::string_view scrambled, std::uint16_t key) {
  std::string text;
  for (const char byte : scrambled) {
    text += Mask(byte, key);
    key = NextKey(key, byte);
  }
  return text;
}

}  // namespace vux
