#include <vux/core/application/VUXApplication.h>
#include <vux/core/windows/VUXFormRoutines.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/Form.h>

namespace vux {

bool VUXIsChild(const TControl* control, const TControl* parent) {
  for (; control != nullptr; control = control->Parent()) {
    if (control == parent) return true;
  }
  return false;
}

int VUXShowModal(const TClass& form_class, TComponent* owner) {
  const TOwned form(static_cast<TForm*>(TComponent::Adopt(form_class.New<TForm>(), owner)));
  return form->ShowModal();
}

void VUXActivatePrevInstance() {
  if (!VUXApplication().PrevInstance()) return;
  const std::string title = Application().Title();
  SetWindowTextA(Application().Handle(), "");  // Or the search could find this instance.
  const HWND other = FindWindowA("TApplication", title.c_str());
  if (other == nullptr) return;
  if (IsIconic(other)) {
    ShowWindow(other, SW_RESTORE);
  } else {
    SetForegroundWindow(other);
  }
}

}  // namespace vux
