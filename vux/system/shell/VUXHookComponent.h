#pragma once

#include <vux/core/base/VUXCustomComponent.h>
#include <vux/platform/windowing/WindowSubclass.h>

namespace vux {

/// The base of components that see the messages of any windowed control first. Hooks on one window come and go in any
/// order, the newest being asked first. Declares "Control" and "Enabled".
class TVUXHookComponent : public TVUXCustomComponent {
  VUX_CLASS(TVUXHookComponent, TVUXCustomComponent);
  static void Describe(TClassBuilder<Self>& type);

 public:
  /// A control that has no window yet is hooked only by `Loaded`, `Init` or enabling. It is forgotten when the hooked
  /// window is destroyed.
  TWinControl* Control() const { return control_; }
  void SetControl(TWinControl* value);

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);

  /// Installs the hook if Enabled, and removes it.
  virtual void Init();
  virtual void RestoreState() { RestoreWndProc(); }

  /// False when there is no control or it can have no window, it is hooked already, or at design time.
  bool NewWndProc();
  void RestoreWndProc() { subclass_.Detach(); }

  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;

 protected:
  void BeforeDestruction() override;

  /// The base passes the message on, which may free this component.
  virtual void WndProc(TMessage& message);

 private:
  TWindowSubclass subclass_{{this, &Self::WndProc}};
  TWeakRef<TWinControl> control_;
  bool enabled_ = true;
};

}  // namespace vux
