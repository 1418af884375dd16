#pragma once

#include <vux/platform/windowing/Action.h>

namespace vux {

/// Ties one client, which owns the link, to an action. The link loses its action when that dies.
///
/// A descendant knows its client. It narrows each `Is...Linked` to "the client's value equals the action's" (such a
/// value is not stored with the client), and passes each `Set...` on to the client if the value is linked.
class TActionLink : public TObject {
 public:
  ~TActionLink() override;

  TBasicAction* Action() const { return action_; }
  void SetAction(TBasicAction* action);

  /// The action, if it is one that has a caption and a state.
  TCustomAction* CustomAction() const;

  /// Executes the action on behalf of `client`. False when nobody carried it out.
  bool Execute(TComponent* client = nullptr);
  bool Update();

  virtual bool IsCaptionLinked() const { return CustomAction() != nullptr; }
  virtual bool IsCheckedLinked() const { return CustomAction() != nullptr; }
  virtual bool IsEnabledLinked() const { return CustomAction() != nullptr; }
  virtual bool IsHelpContextLinked() const { return CustomAction() != nullptr; }
  virtual bool IsHintLinked() const { return CustomAction() != nullptr; }
  virtual bool IsShortCutLinked() const { return CustomAction() != nullptr; }
  virtual bool IsVisibleLinked() const { return CustomAction() != nullptr; }

  // The action calls these while it still has the old value.
  virtual void SetCaption(std::string_view) {}
  virtual void SetChecked(bool) {}
  virtual void SetEnabled(bool) {}
  virtual void SetHelpContext(int) {}
  virtual void SetHint(std::string_view) {}
  virtual void SetShortCut(TShortCut) {}
  virtual void SetVisible(bool) {}

  /// Raised, with the action as sender, after each change of the action.
  TNotifyEvent OnChange;

 private:
  TWeakRef<TBasicAction> action_;
};

}  // namespace vux
