#include <vux/platform/windowing/ActionList.h>
#include <vux/platform/windowing/Form.h>
#include <vux/platform/windowing/Menu.h>
#include <vux/platform/windowing/Screen.h>

// A form's share in the focus, the dialog keys, the short cuts and the actions.

namespace vux {
namespace {

[[noreturn]] void RaiseCannotFocus() { throw EInvalidOperation("Cannot focus a disabled or invisible window"); }

/// Calls `action` for each parent of `control` that is a `T`, the innermost first. It may free them.
template <class T>
void ForEachParent(const TControl& control, const auto& action) {
  for (TWeakRef<TWinControl> parent = control.Parent(); parent; parent = parent ? parent->Parent() : nullptr) {
    if (parent->InheritsFrom(T::StaticClass())) action(static_cast<T&>(*parent));
  }
}

/// The child of `ancestor` in which `control` lies.
TWinControl& ChildOnWayTo(TWinControl& control, const TWinControl& ancestor) {
  TWinControl* child = &control;
  while (child->Parent() != &ancestor) child = child->Parent();
  return *child;
}

void InitiateActionsIn(TWinControl& parent) {
  for (const TWeakRef<TControl>& control : parent.Controls()) {
    if (control && control->Visible()) control->InitiateAction();
    TWinControl* container = control ? control->AsWinControl() : nullptr;
    if (container != nullptr && container->Showing()) InitiateActionsIn(*container);
  }
}

}  // namespace

// The active control

void TCustomForm::SetActiveControl(TWinControl* control) {
  if (control == active_control_) return;
  if (control != nullptr) {
    const bool may_be_hidden = IsLoading() || IsDesigning();
    if (control == this || !ContainsControl(control) || !(may_be_hidden || control->CanFocus())) RaiseCannotFocus();
  }
  active_control_ = control;
  if (IsLoading() || IsDestroying()) return;
  const TLifeGuard alive(this);
  if (HoldsFocus()) SetWindowFocus();
  if (alive) ActiveChanged();
}

void TCustomForm::FocusControl(TWinControl& control) {
  const TLifeGuard alive(this);
  SetActiveControl(&control == this ? nullptr : &control);
  if (alive && HandleAllocated() && IsWindowVisible(WindowHandle()) && Enabled()) SetFocus();
}

void TCustomForm::DefocusControl(TWinControl& control, bool removing) {
  if (removing && control.ContainsControl(entered_control_)) entered_control_ = control.Parent();
  ForEachParent<TCustomForm>(control, [&](TCustomForm& form) {
    if (&form != this && control.ContainsControl(form.active_control_)) form.active_control_ = nullptr;
  });
  if (&control != this && control.ContainsControl(active_control_)) SetActiveControl(nullptr);
}

void TCustomForm::SetFocus() {
  if (Parent() != nullptr) return Base::SetFocus();
  if (!Visible() || !Enabled()) RaiseCannotFocus();
  if (IsChildWindow()) ChooseActiveControl();
  SetWindowFocus();
}

bool TCustomForm::HoldsFocus() const {
  if (!IsChildWindow()) return active_;
  const HWND focus = GetFocus();
  return focus != nullptr && (focus == WindowHandle() || IsChild(WindowHandle(), focus));
}

void TCustomForm::ChooseActiveControl() {
  if (active_control_ || IsDesigning() || ActiveMDIChild() != nullptr) return;
  active_control_ = FindNextControl(nullptr, true, true, false);
  if (active_control_) ActiveChanged();
}

/// Gives the system's focus to the active control, or else to the active MDI child, or else to the form itself.
void TCustomForm::SetWindowFocus() {
  if (active_control_ && !IsDesigning()) {
    ::SetFocus(active_control_->Handle());
  } else if (TCustomForm* child = ActiveMDIChild()) {
    child->SetWindowFocus();
  } else {
    ::SetFocus(Handle());
  }
}

// Activation

void TCustomForm::WMActivate(const TMessage& message) {
  const bool is_minimized = message.WParamHi() != 0;
  SetActive(message.WParamLo() != WA_INACTIVE && !is_minimized);
}

void TCustomForm::SetActive(bool value) {
  active_ = value;
  if (TCustomForm* child = ActiveMDIChild()) {
    child->active_ = value;
    if (value) child->ChooseActiveControl();
  }
  if (!value || IsDestroying() || InState(csDestroyingHandle)) return;
  ChooseActiveControl();
  SetWindowFocus();
}

/// Lets the active control have a focus that has come to the form's own window. False if there is none to take it.
bool TCustomForm::PassFocusOn(TMessage& message) {
  const TWeakRef<TWinControl> control = active_control_;
  if (!control || IsDesigning() || !IsWindowVisible(control->WindowHandle()) || !control->CanFocus()) return false;
  if (IsMDIChild()) DefaultHandler(message);  // makes this the active child
  if (control) ::SetFocus(control->WindowHandle());
  return true;
}

// Entering and leaving

bool TCustomForm::SetFocusedControl(TWinControl& control) {
  if (IsDestroying()) return false;
  const TWeakRef<TWinControl> target = &control;
  const TLifeGuard alive(this);
  Screen().SetActive(*this, control);
  RememberActiveControl(control);
  if (!alive || !target || control.InState(csFocusing)) return false;

  const TControlStateScope focusing(control, csFocusing);
  if (!TakeFocusFromOtherForm(target) || !MoveFocusTo(target)) return false;
  Screen().ReportActiveChange();
  return target != nullptr;
}

/// Also in the forms that lie between this one and the control.
void TCustomForm::RememberActiveControl(TWinControl& control) {
  if (IsDesigning()) return;
  if (IsMDIChild() && mdi_frame_) mdi_frame_->active_control_ = nullptr;
  if (&control == this && StoreIfChanged(active_control_, nullptr)) ActiveChanged();
  ForEachParent<TCustomForm>(control, [&control](TCustomForm& form) {
    if (StoreIfChanged(form.active_control_, &control)) form.ActiveChanged();
  });
}

bool TCustomForm::TakeFocusFromOtherForm(const TWeakRef<TWinControl>& target) {
  TScreen& screen = Screen();
  if (screen.activated_form_ == this) return true;
  const TLifeGuard alive(this);
  const auto is_still_wanted = [&] { return alive && target && screen.ActiveControl() == target; };
  if (TCustomForm* previous = std::exchange(screen.activated_form_, nullptr)) previous->Perform(CM_DEACTIVATE);
  if (!is_still_wanted()) return false;
  screen.activated_form_ = this;
  Perform(CM_ACTIVATE);
  return is_still_wanted();
}

/// Leaves the controls up to the common parent and enters those down to `target`, one at a time, since each handler
/// may send the focus elsewhere.
bool TCustomForm::MoveFocusTo(const TWeakRef<TWinControl>& target) {
  if (entered_control_ == target) return true;
  const TLifeGuard alive(this);
  while (alive && target && Screen().ActiveControl() == target && ContainsControl(target)) {
    TWinControl* entered = ContainsControl(entered_control_) ? entered_control_.Get() : this;
    if (entered == target) {
      entered_control_ = entered;
      AnnounceFocus(*entered);
      return alive && target;
    }
    const bool enters = entered->ContainsControl(target);
    entered_control_ = enters ? &ChildOnWayTo(*target, *entered) : entered->Parent();
    enters ? entered_control_->Perform(CM_ENTER) : entered->Perform(CM_EXIT);
  }
  return false;
}

void TCustomForm::AnnounceFocus(TWinControl& control) {
  const TLifeGuard alive(this);
  const TWeakRef<TWinControl> focused = &control;
  ForEachParent<TScrollingWinControl>(control, [&focused](TScrollingWinControl& parent) {
    if (focused) parent.AutoScrollInView(*focused);
  });
  if (alive && focused) Perform(CM_FOCUSCHANGED, 0, ToLParam(focused.Get()));
}

// Keys and actions

void TCustomForm::CMDialogKey(TMessage& message) {
  if (Parent() != nullptr || GetKeyState(VK_MENU) < 0) return Base::Dispatch(message);
  const int key = message.CharCode();
  if (key == VK_TAB && GetKeyState(VK_CONTROL) >= 0) {
    message.Result = 1;
    SelectNext(active_control_, GetKeyState(VK_SHIFT) >= 0, true);
  } else if (IsOneOf(key, VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN) && active_control_) {
    message.Result = 1;
    active_control_->Parent()->SelectNext(active_control_, IsOneOf(key, VK_RIGHT, VK_DOWN), false);
  } else {
    Base::Dispatch(message);
  }
}

bool TCustomForm::IsShortCut(TMessage& message) {
  const TLifeGuard alive(this);
  bool handled = false;
  OnShortCut(message, handled);
  if (handled || !alive) return true;
  if ((menu_ && menu_->IsShortCut(message)) || !alive) return true;
  for (TComponent* component : Components()) {
    auto* list = dynamic_cast<TCustomActionList*>(component);
    if (list != nullptr && list->IsShortCut(message)) return true;
  }
  return false;
}

void TCustomForm::UpdateActions() {
  if (IsDesigning() || !Showing()) return;
  const TLifeGuard alive(this);
  InitiateAction();
  if (alive && menu_) menu_->Items().InitiateActions();
  if (alive) InitiateActionsIn(*this);
}

}  // namespace vux
