#pragma once

#include <vux/core/storage/VUXCustomIniComponent.h>
#include <vux/platform/runtime/StringList.h>
#include <vux/platform/windowing/MenuItem.h>

#include <vector>

namespace vux {

class TPopupMenu;
class TVUXBaseGraphicButton;

/// How a long name is shortened: mdFileName leaves out the last folders, and mdDefault cuts off the end.
VUX_ENUM(TVUXMRUDisplay, mdFileName, mdDefault);

/// moSubIfEmpty keeps the submenu of an empty list open to the user. moSubClearOption adds a command for clearing the
/// list to a submenu and to the button's menu.
VUX_ENUM(TVUXMRUListOption, moFileNameOnly, moShowAccel, moSubIfEmpty, moSubClearOption);
using TVUXMRUListOptions = TSet<TVUXMRUListOption>;

/// Where the entries go in relation to MenuItem. If that has sub-items of its own, they follow those in any case.
VUX_ENUM(TVUXMRUListStyle, msAfterItem, msBeforeItem, msCreateSubMenu);

using TVUXMRUClickEvent = TEvent<void(TObject* sender, std::string_view value, bool& remove)>;

/// A menu item that a TVUXMRUList has made.
class TVUXMRUItem : public TMenuItem {
  VUX_CLASS(TVUXMRUItem, TMenuItem);
};

/// The files that were used last, the newest first, as items of a menu and as the menu of a button. OnChange is raised
/// when those have been rebuilt.
class TVUXMRUList : public TVUXCustomIniComponent {
  VUX_CLASS(TVUXMRUList, TVUXCustomIniComponent);
  static void Describe(TClassBuilder<Self>& type);

 public:
  static constexpr std::uint8_t kUnlimitedLength = 255;
  static constexpr TVUXMRUListOptions kDefaultOptions = {TVUXMRUListOption::moShowAccel,
                                                         TVUXMRUListOption::moSubIfEmpty};

  // The entries

  const TStrings& Entries() const { return entries_; }

  /// Puts a name at the top, or moves it there. A blank one is ignored.
  void Add(std::string_view file_name);
  /// The first line ends up at the top.
  void AddItems(const TStrings& strings);
  void Remove(std::string_view file_name);
  /// Takes the items out of the menus too, and does not rebuild them.
  void RemoveAll();

  std::uint8_t MaxEntries() const { return max_entries_; }
  void SetMaxEntries(std::uint8_t value);

  void ReadData() { RestoreState(); }
  void WriteData() { SaveState(); }

  // A list that several forms share

  /// Whether a click only raises its event, and leaves the entries to the application.
  bool Shared() const { return shared_; }
  void SetShared(bool value) { shared_ = value; }
  void ShareList(const TStrings& strings);

  /// What a click on that entry does in a list that is not shared.
  void CheckSharedFile(std::string_view file_name);
  /// Raises OnClearListClick, and then acts as if `item` had been clicked.
  void CheckClearList(TMenuItem& item);

  // The menus

  TMenuItem* MenuItem() const { return menu_item_; }
  void SetMenuItem(TMenuItem* value);
  TVUXBaseGraphicButton* Button() const { return button_; }
  void SetButton(TVUXBaseGraphicButton* value);

  TVUXMRUListStyle Style() const { return style_; }
  void SetStyle(TVUXMRUListStyle value) { UpdateSetting(style_, value); }
  TVUXMRUListOptions Options() const { return options_; }
  void SetOptions(TVUXMRUListOptions value) { UpdateSetting(options_, value); }
  TVUXMRUDisplay Display() const { return display_; }
  void SetDisplay(TVUXMRUDisplay value) { UpdateSetting(display_, value); }

  /// Of a caption. Below 13 the path is left out altogether.
  std::uint8_t MaxLength() const { return max_length_; }
  void SetMaxLength(std::uint8_t value) { UpdateSetting(max_length_, value); }

  /// Of the items.
  int HelpContext() const { return help_context_; }
  void SetHelpContext(int value) { UpdateSetting(help_context_, value); }
  const std::string& Hint() const { return hint_; }
  void SetHint(std::string_view value) { UpdateSetting(hint_, value); }

  /// Rebuilds the menus, except in the designer, while loading and during an update.
  void UpdateMenu();
  /// Does not rebuild them.
  void EndUpdate() { Base::EndUpdate(false); }

  /// With `remove` the entry is dropped instead of being moved to the top.
  TVUXMRUClickEvent OnClick;
  TNotifyEvent OnClearListClick;

  void Notification(TComponent* component, TOperation operation) override;

 protected:
  void AfterConstruction() override;
  void BeforeDestruction() override;
  void RestoreState() override;
  void SaveState() override;
  void CreateSectionDefault(std::string& section) override;

 private:
  /// Where the next item goes.
  struct TPlace {
    TMenuItem& parent;
    int index;
  };

  template <class Field, class Value>
  void UpdateSetting(Field& field, Value value) {
    if (vux::StoreIfChanged(field, value)) UpdateMenu();
  }

  bool Has(TVUXMRUListOption option) const { return options_.Contains(option); }
  std::string CaptionOf(int index) const;

  /// False when there is nothing to show at the item.
  bool FillMenuItem(TMenuItem& anchor);
  void FillSubMenu(TMenuItem& anchor);
  void FillButton();
  void InsertBetweenLines(TPlace place);
  void InsertWholeMenu(TPlace place);
  void InsertEntries(TPlace& place);
  void InsertCommand(TPlace& place, std::string_view caption, int tag, std::string_view hint);
  TMenuItem& InsertItem(TPlace& place, std::string_view caption);
  void RemoveItems();

  void ItemClick(TObject* sender);
  void ClearListClick(TMenuItem& item);
  void Use(TObject* sender, const std::string& file_name, bool updates_list);

  TStringList entries_;
  std::vector<TWeakRef<TMenuItem>> items_;  // in whichever menus they were put
  TWeakRef<TMenuItem> menu_item_;
  TWeakRef<TMenuItem> disabled_anchor_;
  TWeakRef<TVUXBaseGraphicButton> button_;
  TWeakRef<TPopupMenu> drop_down_menu_;
  std::string hint_;
  int help_context_ = 0;
  TVUXMRUListOptions options_ = kDefaultOptions;
  TVUXMRUListStyle style_ = TVUXMRUListStyle::msAfterItem;
  TVUXMRUDisplay display_ = TVUXMRUDisplay::mdFileName;
  std::uint8_t max_entries_ = 4;
  std::uint8_t max_length_ = kUnlimitedLength;
  bool shared_ = false;
};

}  // namespace vux
