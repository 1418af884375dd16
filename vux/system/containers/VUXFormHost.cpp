#include <vux/system/containers/VUXFormHost.h>

namespace vux {

void VUXFreeResources(TWinControl* control) {
  if (control != nullptr) control->DestroyHandle();
}

void VUXMakeChildWindow(TCustomForm& form, TWinControl& host) {
  if (form.Parent() == &host && !host.CanCreateHandle()) return;  // there will be time when the host gets its window
  const HWND parent = host.Handle();
  const HWND window = form.Handle();
  const LONG visible = GetWindowLongA(window, GWL_STYLE) & WS_VISIBLE;
  SetWindowLongA(window, GWL_STYLE, WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | visible);
  SetWindowLongA(window, GWL_EXSTYLE, 0);
  if (GetAncestor(window, GA_PARENT) != parent) SetParent(window, parent);
  SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void VUXFocusHostedForm(TCustomForm& form) {
  if (form.IsDesigning() || !IsWindowVisible(form.WindowHandle()) || !form.Enabled() || !form.CanFocus()) return;
  TWinControl* active = form.ActiveControl();
  active != nullptr && active->CanFocus() ? active->SetFocus() : form.SetFocus();
}

}  // namespace vux
