#pragma once

// A reversible scrambler that keeps stored settings from being read at a glance. It is not encryption.

#include <cstdint>
#include <string>
#include <string_view>

namespace vux {

/// Scrambles `text` into as many bytes, which may have any value: zero and line breaks too.
std::string VUXEncode(std::string_view text, std::uint16_t key);

/// Restores what VUXEncode made with the same key.
std::string VUXDecode(std::string_view scrambled, std::uint16_t key);

}  // namespace vux
