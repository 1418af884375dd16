#pragma once

#include <vux/platform/windowing/Action.h>

namespace vux {

class TCustomImageList;

/// A handler that sets `handled` keeps the action from its own event.
using TActionEvent = TEvent<void(TBasicAction* action, bool& handled)>;

/// Holds the actions of a form and their pictures, and frees the actions with itself.
class TCustomActionList : public TComponent {
  VUX_CLASS(TCustomActionList, TComponent);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TCustomAction* Actions(int index) const { return actions_[CheckedIndex(index, actions_.size())]; }

  /// The actions as they are now. An entry becomes null if its action dies during the walk.
  std::vector<TWeakRef<TCustomAction>> Actions() const { return {actions_.begin(), actions_.end()}; }

  TCustomImageList* Images() const { return images_; }
  void SetImages(TCustomImageList* images);

  // The actions and forms reach these three through the list's virtual table, so that a program without an action
  // list does not carry the code of one.

  /// Raise OnExecute and OnUpdate, and tell whether the handler dealt with the action.
  virtual bool ExecuteAction(TBasicAction& action);
  virtual bool UpdateAction(TBasicAction& action);

  /// Executes the action that has the key combination of a key-down message. False when none was carried out.
  virtual bool IsShortCut(const TMessage& message);

  void GetChildren(const TGetChildProc& proc, TComponent* root) override;

  TActionEvent OnExecute;
  TActionEvent OnUpdate;

 protected:
  void BeforeDestruction() override;

 private:
  friend class TCustomAction;

  std::vector<TCustomAction*> actions_;
  TWeakRef<TCustomImageList> images_;
};

/// The action list that a form holds.
class TActionList : public TCustomActionList {
  VUX_CLASS(TActionList, TCustomActionList);
  static void Describe(TClassBuilder<Self>& type);
};

}  // namespace vux
