#pragma once

#include <vux/platform/ide/Designer.h>
#include <vux/platform/runtime/FunctionRef.h>
#include <vux/platform/windowing/Form.h>

namespace vux {

VUX_ENUM(TEditAction, eaCut, eaCopy, eaPaste, eaDelete, eaSelectAll);
VUX_ENUM(TEditStateFlag, esCanCut, esCanCopy, esCanPaste, esCanDelete, esCanSelectAll);
using TEditState = TSet<TEditStateFlag>;

/// A window beside the designer that hears what happens in it. While it is active, Delete and Ctrl+A, Ctrl+X, Ctrl+C
/// and Ctrl+V come to `EditAction`.
class TDesignWindow : public TForm {
  VUX_CLASS(TDesignWindow, TForm);

 public:
  /// The designer that the window works for; null once that has gone. (A form's own designer is the one that edits it.)
  IDesigner* Designer() const { return designer_; }
  void SetDesigner(IDesigner* value) { designer_ = value; }

  /// A name for a component that is pasted into the window.
  virtual std::string UniqueName(TComponent& component);

  virtual TEditState GetEditState() { return {}; }
  /// True when the window has done it. Delete is sent only while `GetEditState` allows it.
  virtual bool EditAction(TEditAction action);

  // The designer's events. A window may free itself in any of them.

  /// The component is still whole.
  virtual void ItemDeleted(IDesigner& designer, TPersistent& item);
  virtual void ItemInserted(IDesigner& designer, TPersistent& item);
  virtual void ItemsModified(IDesigner& designer);
  virtual void SelectionChanged(IDesigner& designer, const TDesignerSelections& selection);
  virtual void DesignerOpened(IDesigner& designer);
  /// The form is still whole.
  virtual void DesignerClosed(IDesigner& designer);

  bool IsShortCut(TMessage& message) override;

 protected:
  /// Hands a selection to the designer, which tells all design windows of it, this one too.
  void SetSelection(const TDesignerSelections& selection);

  /// The window has become the active one.
  virtual void Activated() {}
  void Activate() override;
  void CreateParams(TCreateParams& params) override;

 private:
  TWeakRef<IDesigner> designer_;
};

/// For the designer: calls `notify` with each design window there is. What it raises goes to the application.
void NotifyDesignWindows(TFunctionRef<void(TDesignWindow&)> notify);

}  // namespace vux
