#pragma once

#include <vux/platform/runtime/TypeInfo.h>
#include <vux/platform/windowing/Messages.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace vux {

/// A key combination: a virtual key in the low byte, plus any of scShift, scCtrl and scAlt.
using TShortCut = std::uint16_t;

inline constexpr TShortCut scNone = 0;
inline constexpr TShortCut scShift = 0x2000;
inline constexpr TShortCut scCtrl = 0x4000;
inline constexpr TShortCut scAlt = 0x8000;

inline constexpr TTypeInfo kShortCutType{.name = "TShortCut", .kind = TTypeKind::tkInteger, .max = 0xFFFF};

/// A short cut taken apart.
struct TShortCutKey {
  std::uint16_t key = 0;
  TShiftState shift;
};

/// scNone for a key that is no virtual key. Mouse buttons in `shift` are ignored.
TShortCut ShortCut(int key, TShiftState shift);
TShortCutKey ShortCutToKey(TShortCut short_cut);

/// The combination that a key-down message stands for, with the modifier keys that are down now.
TShortCut ShortCutFromMessage(const TMessage& message);

/// Such as "Shift+Ctrl+F5"; empty when the key has no name.
std::string ShortCutToText(TShortCut short_cut);

/// Takes the modifiers in any order and case; scNone for a text that names no key.
TShortCut TextToShortCut(std::string_view text);

}  // namespace vux
