/*
 * Keeps a tree of menu items and mirrors it in system menus, which are made only once a handle is
 * asked for. Setters store a value and call EntryChanged, which has the parent fill its menu anew;
 * ItemsChanged passes a change further up only when an item turns into a submenu or back. Values
 * can also come from an action through ActionChange, and TLink tells by comparison which of them
 * still match. The tree holds plain pointers, so parent_ and items_ have to change together, and
 * an item leaves its parent before it is destroyed.
 */
#include <vux/platform/windowing/ActionLink.h>
#include <vux/platform/windowing/Menu.h>
#include <vux/platform/windowing/MenuItem.h>

#include <algorithm>

namespace vux {
namespace {

void RemoveEntries(HMENU menu) {
  // Counts down because each removal shifts the positions behind it.
  for (int position = GetMenuItemCount(menu) - 1; position >= 0; --position) RemoveMenu(menu, position, MF_BYPOSITION);
}

}  // namespace

/// Says which of an item's values are its action's. The values themselves arrive through ActionChange.
class TMenuItem::TLink : public TActionLink {
 public:
  explicit TLink(TMenuItem& item) : item_(item) {
    // The reference to the item stays valid because the item owns its link. Passing false makes a
    // change of the action overwrite all the linked values.
    OnChange = [&item](TObject*) { item.ActionChange(false); };
  }

  bool IsCaptionLinked() const override { return Follows(item_.caption_, &TCustomAction::Caption); }
  bool IsCheckedLinked() const override { return Follows(item_.checked_, &TCustomAction::Checked); }
  bool IsEnabledLinked() const override { return Follows(item_.enabled_, &TCustomAction::Enabled); }
  bool IsHelpContextLinked() const override { return Follows(item_.help_context_, &TCustomAction::HelpContext); }
  bool IsHintLinked() const override { return Follows(item_.hint_, &TCustomAction::Hint); }
  bool IsShortCutLinked() const override { return Follows(item_.short_cut_, &TCustomAction::ShortCut); }
  bool IsVisibleLinked() const override { return Follows(item_.visible_, &TCustomAction::Visible); }

 private:
  // Nothing records where a value came from: one set by hand that happens to equal the action's
  // counts as linked too.
  bool Follows(const auto& value, auto action_value) const {
    const TCustomAction* action = CustomAction();
    return action != nullptr && (action->*action_value)() == value;
  }

  TMenuItem& item_;
};

template <bool (TActionLink::*kIsLinked)() const>
bool TMenuItem::IsOwnValue() const {
  // Without a link every value is the item's own.
  return !action_link_ || !(*action_link_.*kIsLinked)();
}

void TMenuItem::Describe(TClassBuilder<Self>& type) {
  using Link = TActionLink;
  type.Publish("Action", &Self::Action, &Self::SetAction);
  type.Publish("AutoCheck", &Self::AutoCheck, &Self::SetAutoCheck).Default(false);
  type.Publish("Caption", &Self::Caption, &Self::SetCaption)
      .As(kCaptionType)
      .Default("")
      .Stored(&Self::IsOwnValue<&Link::IsCaptionLinked>);
  type.Publish("Checked", &Self::Checked, &Self::SetChecked)
      .Default(false)
      .Stored(&Self::IsOwnValue<&Link::IsCheckedLinked>);
  type.Publish("Default", &Self::Default, &Self::SetDefault).Default(false);
  type.Publish("Enabled", &Self::Enabled, &Self::SetEnabled)
      .Default(true)
      .Stored(&Self::IsOwnValue<&Link::IsEnabledLinked>);
  type.Publish("GroupIndex", &Self::GroupIndex, &Self::SetGroupIndex).Default(0);
  type.Publish("HelpContext", &Self::HelpContext, &Self::SetHelpContext)
      .Default(0)
      .Stored(&Self::IsOwnValue<&Link::IsHelpContextLinked>);
  type.Publish("Hint", &Self::Hint, &Self::SetHint).Default("").Stored(&Self::IsOwnValue<&Link::IsHintLinked>);
  type.Publish("RadioItem", &Self::RadioItem, &Self::SetRadioItem).Default(false);
  type.Publish("ShortCut", &Self::ShortCut, &Self::SetShortCut)
      .As(kShortCutType)
      .Default(scNone)
      .Stored(&Self::IsOwnValue<&Link::IsShortCutLinked>);
  type.Publish("Visible", &Self::Visible, &Self::SetVisible)
      .Default(true)
      .Stored(&Self::IsOwnValue<&Link::IsVisibleLinked>);
  type.Publish("OnClick", &Self::OnClick);
}

TMenuItem::TMenuItem() = default;

TMenuItem::~TMenuItem() = default;

void TMenuItem::BeforeDestruction() {
  // Comes first, so that the parent drops its pointer and its menu entry while this item is still
  // whole.
  if (parent_ != nullptr) parent_->Remove(this);
  Clear();
  action_link_.reset();
  Base::BeforeDestruction();
}

void TMenuItem::Click() {
  if (!enabled_) return;
  // A handler on the item goes before the action, which is executed only when OnClick is empty.
  // The automatic check belongs to this first path alone.
  if (OnClick || Action() == nullptr) {
    // A radio item can only be checked by a click, never unchecked: if it is checked already,
    // false || true leaves it so.
    if (auto_check_) SetChecked(!checked_ || radio_item_);
    OnClick(this);
  } else if (!IsDesigning()) {
    action_link_->Execute(this);
  }
}

// Values

void TMenuItem::SetCaption(std::string_view value) {
  if (StoreIfChanged(caption_, value)) EntryChanged();
}

void TMenuItem::SetChecked(bool value) {
  if (!StoreIfChanged(checked_, value)) return;
  // Comes before EntryChanged, so that one refill of the parent's menu shows the siblings' new
  // state as well.
  UncheckRadioSiblings();
  EntryChanged();
}

void TMenuItem::SetDefault(bool value) {
  if (value == default_) return;
  if (value && parent_ != nullptr) {
    // Written directly instead of through SetDefault, which would refill the parent's menu for
    // each sibling.
    for (TMenuItem* sibling : parent_->items_) sibling->default_ = false;
  }
  default_ = value;
  EntryChanged();
}

void TMenuItem::SetEnabled(bool value) {
  if (StoreIfChanged(enabled_, value)) EntryChanged();
}

void TMenuItem::SetGroupIndex(std::uint8_t value) {
  if (!StoreIfChanged(group_index_, value)) return;
  UncheckRadioSiblings();
  EntryChanged();
}

void TMenuItem::SetRadioItem(bool value) {
  if (!StoreIfChanged(radio_item_, value)) return;
  UncheckRadioSiblings();
  EntryChanged();
}

void TMenuItem::SetShortCut(TShortCut value) {
  if (StoreIfChanged(short_cut_, value)) EntryChanged();
}

void TMenuItem::SetVisible(bool value) {
  if (StoreIfChanged(visible_, value)) EntryChanged();
}

void TMenuItem::UncheckRadioSiblings() {
  // The item that changes is the one that keeps its check. A checked radio item that joins group 2
  // therefore unchecks the radio items already in that group.
  if (!checked_ || !radio_item_ || parent_ == nullptr) return;
  for (TMenuItem* sibling : parent_->items_) {
    if (sibling != this && sibling->radio_item_ && sibling->group_index_ == group_index_) sibling->checked_ = false;
  }
}

// Action

TBasicAction* TMenuItem::Action() const { return action_link_ ? action_link_->Action() : nullptr; }

void TMenuItem::SetAction(TBasicAction* action) {
  if (action == Action()) return;
  if (!action_link_) action_link_ = std::make_unique<TLink>(*this);
  action_link_->SetAction(action);
  // While the item is being loaded, values it has read already take precedence over the action's.
  ActionChange(IsLoading());
}

void TMenuItem::Loaded() {
  Base::Loaded();
  // Runs again after loading, because the action may have received its own values only after it
  // was assigned.
  ActionChange(true);
}

void TMenuItem::ActionChange(bool keep_own_values) {
  const TCustomAction* action = action_link_ ? action_link_->CustomAction() : nullptr;
  if (action == nullptr) return;
  const bool all = !keep_own_values;
  // With keep_own_values, a value gives way only where it is still at its default. A caption of
  // "Open" stays, while an enabled_ of true takes over a false from the action.
  if (all || caption_.empty()) SetCaption(action->Caption());
  if (all || !checked_) SetChecked(action->Checked());
  if (all || enabled_) SetEnabled(action->Enabled());
  if (all || help_context_ == 0) SetHelpContext(action->HelpContext());
  if (all || hint_.empty()) SetHint(action->Hint());
  if (all || short_cut_ == scNone) SetShortCut(action->ShortCut());
  if (all || visible_) SetVisible(action->Visible());
}

void TMenuItem::InitiateActions() {
  if (IsDesigning()) return;
  // Hidden items too: it may be the update that shows them again.
  for (TMenuItem* item : Snapshot()) {
    // An earlier update may have freed this item, which leaves a null in the snapshot.
    if (item != nullptr && item->action_link_) item->action_link_->Update();
  }
}

// The tree

TMenu* TMenuItem::GetParentMenu() const { return parent_ != nullptr ? parent_->GetParentMenu() : menu_; }

int TMenuItem::IndexOf(const TMenuItem* item) const {
  const auto found = std::ranges::find(items_, item);
  return found != items_.end() ? static_cast<int>(found - items_.begin()) : -1;
}

void TMenuItem::SetMenuIndex(int index) {
  TMenuItem* parent = parent_;
  if (parent == nullptr || index == MenuIndex()) return;
  parent->Remove(this);
  // The index is meant for the list without this item. Of three items, moving the first to 2
  // leaves two, and inserting at 2 puts it last; an index of 9 is clamped to the same place.
  parent->Insert(std::clamp(index, 0, parent->Count()), this);
}

void TMenuItem::Insert(int index, TMenuItem* item) {
  // One more than the count, so that the place behind the last item is allowed. All checks come
  // before the first change, so a refusal leaves the tree as it was.
  CheckedIndex(index, items_.size() + 1);
  // A set menu_ marks the root of a menu, which cannot become an item of another.
  if (item->parent_ != nullptr || item->menu_ != nullptr) throw EInvalidOperation("The item is in a menu already");
  // Starts at this item itself and climbs to the root. A loop in the tree would make GetParentMenu
  // and ReleaseHandles run forever.
  for (const TMenuItem* ancestor = this; ancestor != nullptr; ancestor = ancestor->parent_) {
    if (ancestor == item) throw EInvalidOperation("A menu item cannot hold itself");
  }
  items_.insert(items_.begin() + index, item);
  item->parent_ = this;
  item->ReleaseHandles();  // they may hold the commands of another menu
  ItemsChanged();
}

void TMenuItem::Delete(int index) {
  // Only takes the item out of the tree and does not free it, unlike Clear.
  Items(index)->parent_ = nullptr;
  items_.erase(items_.begin() + index);
  ItemsChanged();
}

void TMenuItem::Remove(TMenuItem* item) {
  const int index = IndexOf(item);
  if (index < 0) throw EInvalidOperation("The item is not in this menu");
  Delete(index);
}

void TMenuItem::Clear() {
  if (items_.empty()) return;
  // Weak references, because freeing one item may free others in the list as well.
  const std::vector<TWeakRef<TMenuItem>> items = Snapshot();
  // Detaching the items first keeps each of them from calling Remove on this one while it is being
  // freed.
  for (TMenuItem* item : std::exchange(items_, {})) item->parent_ = nullptr;
  ItemsChanged();
  for (TMenuItem* item : items) {
    if (item != nullptr) item->Free();
  }
}

void TMenuItem::GetChildren(const TGetChildProc& proc, TComponent* root) {
  for (TMenuItem* item : items_) {
    if (item->Owner() == root) proc(*item);
  }
}

TComponent* TMenuItem::GetParentComponent() const {
  // The root is not seen from outside, so items of the top level name the menu as their parent.
  // SetParentComponent translates the other way.
  if (parent_ != nullptr && parent_->menu_ != nullptr) return parent_->menu_;
  return parent_;
}

void TMenuItem::SetParentComponent(TComponent* parent) {
  // Insert refuses an item that still has a parent, so the old one is left first. A parent of any
  // other kind, or null, leaves the item without one.
  if (parent_ != nullptr) parent_->Remove(this);
  if (auto* menu = dynamic_cast<TMenu*>(parent)) menu->Items().Add(this);
  if (auto* item = dynamic_cast<TMenuItem*>(parent)) item->Add(this);
}

// The system's menu

void TMenuItem::DestroyOneLevel(HMENU menu) {
  RemoveEntries(menu);  // or the submenus, which belong to other items, would go with it
  DestroyMenu(menu);
}

HMENU TMenuItem::Handle() {
  if (!handle_) {
    // Only the root has menu_ set, so only the top level of a menu bar becomes a bar; everything
    // below it is a popup.
    handle_.Reset(menu_ != nullptr && menu_->IsMenuBar() ? CreateMenu() : CreatePopupMenu());
    if (!handle_) throw EOutOfResources("Out of system resources");
    FillHandle();
  }
  return handle_.Get();
}

void TMenuItem::ReleaseHandles() {
  handle_.Reset();
  // Goes all the way down because every submenu's entries carry command numbers given out by the
  // old menu.
  for (TMenuItem* item : items_) item->ReleaseHandles();
}

bool TMenuItem::HasVisibleItems() const { return std::ranges::any_of(items_, &TMenuItem::visible_); }

void TMenuItem::EntryChanged() {
  if (parent_ != nullptr) parent_->ItemsChanged();
}

void TMenuItem::ItemsChanged() {
  // Must be read before the refill: items_ has changed already, but the system menu still shows
  // the former state. When the last visible item is hidden, the count is still 1 while
  // HasVisibleItems is false, so the parent rebuilds this entry as a plain command.
  const bool was_submenu = handle_ && GetMenuItemCount(handle_.Get()) > 0;
  if (handle_) FillHandle();
  // The menu above, which may be open, is left alone unless this item has turned into a submenu or back.
  if (was_submenu != HasVisibleItems()) EntryChanged();
  // Set only at the root, so a bar is redrawn for changes of its top level and not for those
  // inside a submenu.
  if (menu_ != nullptr) menu_->TopLevelChanged();
}

void TMenuItem::FillHandle() {
  RemoveEntries(handle_.Get());
  const bool is_menu_bar = menu_ != nullptr && menu_->IsMenuBar();
  for (TMenuItem* item : items_) {
    // Hidden items get no entry, so positions in the system menu can differ from indexes in
    // items_.
    if (item->visible_) item->AppendEntry(handle_.Get(), is_menu_bar);
  }
}

void TMenuItem::AppendEntry(HMENU menu, bool in_menu_bar) {
  // Handle creates and fills the submenu if need be, so building one menu builds all the visible
  // levels below it.
  const HMENU submenu = HasVisibleItems() ? Handle() : nullptr;
  std::string text = caption_;
  // The system sets the text after a tab in a column of its own, which a menu bar does not have.
  if (short_cut_ != scNone && submenu == nullptr && !in_menu_bar) text += '\t' + ShortCutToText(short_cut_);

  MENUITEMINFOA entry{};
  entry.cbSize = sizeof entry;
  entry.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | (IsLine() ? 0 : MIIM_STRING);
  entry.fType = (IsLine() ? MFT_SEPARATOR : 0) | (radio_item_ ? MFT_RADIOCHECK : 0);
  entry.fState = (checked_ ? MFS_CHECKED : 0) | (enabled_ ? 0 : MFS_DISABLED) | (default_ ? MFS_DEFAULT : 0);
  // An item outside any menu keeps the number 0, which FindCommand does not accept.
  if (TMenu* parent_menu = GetParentMenu()) entry.wID = parent_menu->CommandOf(*this);
  entry.hSubMenu = submenu;
  // The system copies the text during the call, so a local string is enough.
  entry.dwTypeData = text.data();
  InsertMenuItemA(menu, GetMenuItemCount(menu), TRUE, &entry);
}

}  // namespace vux
