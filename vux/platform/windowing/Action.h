#pragma once

#include <vux/platform/runtime/Component.h>
#include <vux/platform/windowing/ShortCut.h>

#include <string>
#include <vector>

namespace vux {

class TActionLink;
class TCustomActionList;

/// A command that several buttons and menu items can share. Each of these clients holds a TActionLink to it.
class TBasicAction : public TComponent {
  VUX_CLASS(TBasicAction, TComponent);
  static void Describe(TClassBuilder<Self>& type);

 public:
  /// Carries the command out. False when nobody did.
  virtual bool Execute();

  /// Lets the program bring the action's state up to date. False when nobody did.
  virtual bool Update();

  /// The client that set the running `Execute` off; null otherwise.
  TComponent* ActionComponent() const { return action_component_; }

  TNotifyEvent OnExecute;
  TNotifyEvent OnUpdate;

 protected:
  /// Raises the OnChange of every link.
  void Changed();

  /// An entry becomes null if its link dies during the walk.
  std::vector<TWeakRef<TActionLink>> Links() const { return links_; }

 private:
  friend class TActionLink;

  std::vector<TWeakRef<TActionLink>> links_;
  TWeakRef<TComponent> action_component_;
};

/// An action with a caption, a state and a short cut, which its clients take over.
class TCustomAction : public TBasicAction {
  VUX_CLASS(TCustomAction, TBasicAction);
  static void Describe(TClassBuilder<Self>& type);

 public:
  /// Updates the action and, if it is enabled, offers it to its list, the application and OnExecute, in this order.
  bool Execute() override;
  bool Update() override;

  TCustomActionList* ActionList() const { return action_list_; }
  void SetActionList(TCustomActionList* list);

  /// Whether `Execute` toggles Checked.
  bool AutoCheck() const { return auto_check_; }
  void SetAutoCheck(bool value);
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view value);
  const std::string& Category() const { return category_; }
  void SetCategory(std::string_view value) { category_ = value; }
  bool Checked() const { return checked_; }
  void SetChecked(bool value);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);

  /// Of the actions of one list that share a positive group index, at most one is checked.
  int GroupIndex() const { return group_index_; }
  void SetGroupIndex(int value);
  int HelpContext() const { return help_context_; }
  void SetHelpContext(int value);
  const std::string& Hint() const { return hint_; }
  void SetHint(std::string_view value);

  /// The action's picture in its list's Images; -1 for none.
  int ImageIndex() const { return image_index_; }
  void SetImageIndex(int value);
  TShortCut ShortCut() const { return short_cut_; }
  void SetShortCut(TShortCut value);
  bool Visible() const { return visible_; }
  void SetVisible(bool value);

  bool HasParent() const override { return action_list_ != nullptr; }
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* parent) override;

 protected:
  void BeforeDestruction() override;

 private:
  friend class TCustomActionList;

  template <class Field, class Value>
  void Propagate(Field& field, Value value, void (TActionLink::*set_in_client)(Value));
  void UncheckGroup();

  TCustomActionList* action_list_ = nullptr;
  std::string caption_;
  std::string category_;
  std::string hint_;
  int group_index_ = 0;
  int help_context_ = 0;
  int image_index_ = -1;
  TShortCut short_cut_ = scNone;
  bool auto_check_ = false;
  bool checked_ = false;
  bool enabled_ = true;
  bool visible_ = true;
};

/// The action that a form holds.
class TAction : public TCustomAction {
  VUX_CLASS(TAction, TCustomAction);
  static void Describe(TClassBuilder<Self>& type);
};

}  // namespace vux
