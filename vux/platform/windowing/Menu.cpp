/*
 * Leads what the system reports about a menu back to the items of the tree. CommandOf gives an
 * item its number when its entry is built, and FindCommand turns the number back into the item
 * when a message names it. Submenus are found by their handles and short cuts by their keys, both
 * by searching the tree. Click handlers may change or free items and even the menu, so weak
 * references and guards are tested after they have run.
 */
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/HintInfo.h>
#include <vux/platform/windowing/Menu.h>

#include <algorithm>

namespace vux {
namespace {

/// The first item below `parent`, depth first, that passes the test.
TMenuItem* FindBelow(const TMenuItem& parent, const auto& test) {
  for (int index = 0; index < parent.Count(); ++index) {
    TMenuItem* item = parent.Items(index);
    if (test(*item)) return item;
    if (TMenuItem* found = FindBelow(*item, test)) return found;
  }
  return nullptr;
}

/// What the opening of an item's submenu sets off.
void Open(TMenuItem& item) {
  // The click handler may free the item, so the guard is asked before it is used again.
  const TLifeGuard alive(&item);
  item.Click();
  if (alive) item.InitiateActions();
}

}  // namespace

TMenu::TMenu() : root_(CreateOwned<TMenuItem>()) { root_->menu_ = this; }

void TMenu::BeforeDestruction() {
  root_->Clear();
  // Cuts the way back, so that later changes to the root no longer reach a menu that is going.
  root_->menu_ = nullptr;
  Base::BeforeDestruction();
}

UINT TMenu::CommandOf(TMenuItem& item) {
  // An item that has a number keeps it. Otherwise it takes the slot of an item that is gone, and
  // only then does the list grow. Numbers start at 1, so the slot at index 2 is command 3.
  auto slot = std::ranges::find(commands_, &item, &TWeakRef<TMenuItem>::Get);
  if (slot == commands_.end()) slot = std::ranges::find(commands_, nullptr, &TWeakRef<TMenuItem>::Get);
  if (slot == commands_.end()) slot = commands_.emplace(slot);
  *slot = &item;
  return static_cast<UINT>(slot - commands_.begin()) + 1;
}

TMenuItem* TMenu::FindCommand(UINT command) const {
  return command >= 1 && command <= commands_.size() ? commands_[command - 1].Get() : nullptr;
}

TMenuItem* TMenu::FindSubmenu(HMENU handle) const {
  if (handle == nullptr) return nullptr;
  // The root is compared separately because FindBelow tests only what lies below its start.
  if (root_->handle_.Get() == handle) return root_.Get();
  return FindBelow(*root_, [handle](const TMenuItem& item) { return item.handle_.Get() == handle; });
}

TMenuItem* TMenu::FindShortCut(TShortCut short_cut) const {
  if (short_cut == scNone || IsDesigning()) return nullptr;
  return FindBelow(*root_, [short_cut](const TMenuItem& item) { return item.ShortCut() == short_cut; });
}

/// Opens, from the top, the submenus that lead to `item`. False when one of them is disabled or has gone.
bool TMenu::OpenDownTo(TMenuItem& item) {
  const TWeakRef<TMenuItem> parent = item.Parent();
  if (!parent) return true;
  // The recursion opens the outermost submenu first. Its handlers may free this parent or disable
  // it, so both are tested afterwards.
  if (!OpenDownTo(*parent) || !parent || !parent->Enabled()) return false;
  Open(*parent);
  return true;
}

bool TMenu::IsShortCut(const TMessage& message) {
  const TShortCut short_cut = ShortCutFromMessage(message);
  TMenuItem* item = FindShortCut(short_cut);
  const TLifeGuard alive(this);
  if (item == nullptr || !OpenDownTo(*item) || !alive) return false;
  item = FindShortCut(short_cut);  // the handlers may have rebuilt the submenu
  if (item == nullptr || !item->Enabled()) return false;
  item->Click();
  return true;
}

bool TMenu::HandleMessage(TMessage& message) {
  // LParam is 0 for menus and accelerators; a control's notification carries its window there.
  if (message.Msg == WM_COMMAND && message.LParam == 0) {
    TMenuItem* item = FindCommand(message.WParamLo());
    if (item != nullptr) item->Click();
    return item != nullptr;
  }
  if (message.Msg == WM_INITMENUPOPUP) {
    TMenuItem* item = FindSubmenu(message.WParamAs<HMENU>());
    if (item != nullptr) Open(*item);
    return item != nullptr;
  }
  if (message.Msg == WM_MENUSELECT) ShowHintOfSelection(message);
  return false;
}

void TMenu::ShowHintOfSelection(const TMessage& message) const {
  const auto menu = message.LParamAs<HMENU>();
  const UINT entry = message.WParamLo();  // a submenu's position, or else a command
  const TMenuItem* item = nullptr;
  // A menu that closes is reported with a null handle, which finds nothing, so the hint is
  // cleared.
  if (FindSubmenu(menu) != nullptr) {
    item = message.WParamHi() & MF_POPUP ? FindSubmenu(GetSubMenu(menu, static_cast<int>(entry))) : FindCommand(entry);
  }
  Application().SetHint(item != nullptr ? GetLongHint(item->Hint()) : std::string());
}

void TMainMenu::BeforeDestruction() {
  SetWindowHandle(nullptr);
  Base::BeforeDestruction();
}

void TMainMenu::SetWindowHandle(HWND window) {
  if (window == window_) return;
  // The window may have been given another menu since, which must stay.
  if (window_ != nullptr && GetMenu(window_) == Handle()) SetMenu(window_, nullptr);
  window_ = window;
  if (window_ != nullptr) SetMenu(window_, Handle());
}

bool TMainMenu::HandleMessage(TMessage& message) {
  if (message.Msg == WM_DESTROY) SetWindowHandle(nullptr);  // a window takes its menu with it
  return Base::HandleMessage(message);
}

void TMainMenu::TopLevelChanged() {
  // The system does not redraw a visible bar by itself when its entries change.
  if (window_ != nullptr) DrawMenuBar(window_);
}

}  // namespace vux
