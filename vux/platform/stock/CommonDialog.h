#pragma once

#include <vux/platform/runtime/Component.h>
#include <vux/platform/runtime/FunctionRef.h>
#include <vux/platform/runtime/Win32.h>

namespace vux {

/// A component that shows one of the system's dialogs.
class TCommonDialog : public TComponent {
  VUX_CLASS(TCommonDialog, TComponent);
  static void Describe(TClassBuilder<Self>& type);

 public:
  /// True when the user has confirmed; only then do the properties change.
  virtual bool Execute() = 0;

  /// The topic of the help button, where the options add one.
  int HelpContext() const { return help_context_; }
  void SetHelpContext(int value) { help_context_ = value; }

 protected:
  /// Calls `show` with the window to own the dialog and all others disabled. False too if the component has died.
  bool RunModal(TFunctionRef<bool(HWND owner)> show);

  /// A hook procedure that answers the help button.
  static UINT_PTR CALLBACK HelpHook(HWND dialog, UINT msg, WPARAM wparam, LPARAM lparam);

 private:
  int help_context_ = 0;
};

}  // namespace vux
