/*
 * Registers a system-wide hot key for a window of its own and raises OnKeyDown when Windows
 * reports it. A change of Active or HotKey goes through Register, which brings the registration in
 * line with both.
 */
#include <vux/system/input/VUXGlobalHotKey.h>

namespace vux {
namespace {

UINT ModifiersOf(TShiftState shift) {
  using enum TShiftKey;
  return (shift.Contains(ssCtrl) ? MOD_CONTROL : 0) | (shift.Contains(ssAlt) ? MOD_ALT : 0) |
         (shift.Contains(ssShift) ? MOD_SHIFT : 0);
}

}  // namespace

void TVUXGlobalHotKey::Describe(TClassBuilder<Self>& type) {
  type.Publish("About");
  type.Publish("Active", &Self::Active, &Self::SetActive).Default(true);
  type.Publish("HotKey", &Self::HotKey, &Self::SetHotKey).As(kShortCutType);
  type.Publish("OnKeyDown", &Self::OnKeyDown);
}

TVUXGlobalHotKey::TVUXGlobalHotKey()
    : ident_(GlobalAddAtomA(std::to_string(reinterpret_cast<std::uintptr_t>(this)).c_str())) {}

// Runs while window_ and ident_ still exist, as both are needed to name the registration.
TVUXGlobalHotKey::~TVUXGlobalHotKey() { UnregisterHotKey(window_.Handle(), ident_.Get()); }

void TVUXGlobalHotKey::SetActive(bool value) {
  if (vux::StoreIfChanged(active_, value)) Register();
}

void TVUXGlobalHotKey::SetHotKey(TShortCut value) {
  if (vux::StoreIfChanged(hot_key_, value)) Register();
}

void TVUXGlobalHotKey::Register() {
  // Drops the old combination first; if there was none, the call just fails without effect.
  UnregisterHotKey(window_.Handle(), ident_.Get());
  const auto [key, shift] = ShortCutToKey(hot_key_);
  // A key of 0 means that no shortcut is set. Ctrl+Alt gives the modifiers 2 | 1 = 3.
  if (active_ && key != 0 && !IsDesigning()) RegisterHotKey(window_.Handle(), ident_.Get(), ModifiersOf(shift), key);
}

bool TVUXGlobalHotKey::WndProc(TMessage& message) {
  if (message.Msg != WM_HOTKEY) return false;
  // The handler gets the key and shift state decoded from the stored shortcut, not from the
  // message's parameters.
  TShortCutKey pressed = ShortCutToKey(hot_key_);
  OnKeyDown(this, pressed.key, pressed.shift);
  return true;
}

}  // namespace vux
