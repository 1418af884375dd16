#include <vux/core/application/VUXWndProcComponent.h>

#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/Form.h>

namespace vux {

void TVUXWndProcComponent::Describe(TClassBuilder<Self>& type) {
  type.Declare("Enabled", &Self::Enabled, &Self::SetEnabled).Default(true);
  type.Declare("DesignEnabled", &Self::DesignEnabled, &Self::SetDesignEnabled).Default(false);
  type.Declare("HandleApp", &Self::HandleApp, &Self::SetHandleApp).Default(false);
}

void TVUXWndProcComponent::AfterConstruction() {
  Base::AfterConstruction();
  const TForm* form = GetOwnerForm();
  if (form == nullptr) return;
  if (form->FormStyle() == TFormStyle::fsMDIChild) owner_kind_ = TOwnerKind::kMDIChild;
  if (form->FormStyle() == TFormStyle::fsMDIForm) owner_kind_ = TOwnerKind::kMDIFrame;
}

void TVUXWndProcComponent::BeforeDestruction() {
  RestoreWndProc();
  Base::BeforeDestruction();
}

void TVUXWndProcComponent::Loaded() {
  Base::Loaded();
  if (!IsDesigning() || design_enabled_) Init();
}

void TVUXWndProcComponent::SetEnabled(bool value) {
  if (!vux::StoreIfChanged(enabled_, value)) return;
  if (!IsDesigning()) value ? Init() : RestoreState();
  EnabledChanged();
}

void TVUXWndProcComponent::SetDesignEnabled(bool value) {
  if (!vux::StoreIfChanged(design_enabled_, value)) return;
  if (IsDesigning()) value ? Init() : RestoreState();
  DesignEnabledChanged();
}

void TVUXWndProcComponent::DesignEnabledChanged() {
  if (IsDesigning() && !design_enabled_) RestoreWndProc();
}

void TVUXWndProcComponent::SetHandleApp(bool value) {
  if (IsDesigning() || IsLoading()) handle_app_ = value;
}

void TVUXWndProcComponent::Init() {
  if (enabled_ && !IsHooked()) NewWndProc();
}

void TVUXWndProcComponent::RestoreState() { RestoreWndProc(); }

void TVUXWndProcComponent::SilentRemove() {
  RestoreWndProc();
  SetEnabled(false);
}

TForm* TVUXWndProcComponent::GetOwnerForm() const { return dynamic_cast<TForm*>(Owner()); }

HWND TVUXWndProcComponent::GetOwnerHandle() const {
  auto* owner = dynamic_cast<TWinControl*>(Owner());
  if (owner == nullptr) return nullptr;
  try {
    // An owner that is on its way out must not get a new window.
    const HWND window = owner->IsDestroying() ? owner->WindowHandle() : owner->Handle();
    const TForm* frame = owner_kind_ == TOwnerKind::kMDIFrame && !use_form_window_ ? GetOwnerForm() : nullptr;
    return frame != nullptr ? frame->ClientHandle() : window;
  } catch (const Exception&) {
    return nullptr;
  }
}

bool TVUXWndProcComponent::ValidOwner() const {
  const auto* owner = dynamic_cast<const TWinControl*>(Owner());
  return owner != nullptr && owner->HandleAllocated() && !IsLoading() && !IsDestroying();
}

bool TVUXWndProcComponent::NewWndProc() {
  if (IsHooked() || (IsDesigning() && !design_enabled_)) return false;
  const HWND window = GetOwnerHandle();
  if (window == nullptr || !subclass_.Attach(window)) return false;
  is_window_destroyed_ = false;
  if (handle_app_ && !std::exchange(is_application_hooked_, true))
    Application().HookMainWindow({this, &Self::AppWndProc});
  return true;
}

bool TVUXWndProcComponent::RestoreWndProc() {
  subclass_.Detach();
  if (std::exchange(is_application_hooked_, false)) Application().UnhookMainWindow({this, &Self::AppWndProc});
  is_window_destroyed_ = false;
  return true;
}

bool TVUXWndProcComponent::AppWndProc(TMessage&) { return true; }

void TVUXWndProcComponent::WndProc(TMessage& message) {
  // The last message still goes down the chain: the hooks below and the control itself learn from it that the window
  // is gone, also where Windows destroys it on its own, with a foreign parent or owner.
  if (is_window_destroyed_ && message.Msg != WM_NCDESTROY) return;
  if (message.Msg == WM_DESTROY) {
    if (owner_kind_ == TOwnerKind::kMDIChild) {
      RestoreWndProc();
      return;
    }
    is_window_destroyed_ = true;
  }
  TWindowSubclass::CallNext(message);
}

}  // namespace vux
