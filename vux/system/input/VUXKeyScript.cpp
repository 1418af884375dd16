#include <vux/platform/runtime/Conversions.h>
#include <vux/platform/runtime/Exception.h>
#include <vux/platform/runtime/Text.h>
#include <vux/platform/runtime/Win32.h>
#include <vux/system/input/VUXKeyScript.h>

#include <optional>

namespace vux {
namespace {

using enum TVUXSendKeyMode;

/// In the order of the shift-state bits of VkKeyScan.
enum class TModifier { kShift, kCtrl, kAlt };
using TModifiers = TSet<TModifier>;

constexpr std::uint8_t kModifierKeys[] = {VK_SHIFT, VK_CONTROL, VK_MENU};

/// More repeats than anybody types. A larger count, as in a damaged file, would hold the keyboard for hours, so it
/// counts as no integer.
constexpr int kMostRepeats = 1000;

struct TStroke {
  std::uint8_t key;
  TModifiers modifiers = {};
};

constexpr std::pair<std::string_view, std::uint8_t> kNamedKeys[] = {
    {"BACKSPACE", VK_BACK}, {"BKSP", VK_BACK},         {"BS", VK_BACK},
    {"BREAK", VK_PAUSE},    {"SNAPSHOT", VK_SNAPSHOT}, {"DELETE", VK_DELETE},
    {"DEL", VK_DELETE},     {"DOWN", VK_DOWN},         {"UP", VK_UP},
    {"LEFT", VK_LEFT},      {"RIGHT", VK_RIGHT},       {"CAPSLOCK", VK_CAPITAL},
    {"END", VK_END},        {"ENTER", VK_RETURN},      {"ESC", VK_ESCAPE},
    {"HELP", VK_HELP},      {"HOME", VK_HOME},         {"INSERT", VK_INSERT},
    {"INS", VK_INSERT},     {"NUMLOCK", VK_NUMLOCK},   {"PGDN", VK_NEXT},
    {"PGUP", VK_PRIOR},     {"PRTSC", VK_PRINT},       {"SCROLLOCK", VK_SCROLL},
    {"TAB", VK_TAB},
};

std::optional<TStroke> StrokeOfCharacter(char character) {
  constexpr int kModifierBits = 0x07;
  const SHORT code = VkKeyScanA(character);
  if (code == -1) return std::nullopt;
  return TStroke{LOBYTE(code), TModifiers::FromBits(HIBYTE(code) & kModifierBits)};
}

std::optional<TStroke> StrokeOfName(const std::string& name) {
  for (const auto& [known_name, key] : kNamedKeys) {
    if (name == known_name) return TStroke{key};
  }
  for (std::uint8_t key = VK_F1; key <= VK_F16; ++key) {
    if (name == "F" + std::to_string(key - VK_F1 + 1)) return TStroke{key};
  }
  return StrokeOfCharacter(name.front());
}

class TPlayer {
 public:
  TPlayer(std::string_view keys, bool strict, TVUXKeySink& sink) : rest_(keys), strict_(strict), sink_(sink) {}

  void Play() {
    while (!rest_.empty()) {
      const char character = rest_.front();
      rest_.remove_prefix(1);
      PlayCharacter(character);
    }
  }

  void Release(TModifiers modifiers) {
    for (const TModifier modifier : modifiers* held_) {
      held_.Exclude(modifier);
      sink_.PressKey(kModifierKeys[Ord(modifier)], kmUp);
    }
  }

  void ReleaseAll() { Release(held_); }

 private:
  void PlayCharacter(char character) {
    switch (character) {
      case '+':
        return Hold({TModifier::kShift});
      case '^':
        return Hold({TModifier::kCtrl});
      case '%':
        return Hold({TModifier::kAlt});
      case '(':
        in_group_ = true;
        return;
      case ')':
        if (std::exchange(in_group_, false)) return ReleaseAll();
        break;
      case '~':
        if (!in_group_) ReleaseAll();
        return sink_.PressKey(VK_RETURN, kmDown);
      case '{':
        return PlayBraces();
    }
    Send(StrokeOfCharacter(character), 1);
  }

  void PlayBraces() {
    const std::size_t end = rest_.find('}');
    if (end == std::string_view::npos) {
      rest_ = {};
      return;
    }
    const std::string_view content = rest_.substr(0, end);
    rest_.remove_prefix(end + 1);
    const std::size_t blank = content.find(' ');
    const std::string name = UpperCase(content.substr(0, blank));
    if (name.empty()) return;
    const int count = blank == std::string_view::npos ? 1 : ParseCount(content.substr(blank + 1));
    Send(StrokeOfName(name), count);
  }

  int ParseCount(std::string_view text) const {
    const std::optional<int> count = TryStrToInt(text);
    const bool is_usable = count && *count <= kMostRepeats;
    if (!is_usable && strict_) throw Exception("Invalid Integer identifier!");
    return is_usable ? *count : 1;
  }

  void Send(const std::optional<TStroke>& stroke, int count) {
    sink_.BeforeKey();
    if (!stroke) {
      if (strict_) throw Exception("Invalid key identifier");
      return;
    }
    const TModifiers own_modifiers = stroke->modifiers - held_;
    Hold(own_modifiers);
    for (int i = 0; i < count; ++i) sink_.PressKey(stroke->key, kmDown);
    Release(own_modifiers);
  }

  void Hold(TModifiers modifiers) {
    for (const TModifier modifier : modifiers) {
      held_.Include(modifier);
      sink_.PressKey(kModifierKeys[Ord(modifier)], kmhold);
    }
  }

  std::string_view rest_;
  bool strict_;
  TVUXKeySink& sink_;
  TModifiers held_;
  bool in_group_ = false;
};

}  // namespace

void PlayKeyScript(std::string_view keys, bool strict, TVUXKeySink& sink) {
  TPlayer player(keys, strict, sink);
  try {
    player.Play();
  } catch (...) {
    player.ReleaseAll();
    throw;
  }
  player.ReleaseAll();
}

}  // namespace vux
