#pragma once

#include <tests/support/FormTest.h>
#include <tests/support/Modal.h>
#include <vux/platform/windowing/Form.h>

#include <functional>
#include <memory>

namespace vux::test {

/// Acts on the next editor dialog of class `Dialog` once it is up, and then presses its button `button`.
template <class Dialog>
std::unique_ptr<TModalAnswer> AnswerDialog(std::function<void(Dialog& dialog)> act, std::string button = "OK") {
  return std::make_unique<TModalAnswer>([act = std::move(act), button = std::move(button)](HWND window) {
    auto* dialog = dynamic_cast<Dialog*>(FindControl(window));
    ASSERT_NE(dialog, nullptr);
    Pump();
    act(*dialog);
    Click(dialog->template Get<TControl>(button));
  });
}

/// Chooses an item of a combo box of the dialog as the user does, with the keys.
inline void ChooseItem(TWinControl& combo, int steps_down) {
  combo.SetFocus();
  PressKey(VK_HOME);
  for (int step = 0; step < steps_down; ++step) PressKey(VK_DOWN);
}

}  // namespace vux::test
