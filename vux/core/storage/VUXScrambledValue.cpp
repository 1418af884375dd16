#include <vux/core/storage/VUXScrambledValue.h>
#include <vux/core/text/VUXScrambler.h>
#include <vux/platform/runtime/Conversions.h>
#include <vux/platform/runtime/Win32.h>

#include <algorithm>

namespace vux {
namespace {

constexpr std::string_view kHexMarker = "#HEX:";
constexpr int kDigitsPerByte = 2;

bool IsControl(std::uint8_t byte) { return byte < ' '; }

bool IsBeyondAscii(std::uint8_t byte) { return byte > 0x7F; }

/// An INI file strips quotes and blanks from the ends of a value; the last two here are blanks to some systems.
bool IsStripped(char c) { return std::string_view("\"' \x85\xA0").find(c) != std::string_view::npos; }

/// Both storages convert to Unicode and back, which in such a code page spoils bytes that make no character.
bool HasMultiByteCodePage() {
  CPINFO info;
  return !GetCPInfo(CP_ACP, &info) || info.MaxCharSize > 1;
}

bool SurvivesStorage(std::string_view bytes) {
  if (bytes.empty()) return true;
  if (IsStripped(bytes.front()) || IsStripped(bytes.back()) || std::ranges::any_of(bytes, IsControl)) return false;
  return !HasMultiByteCodePage() || std::ranges::none_of(bytes, IsBeyondAscii);
}

std::optional<std::string> FromMarkedHex(std::string_view text) {
  if (!text.starts_with(kHexMarker)) return std::nullopt;
  text.remove_prefix(kHexMarker.size());
  if (text.size() % kDigitsPerByte != 0) return std::nullopt;
  std::string bytes;
  for (; !text.empty(); text.remove_prefix(kDigitsPerByte)) {
    const auto byte = TryStrToInt(std::string("$").append(text, 0, kDigitsPerByte));
    if (!byte) return std::nullopt;
    bytes += static_cast<char>(*byte);
  }
  return bytes;
}

}  // namespace

std::string VUXScrambleValue(std::string_view value, std::uint16_t key) {
  std::string bytes = VUXEncode(value, key);
  if (SurvivesStorage(bytes) && !bytes.starts_with(kHexMarker)) return bytes;
  std::string text(kHexMarker);
  for (const std::uint8_t byte : bytes) text += IntToHex(byte, kDigitsPerByte);
  return text;
}

std::string VUXUnscrambleValue(std::string_view stored, std::uint16_t key) {
  const auto bytes = FromMarkedHex(stored);
  return VUXDecode(bytes ? *bytes : stored, key);
}

}  // namespace vux
