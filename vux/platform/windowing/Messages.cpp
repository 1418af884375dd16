#include <vux/platform/windowing/Messages.h>

namespace vux {
namespace {

using enum TShiftKey;

bool IsKeyDown(int virtual_key) { return GetKeyState(virtual_key) < 0; }

char LocalUpperCase(char c) {
  CharUpperBuffA(&c, 1);
  return c;
}

}  // namespace

TShiftState KeysToShiftState(WPARAM keys) {
  TShiftState shift;
  shift.Set(ssShift, (keys & MK_SHIFT) != 0);
  shift.Set(ssCtrl, (keys & MK_CONTROL) != 0);
  shift.Set(ssLeft, (keys & MK_LBUTTON) != 0);
  shift.Set(ssRight, (keys & MK_RBUTTON) != 0);
  shift.Set(ssMiddle, (keys & MK_MBUTTON) != 0);
  shift.Set(ssAlt, IsKeyDown(VK_MENU));
  return shift;
}

TShiftState KeyDataToShiftState(LPARAM key_data) {
  TShiftState shift;
  shift.Set(ssShift, IsKeyDown(VK_SHIFT));
  shift.Set(ssCtrl, IsKeyDown(VK_CONTROL));
  shift.Set(ssAlt, (HIWORD(key_data) & KF_ALTDOWN) != 0);
  return shift;
}

bool IsAccel(WORD character, std::string_view text) {
  // Stepping over the marked character also steps over "&&", which stands for an ampersand.
  for (auto mark = text.find('&'); mark != text.npos && mark + 1 < text.size(); mark = text.find('&', mark + 2)) {
    const char marked = text[mark + 1];
    if (marked != '&') return LocalUpperCase(marked) == LocalUpperCase(static_cast<char>(character));
  }
  return false;
}

}  // namespace vux
