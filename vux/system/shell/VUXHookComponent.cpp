#include <vux/system/shell/VUXHookComponent.h>

#include <vux/platform/windowing/WinControl.h>

namespace vux {

void TVUXHookComponent::Describe(TClassBuilder<Self>& type) {
  type.Declare("Control", &Self::Control, &Self::SetControl);
  type.Declare("Enabled", &Self::Enabled, &Self::SetEnabled).Default(true);
}

void TVUXHookComponent::BeforeDestruction() {
  SetControl(nullptr);
  Base::BeforeDestruction();
}

void TVUXHookComponent::Loaded() {
  Base::Loaded();
  if (!IsDesigning()) Init();
}

void TVUXHookComponent::Notification(TComponent* component, TOperation operation) {
  Base::Notification(component, operation);
  if (operation == TOperation::opRemove && component == Control()) SetControl(nullptr);
}

void TVUXHookComponent::SetControl(TWinControl* value) {
  if (value == Control()) return;
  RestoreState();
  control_ = value;
  if (value == nullptr) return;
  value->FreeNotification(this);
  if (value->HandleAllocated()) Init();
}

void TVUXHookComponent::SetEnabled(bool value) {
  if (vux::StoreIfChanged(enabled_, value) && !IsDesigning()) value ? Init() : RestoreState();
}

void TVUXHookComponent::Init() {
  if (enabled_) NewWndProc();
}

bool TVUXHookComponent::NewWndProc() {
  if (!control_ || subclass_.IsAttached() || IsDesigning()) return false;
  try {
    return subclass_.Attach(control_->Handle());
  } catch (const Exception&) {
    return false;
  }
}

void TVUXHookComponent::WndProc(TMessage& message) {
  if (message.Msg == WM_DESTROY) {
    RestoreWndProc();
    control_ = nullptr;
  }
  TWindowSubclass::CallNext(message);
}

}  // namespace vux
