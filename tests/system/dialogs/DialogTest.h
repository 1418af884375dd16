#pragma once

#include <tests/support/FormTest.h>
#include <tests/support/Modal.h>
#include <vux/controls/buttons/VUXButton.h>
#include <vux/platform/windowing/Screen.h>

namespace vux::test {

/// The components of a kind, in the order in which the form made them.
template <class T>
std::vector<T*> All(const TForm& form) {
  std::vector<T*> found;
  for (TComponent* component : form.Components()) {
    if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
  }
  return found;
}

inline TVUXButton& ButtonOf(const TForm& form, std::string_view caption) {
  for (TVUXButton* button : All<TVUXButton>(form)) {
    if (button->Caption() == caption) return *button;
  }
  throw Exception("No button " + std::string(caption));
}

/// Hands the next modal form to `act`, and closes it if that has not.
inline TModalAnswer WithForm(std::function<void(TForm&)> act) {
  return TModalAnswer([act](HWND window) {
    auto& form = dynamic_cast<TForm&>(*FindControl(window));
    act(form);
    if (form.ModalResult() == mrNone) form.Close();
  });
}

}  // namespace vux::test
