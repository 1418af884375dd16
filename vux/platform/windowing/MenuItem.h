#pragma once

#include <vux/platform/runtime/Component.h>
#include <vux/platform/runtime/Handle.h>
#include <vux/platform/windowing/ShortCut.h>

#include <memory>
#include <string>
#include <vector>

namespace vux {

class TActionLink;
class TBasicAction;
class TMenu;

/// The caption that makes an item a separator.
inline constexpr std::string_view cLineCaption = "-";

/// A command, a separator or a submenu. An item frees its sub-items with itself, whoever owns them.
class TMenuItem : public TComponent {
  VUX_CLASS(TMenuItem, TComponent);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TMenuItem();
  ~TMenuItem() override;

  /// Does what choosing the item does: raises OnClick or, without a handler, executes the action. An item with
  /// sub-items is clicked when its submenu opens. A disabled item does nothing.
  virtual void Click();

  TBasicAction* Action() const;
  void SetAction(TBasicAction* action);

  /// Whether a click toggles Checked.
  bool AutoCheck() const { return auto_check_; }
  void SetAutoCheck(bool value) { auto_check_ = value; }
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view value);
  bool Checked() const { return checked_; }
  void SetChecked(bool value);

  /// Shown in bold; at most one item of a submenu is.
  bool Default() const { return default_; }
  void SetDefault(bool value);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  std::uint8_t GroupIndex() const { return group_index_; }
  void SetGroupIndex(std::uint8_t value);
  int HelpContext() const { return help_context_; }
  void SetHelpContext(int value) { help_context_ = value; }
  const std::string& Hint() const { return hint_; }
  void SetHint(std::string_view value) { hint_ = value; }

  /// Checking a radio item unchecks the other radio items of its submenu that have the same GroupIndex.
  bool RadioItem() const { return radio_item_; }
  void SetRadioItem(bool value);
  TShortCut ShortCut() const { return short_cut_; }
  void SetShortCut(TShortCut value);
  bool Visible() const { return visible_; }
  void SetVisible(bool value);
  bool IsLine() const { return caption_ == cLineCaption; }

  // The tree

  TMenuItem* Parent() const { return parent_; }
  TMenu* GetParentMenu() const;
  int Count() const { return static_cast<int>(items_.size()); }
  TMenuItem* Items(int index) const { return items_[CheckedIndex(index, items_.size())]; }
  int IndexOf(const TMenuItem* item) const;

  /// The place among the parent's items; -1 without a parent.
  int MenuIndex() const { return parent_ != nullptr ? parent_->IndexOf(this) : -1; }
  void SetMenuIndex(int index);

  /// These raise EInvalidOperation for an item that is in a menu already, or that holds this one.
  void Add(TMenuItem* item) { Insert(Count(), item); }
  void Insert(int index, TMenuItem* item);

  /// These take an item out without freeing it.
  void Delete(int index);
  void Remove(TMenuItem* item);

  /// Frees all sub-items.
  void Clear();

  /// Lets the actions of the sub-items update themselves.
  void InitiateActions();

  /// The system's menu of the sub-items, made on first use and kept up to date from then on.
  HMENU Handle();

  void Loaded() override;
  void GetChildren(const TGetChildProc& proc, TComponent* root) override;
  bool HasParent() const override { return parent_ != nullptr; }
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* parent) override;

  TNotifyEvent OnClick;

 protected:
  void BeforeDestruction() override;

 private:
  friend class TMenu;
  class TLink;

  static void DestroyOneLevel(HMENU menu);

  std::vector<TWeakRef<TMenuItem>> Snapshot() const { return {items_.begin(), items_.end()}; }
  bool HasVisibleItems() const;
  void UncheckRadioSiblings();
  void ActionChange(bool keep_own_values);

  template <bool (TActionLink::*kIsLinked)() const>
  bool IsOwnValue() const;

  void EntryChanged();
  void ItemsChanged();
  void FillHandle();
  void ReleaseHandles();
  void AppendEntry(HMENU menu, bool in_menu_bar);

  TMenuItem* parent_ = nullptr;
  TMenu* menu_ = nullptr;  ///< set in a menu's root item only
  std::vector<TMenuItem*> items_;
  std::unique_ptr<TLink> action_link_;
  THandle<HMENU, &DestroyOneLevel> handle_;
  std::string caption_;
  std::string hint_;
  int help_context_ = 0;
  TShortCut short_cut_ = scNone;
  std::uint8_t group_index_ = 0;
  bool auto_check_ = false;
  bool checked_ = false;
  bool default_ = false;
  bool enabled_ = true;
  bool radio_item_ = false;
  bool visible_ = true;
};

}  // namespace vux
