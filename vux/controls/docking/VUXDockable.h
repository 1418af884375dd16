#pragma once

#include <vux/controls/docking/VUXDockGeometry.h>
#include <vux/core/base/VUXEvents.h>
#include <vux/core/base/VUXMessages.h>
#include <vux/platform/runtime/Reader.h>
#include <vux/platform/windowing/MessageHook.h>
#include <vux/platform/windowing/WinControl.h>

namespace vux {

/// How a docking control starts out, and so the defaults of its properties.
struct TVUXDockSettings {
  bool adjust_docked_size = true;
  bool reflect_own_changes = true;
  TVUXDockPosition position = TVUXDockPosition::dpRight;
};

/// Makes a control stand beside a windowed control, and follow that one's bounds, Enabled and Visible. A windowed
/// control carries at most one of these. `Root` has a virtual `BoundsChange`.
///
/// The descendant's `Describe` calls DeclareDocking, and publishes `Control` under the name that suits it.
template <std::derived_from<TControl> Root, TVUXDockSettings kDefaults = TVUXDockSettings{}>
class TVUXDockable : public Root {
 public:
  TWinControl* Control() const { return control_; }
  /// Raises an exception, and leaves no control, if something else is docked to that one already.
  void SetControl(TWinControl* value);

  /// Whether there is a control and it is being followed.
  bool HasControl() const { return docked_ && control_ != nullptr; }

  /// Whether to be as long as the control's side.
  bool AdjustDockedSize() const { return adjust_docked_size_; }
  void SetAdjustDockedSize(bool value) { UpdatePlacement(adjust_docked_size_, value); }

  bool Docked() const { return docked_; }
  void SetDocked(bool value);

  /// The pixels between the two.
  int Margin() const { return margin_; }
  void SetMargin(int value) { UpdatePlacement(margin_, value); }

  TVUXDockPosition Position() const { return position_; }
  void SetPosition(TVUXDockPosition value) { UpdatePlacement(position_, value); }

  /// Whether the control follows in turn when this one is moved or resized.
  bool ReflectOwnChanges() const { return reflect_own_changes_; }
  void SetReflectOwnChanges(bool value) {
    if (vux::StoreIfChanged(reflect_own_changes_, value)) AdjustToButton();
  }

  void DefineProperties(TFiler& filer) override {
    Root::DefineProperties(filer);
    filer.DefineProperty("AdjustSize", [this](TReader& reader) { adjust_docked_size_ = reader.ReadBoolean(); });
  }

  void Loaded() override {
    Root::Loaded();
    DockAfterLoading();
  }

  void Notification(TComponent* component, TOperation operation) override {
    Root::Notification(component, operation);
    if (operation == TOperation::opRemove && component == control_) SetControl(nullptr);
  }

 protected:
  /// Declares "AdjustDockedSize", "Docked", "Margin", "Position" and "ReflectOwnChanges".
  template <class Class>
  static void DeclareDocking(TClassBuilder<Class>& type);

  void BeforeDestruction() override {
    RestoreWndProc();
    Root::BeforeDestruction();
  }

  void BoundsChange(TVUXBoundsChangeState state) override {
    const TLifeGuard alive(this);
    Root::BoundsChange(state);
    if (alive) AdjustToButton();
  }

  /// `Control` is another now, or none.
  virtual void ControlChanged() {}

  virtual void DockAfterLoading() { DockControl(); }
  virtual void ControlWindowDestroyed() { SetControl(nullptr); }

  /// Starts to follow the control, and goes to its side. Does nothing while loading.
  void DockControl();

  /// Start and stop listening to the control.
  void InitWndProc();
  void RestoreWndProc() { hook_.Detach(); }

  /// Goes to the control's side.
  void AdjustToControl();

  /// With ReflectOwnChanges, brings the control to this one's side.
  void AdjustToButton();

  /// Gives the focus to a visible control. False if it has refused.
  bool FocusDockedControl();

 private:
  template <class T>
  void UpdatePlacement(T& field, T value) {
    if (vux::StoreIfChanged(field, value)) AdjustToControl();
  }

  void StoreControl(TWinControl* control) {
    control_ = control;
    ControlChanged();
  }

  bool CanAdjust() const { return !is_adjusting_ && HasControl() && control_->Align() == TAlign::alNone; }
  void OwnWndProc(TMessage& message);
  void FollowVisibility(bool visible);
  /// Whoever calls ShowWindow on the control's window, as a caller written for the system's own controls does.
  void FollowShowWindow(bool shown);

  TMessageHook hook_{{this, &TVUXDockable::OwnWndProc}};
  TWeakRef<TWinControl> control_;
  int margin_ = 1;
  TVUXDockPosition position_ = kDefaults.position;
  bool adjust_docked_size_ = kDefaults.adjust_docked_size;
  bool reflect_own_changes_ = kDefaults.reflect_own_changes;
  bool docked_ = true;
  bool is_adjusting_ = false;
  bool hidden_by_control_ = false;
};

template <std::derived_from<TControl> Root, TVUXDockSettings kDefaults>
template <class Class>
void TVUXDockable<Root, kDefaults>::DeclareDocking(TClassBuilder<Class>& type) {
  using Dock = TVUXDockable;
  type.Declare("AdjustDockedSize", &Dock::AdjustDockedSize, &Dock::SetAdjustDockedSize)
      .Default(kDefaults.adjust_docked_size);
  type.Declare("Docked", &Dock::Docked, &Dock::SetDocked).Default(true);
  type.Declare("Margin", &Dock::Margin, &Dock::SetMargin).Default(1);
  type.Declare("Position", &Dock::Position, &Dock::SetPosition).Default(kDefaults.position);
  type.Declare("ReflectOwnChanges", &Dock::ReflectOwnChanges, &Dock::SetReflectOwnChanges)
      .Default(kDefaults.reflect_own_changes);
}

template <std::derived_from<TControl> Root, TVUXDockSettings kDefaults>
void TVUXDockable<Root, kDefaults>::SetControl(TWinControl* value) {
  if (value == control_ || static_cast<TControl*>(value) == this) return;
  RestoreWndProc();
  const LRESULT rival = value != nullptr ? value->Perform(CM_VUXDOCKQUERY) : 0;
  StoreControl(rival == 0 ? value : nullptr);
  if (value == nullptr) return;
  if (rival != 0) VUXRaiseDockError(*reinterpret_cast<const TComponent*>(rival), *value);
  value->FreeNotification(this);
  DockControl();
}

template <std::derived_from<TControl> Root, TVUXDockSettings kDefaults>
void TVUXDockable<Root, kDefaults>::SetDocked(bool value) {
  if (!vux::StoreIfChanged(docked_, value)) return;
  if (docked_) {
    DockControl();
  } else {
    RestoreWndProc();
  }
}

template <std::derived_from<TControl> Root, TVUXDockSettings kDefaults>
void TVUXDockable<Root, kDefaults>::DockControl() {
  if (!HasControl() || this->IsLoading()) return;
  InitWndProc();
  AdjustToControl();
}

template <std::derived_from<TControl> Root, TVUXDockSettings kDefaults>
void TVUXDockable<Root, kDefaults>::InitWndProc() {
  if (!HasControl()) return;
  try {
    if (control_->CanCreateHandle()) control_->HandleNeeded();
    hook_.Attach(*control_);
  } catch (const Exception&) {
    RestoreWndProc();  // a control that cannot have a window has no place to follow
  }
}

template <std::derived_from<TControl> Root, TVUXDockSettings kDefaults>
void TVUXDockable<Root, kDefaults>::AdjustToControl() {
  if (!CanAdjust() || !control_->HandleAllocated()) return;
  const TScopedMember adjusting(this, is_adjusting_, true);
  this->SetBoundsRect(
      VUXDockedBounds(control_->BoundsRect(), this->BoundsRect().Size(), position_, margin_, adjust_docked_size_));
}

template <std::derived_from<TControl> Root, TVUXDockSettings kDefaults>
void TVUXDockable<Root, kDefaults>::AdjustToButton() {
  if (!reflect_own_changes_ || !CanAdjust()) return;
  const TScopedMember adjusting(this, is_adjusting_, true);
  control_->SetBoundsRect(VUXDockedBounds(this->BoundsRect(), control_->BoundsRect().Size(), VUXOppositeSide(position_),
                                          margin_, adjust_docked_size_));
}

template <std::derived_from<TControl> Root, TVUXDockSettings kDefaults>
bool TVUXDockable<Root, kDefaults>::FocusDockedControl() {
  try {
    if (HasControl() && control_->Visible()) control_->SetFocus();
    return true;
  } catch (const Exception&) {
    return false;
  }
}

template <std::derived_from<TControl> Root, TVUXDockSettings kDefaults>
void TVUXDockable<Root, kDefaults>::OwnWndProc(TMessage& message) {
  const TLifeGuard alive(this);
  hook_.CallNext(message);
  if (!alive || !HasControl()) return;
  switch (message.Msg) {
    case WM_MOVE:
    case WM_SIZE:
      return AdjustToControl();
    case WM_ENABLE:
      return this->SetEnabled(message.WParam != 0);
    case WM_SHOWWINDOW:
      return FollowShowWindow(message.WParam != 0);
    case CM_VISIBLECHANGED:
      // Visible shows and hides the window through SetWindowPos, which sends no WM_SHOWWINDOW.
      return FollowVisibility(control_->Visible());
    case CM_VUXDOCKQUERY:
      message.Result = reinterpret_cast<LRESULT>(static_cast<TComponent*>(this));
      return;
    case WM_DESTROY:
      return ControlWindowDestroyed();
  }
}

template <std::derived_from<TControl> Root, TVUXDockSettings kDefaults>
void TVUXDockable<Root, kDefaults>::FollowShowWindow(bool shown) {
  // The system also hides a child window that it destroys, which is no hiding of the control when the window is merely
  // replaced. And the first showing of the control's window, with its form, brings back no one that the form keeps
  // hidden: only one that the control's hiding took away.
  if (control_->InState(TControlStateFlag::csDestroyingHandle) || (shown && !hidden_by_control_)) return;
  FollowVisibility(shown);
}

template <std::derived_from<TControl> Root, TVUXDockSettings kDefaults>
void TVUXDockable<Root, kDefaults>::FollowVisibility(bool visible) {
  if (this->IsDesigning()) return;
  const bool changes = visible != this->Visible();
  hidden_by_control_ = !visible && (changes || hidden_by_control_);
  if (!changes) return;
  const TLifeGuard alive(this);
  if (visible) AdjustToControl();
  if (alive) this->SetVisible(visible);
}

}  // namespace vux
