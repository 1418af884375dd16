#pragma once

#include <vux/core/base/VUXCustomComponent.h>
#include <vux/platform/windowing/WindowSubclass.h>

namespace vux {

class TForm;

/// The base of the components that decorate their owner form by seeing its window's messages first.
///
/// The hook is installed when the component has been loaded or is enabled; one made in code calls `Init`. Several on
/// one form come and go in any order, the newest seeing each message first. Of what follows WM_DESTROY only
/// WM_NCDESTROY is passed on, which ends the hook with its window; for an MDI child, whose hook ends at once, not
/// WM_DESTROY either.
///
/// Declares "Enabled", "DesignEnabled" and "HandleApp" for descendants to publish.
class TVUXWndProcComponent : public TVUXCustomComponent {
  VUX_CLASS(TVUXWndProcComponent, TVUXCustomComponent);
  static void Describe(TClassBuilder<Self>& type);

 public:
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);

  /// Whether the form is hooked at design time too.
  bool DesignEnabled() const { return design_enabled_; }
  void SetDesignEnabled(bool value);

  /// Whether the application's window is hooked as well. Can be changed only while loading or designing.
  bool HandleApp() const { return handle_app_; }
  void SetHandleApp(bool value);

  /// Installs the hook if Enabled. A descendant also puts up its decoration.
  virtual void Init();
  /// Removes the hook. A descendant also takes its decoration down.
  virtual void RestoreState();

  /// False when there is no window, it is hooked already, or design time forbids it.
  bool NewWndProc();
  bool RestoreWndProc();
  /// A hook ends with its window, also where a newer hook has kept the last message from it.
  bool IsHooked() const { return IsWindow(subclass_.Window()); }

  /// Removes the hook, and only then switches Enabled off.
  void SilentRemove();

  /// Null when the owner is no form.
  TForm* GetOwnerForm() const;
  /// The window to hook, which is created if need be; null where there can be none.
  HWND GetOwnerHandle() const;
  /// Whether the owner has its window, and this component is neither loading nor being destroyed.
  bool ValidOwner() const;

  void Loaded() override;

 protected:
  enum class TOwnerKind { kOther, kMDIChild, kMDIFrame };

  void AfterConstruction() override;
  void BeforeDestruction() override;

  /// The application window's messages, with HandleApp. True says that the message is handled.
  virtual bool AppWndProc(TMessage& message);
  /// The hooked window's messages. The base passes them on, which may free this component.
  virtual void WndProc(TMessage& message);
  virtual void DesignEnabledChanged();
  virtual void EnabledChanged() {}

  TOwnerKind OwnerKind() const { return owner_kind_; }
  /// Whether the hooked window has had its WM_DESTROY.
  bool IsWindowDestroyed() const { return is_window_destroyed_; }

  // For a descendant's constructor.

  /// On an MDI frame, hooks the form's own window instead of its client window.
  void UseFormWindow() { use_form_window_ = true; }
  void AlwaysHandleApp() { handle_app_ = true; }

 private:
  TWindowSubclass subclass_{{this, &Self::WndProc}};
  TOwnerKind owner_kind_ = TOwnerKind::kOther;
  bool enabled_ = true;
  bool design_enabled_ = false;
  bool handle_app_ = false;
  bool use_form_window_ = false;
  bool is_application_hooked_ = false;
  bool is_window_destroyed_ = false;
};

}  // namespace vux
