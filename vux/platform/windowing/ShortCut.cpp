/*
 * Packs a key and its modifiers into one number and converts that to and from text. Both
 * directions share the tables of modifiers and named keys, and KeyFromName searches by calling
 * KeyName, so a name that is written can be looked up again. Zero stands for no key throughout,
 * which is why it also ends the loops and marks failure.
 */
#include <vux/platform/runtime/Text.h>
#include <vux/platform/windowing/ShortCut.h>

#include <algorithm>

namespace vux {
namespace {

constexpr int kKeyMask = 0xFF;

struct TModifier {
  TShortCut bit;
  TShiftKey shift_key;
  std::string_view prefix;
};

// The order here is the order of the prefixes in ShortCutToText; reading accepts any order.
constexpr TModifier kModifiers[] = {
    {scShift, TShiftKey::ssShift, "Shift+"}, {scCtrl, TShiftKey::ssCtrl, "Ctrl+"}, {scAlt, TShiftKey::ssAlt, "Alt+"}};

struct TNamedKey {
  int key;
  std::string_view name;
};

constexpr TNamedKey kNamedKeys[] = {{VK_BACK, "BkSp"},   {VK_TAB, "Tab"},    {VK_RETURN, "Enter"}, {VK_ESCAPE, "Esc"},
                                    {VK_SPACE, "Space"}, {VK_PRIOR, "PgUp"}, {VK_NEXT, "PgDn"},    {VK_END, "End"},
                                    {VK_HOME, "Home"},   {VK_LEFT, "Left"},  {VK_UP, "Up"},        {VK_RIGHT, "Right"},
                                    {VK_DOWN, "Down"},   {VK_INSERT, "Ins"}, {VK_DELETE, "Del"}};

/// What the keyboard layout calls a key.
std::string LayoutKeyName(int key) {
  const UINT scan_code = MapVirtualKeyA(key, MAPVK_VK_TO_VSC);
  if (scan_code == 0) return {};
  char name[64];
  // GetKeyNameText expects the scan code from bit 16 upwards. It returns 0 on failure, which gives
  // an empty name.
  const int length = GetKeyNameTextA(static_cast<LONG>(scan_code << 16), name, sizeof name);
  return {name, static_cast<std::size_t>(length)};
}

std::string KeyName(int key) {
  const auto named = std::ranges::find(kNamedKeys, key, &TNamedKey::key);
  if (named != std::end(kNamedKeys)) return std::string(named->name);
  if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return {static_cast<char>(key)};
  if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9) return "Num " + std::to_string(key - VK_NUMPAD0);
  // F5 lies 4 after F1, so adding 1 gives the 5.
  if (key >= VK_F1 && key <= VK_F24) return "F" + std::to_string(key - VK_F1 + 1);
  return LayoutKeyName(key);
}

/// Removes the leading modifier from `text` and returns its bit; scNone when there is none.
TShortCut TakeModifier(std::string_view& text) {
  for (const TModifier& modifier : kModifiers) {
    // The plus sign is part of the prefix, so the word Ctrl alone is not taken as a modifier.
    if (!StartsText(modifier.prefix, text)) continue;
    text.remove_prefix(modifier.prefix.size());
    return modifier.bit;
  }
  return scNone;
}

int KeyFromName(std::string_view name) {
  if (name.empty()) return 0;
  // The fixed names first: the layout may give a second key the same name.
  for (const TNamedKey& named : kNamedKeys) {
    if (SameText(named.name, name)) return named.key;
  }
  // The virtual keys of letters and digits equal their upper-case ASCII codes, so a and A both
  // give 0x41.
  if (name.size() == 1 && (IsLetter(name[0]) || IsDigit(name[0]))) return UpCase(name[0]);
  // Starting at VK_BACK leaves out the mouse buttons, whose codes are lower. A key without a name
  // cannot match, because an empty name has been turned away above.
  for (int key = VK_BACK; key <= kKeyMask; ++key) {
    if (SameText(KeyName(key), name)) return key;
  }
  return 0;
}

}  // namespace

TShortCut ShortCut(int key, TShiftState shift) {
  // A key outside the low byte would run into the modifier bits.
  if (key <= 0 || key > kKeyMask) return scNone;
  auto short_cut = static_cast<TShortCut>(key);
  for (const TModifier& modifier : kModifiers) {
    if (shift.Contains(modifier.shift_key)) short_cut |= modifier.bit;
  }
  return short_cut;
}

TShortCutKey ShortCutToKey(TShortCut short_cut) {
  TShortCutKey parts{static_cast<std::uint16_t>(short_cut & kKeyMask), {}};
  for (const TModifier& modifier : kModifiers) parts.shift.Set(modifier.shift_key, (short_cut & modifier.bit) != 0);
  return parts;
}

TShortCut ShortCutFromMessage(const TMessage& message) { return ShortCut(message.CharCode(), message.KeyShift()); }

std::string ShortCutToText(TShortCut short_cut) {
  // For 0x6074 the low byte 0x74 is F5, and the bits 0x2000 and 0x4000 put Shift+ and Ctrl+ before
  // it. Without a key name the modifiers are dropped as well.
  const std::string name = KeyName(short_cut & kKeyMask);
  if (name.empty()) return {};
  std::string text;
  for (const TModifier& modifier : kModifiers) {
    if (short_cut & modifier.bit) text += modifier.prefix;
  }
  return text + name;
}

TShortCut TextToShortCut(std::string_view text) {
  TShortCut modifiers = scNone;
  while (const TShortCut bit = TakeModifier(text)) modifiers |= bit;
  // What the loop has left must be a key name. For ctrl+shift+a that is a, and the result is
  // 0x6041; for Ctrl+ nothing is left, and the result is scNone.
  const int key = KeyFromName(text);
  return key == 0 ? scNone : static_cast<TShortCut>(key | modifiers);
}

}  // namespace vux
