#pragma once

#include <vux/platform/windowing/MenuItem.h>

namespace vux {

/// A tree of menu items, and the routing of the system's menu messages to them.
class TMenu : public TComponent {
  VUX_CLASS(TMenu, TComponent);

 public:
  TMenu();

  /// The unseen root, whose sub-items are the menu's top level.
  TMenuItem& Items() const { return *root_; }
  HMENU Handle() const { return root_->Handle(); }

  /// Clicks the enabled item that has the key combination of a key-down message. The items above it are clicked first,
  /// as if their submenus had been opened. False when there is no such item.
  virtual bool IsShortCut(const TMessage& message);

  /// Deals with a message to the menu's window if it concerns one of the items, and tells whether it did.
  virtual bool HandleMessage(TMessage& message);

  void GetChildren(const TGetChildProc& proc, TComponent* root) override { root_->GetChildren(proc, root); }

 protected:
  void BeforeDestruction() override;

  virtual bool IsMenuBar() const { return false; }
  virtual void TopLevelChanged() {}

  TMenuItem* FindShortCut(TShortCut short_cut) const;

 private:
  friend class TMenuItem;

  UINT CommandOf(TMenuItem& item);
  TMenuItem* FindCommand(UINT command) const;
  TMenuItem* FindSubmenu(HMENU handle) const;
  static bool OpenDownTo(TMenuItem& item);
  void ShowHintOfSelection(const TMessage& message) const;

  TOwned<TMenuItem> root_;
  std::vector<TWeakRef<TMenuItem>> commands_;  ///< by command number, less one
};

/// A form's menu bar.
class TMainMenu : public TMenu {
  VUX_CLASS(TMainMenu, TMenu);

 public:
  /// The window that shows the bar, and must pass its messages to HandleMessage; null for none.
  HWND WindowHandle() const { return window_; }
  void SetWindowHandle(HWND window);

  bool HandleMessage(TMessage& message) override;

 protected:
  void BeforeDestruction() override;
  bool IsMenuBar() const override { return true; }
  void TopLevelChanged() override;

 private:
  HWND window_ = nullptr;
};

}  // namespace vux
