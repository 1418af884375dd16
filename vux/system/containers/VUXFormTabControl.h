#pragma once

#include <vux/controls/base/VUXControlMixins.h>
#include <vux/platform/stock/TabControl.h>
#include <vux/system/containers/VUXFormHost.h>

#include <memory>
#include <vector>

namespace vux {

/// A tab control with one tab for each of its forms. Ctrl+Tab and Ctrl+Shift+Tab step through them, also from within
/// a form that keeps no Parent (UseResForms). Removing a form activates the one that takes its place.
class TVUXFormTabControl : public TVUXFormHost<TVUXLibraryControl<TCustomTabControl>> {
  VUX_CLASS(TVUXFormTabControl, TVUXFormHost);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXFormTabControl();
  ~TVUXFormTabControl() override;

  /// As AddFormClass; a caption that is not empty replaces the form's.
  int AddFormClassExt(const TClass& form_class, bool activate, std::string_view caption);

  /// Activates the first form of exactly that caption, and tells whether there is one.
  bool SetActiveFormByName(std::string_view name);

 protected:
  void Dispatch(TMessage& message) override;
  void AlignControls(TControl* control, TRect& rect) override;
  void Change() override;

  void ActiveFormChanged() override;
  void FormAdded(TCustomForm& form) override;
  void FormMoved(int from, int to) override;
  void FormRemoved(int index) override;

 private:
  class TKeyHook;

  /// Activates a form, and leaves the selection on the active form's tab if that is refused.
  void SwitchTo(int index);
  /// Steps to the next form, or the previous one with Shift, if the message is Ctrl+Tab as a dialog key.
  bool StepByKey(TMessage& message);

  /// One for each form that was added. A form that keeps no Parent is the outermost form of its controls, so their
  /// dialog keys go to it and never reach the tab control.
  std::vector<std::unique_ptr<TKeyHook>> key_hooks_;
};

}  // namespace vux
