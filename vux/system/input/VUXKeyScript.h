#pragma once

// The notation of TVUXSendKeys:
//
//   + ^ %       hold Shift, Ctrl and Alt, until the next ~, the end of a group or the end of the text
//   ( )         a group
//   ~           Enter
//   {name}      a named key, such as {TAB} or {F5}; any other name is the key of its first character, in upper case
//   {name n}    the same, n times; n is at most 1000
//
// Every other character stands for its own key. Braces that are empty or never closed stand for nothing.

#include <vux/platform/runtime/Enum.h>

#include <cstdint>
#include <string_view>

namespace vux {

/// Press and keep down, press and release, or only release.
VUX_ENUM(TVUXSendKeyMode, kmhold, kmDown, kmUp);

/// What a key text is played to.
class TVUXKeySink {
 public:
  /// Ahead of each key of the text, but not of modifiers or the Enter of "~".
  virtual void BeforeKey() = 0;
  virtual void PressKey(std::uint8_t key, TVUXSendKeyMode mode) = 0;

 protected:
  ~TVUXKeySink() = default;
};

/// Plays `keys` in the current keyboard layout. With `strict`, a character that has no key and a count that is no
/// integer raise an exception; otherwise they are passed over. However it ends, no modifier is left down.
void PlayKeyScript(std::string_view keys, bool strict, TVUXKeySink& sink);

}  // namespace vux
