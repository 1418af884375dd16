#include <vux/controls/buttons/VUXBaseGraphicButton.h>
#include <vux/core/base/VUXConst.h>
#include <vux/core/storage/VUXIniCtrl.h>
#include <vux/core/text/VUXStrings.h>
#include <vux/platform/runtime/FileNames.h>
#include <vux/platform/runtime/Files.h>
#include <vux/platform/stock/StandardTexts.h>
#include <vux/platform/windowing/PopupMenu.h>
#include <vux/system/dialogs/VUXMessages.h>
#include <vux/system/recent/VUXMRUList.h>

#include <algorithm>

namespace vux {

namespace {

using enum TVUXMRUListOption;
using enum TVUXMRUListStyle;

constexpr int kClearListTag = 0xFFFF;
constexpr int kShortestPath = 13;
constexpr std::string_view kEllipsis = "...";
constexpr std::string_view kEntryKey = "H";

/// The folder that overruns `max_length` is still shown whole.
std::string WithoutLastFolders(std::string_view file_name, int max_length) {
  constexpr std::size_t kRootLength = 3;
  const std::string full_name = ExpandFileName(file_name);
  const std::string path = ExtractFilePath(full_name);
  const std::string tail = '\\' + ExtractFileName(full_name);
  std::size_t taken = 0;
  while (std::cmp_less(taken + tail.size(), max_length) && path.find('\\', taken) != std::string::npos) {
    taken = path.find('\\', taken) + 1;
  }
  return path.substr(0, std::max(taken, kRootLength)).append(kEllipsis) + tail;
}

std::string WithAmpersandsDoubled(std::string_view text) {
  std::string doubled;
  for (const char character : text) doubled.append(character == '&' ? 2 : 1, character);
  return doubled;
}

/// "&1 " to "&9 ", and then "&A " and so on.
std::string AcceleratorOf(int index) {
  constexpr int kDigits = 9;
  return {'&', static_cast<char>(index < kDigits ? '1' + index : 'A' + index - kDigits), ' '};
}

/// Whether an item stands at `index` that is no visible separator.
bool IsCommandAt(const TMenuItem& parent, int index) {
  if (index < 0 || index >= parent.Count()) return false;
  return !parent.Items(index)->IsLine() || !parent.Items(index)->Visible();
}

}  // namespace

void TVUXMRUList::Describe(TClassBuilder<Self>& type) {
  type.Publish("About");
  type.Publish("Button", &Self::Button, &Self::SetButton);
  type.Publish("HelpContext", &Self::HelpContext, &Self::SetHelpContext).Default(0);
  type.Publish("Display", &Self::Display, &Self::SetDisplay).Default(TVUXMRUDisplay::mdFileName);
  type.Publish("Hint", &Self::Hint, &Self::SetHint).Default("");
  type.Publish("MaxEntries", &Self::MaxEntries, &Self::SetMaxEntries).Default(4);
  type.Publish("MaxLength", &Self::MaxLength, &Self::SetMaxLength).Default(kUnlimitedLength);
  type.Publish("MenuItem", &Self::MenuItem, &Self::SetMenuItem);
  type.Publish("Options", &Self::Options, &Self::SetOptions).Default(kDefaultOptions);
  type.Publish("Shared", &Self::Shared, &Self::SetShared).Default(false);
  type.Publish("Style", &Self::Style, &Self::SetStyle).Default(msAfterItem);
  type.Publish({"IniLink", "IniUse", "Section"});
  type.Publish("OnClick", &Self::OnClick);
  type.Publish("OnClearListClick", &Self::OnClearListClick);
  type.Publish("OnChange");
}

void TVUXMRUList::AfterConstruction() {
  Base::AfterConstruction();
  SetSectionDefault();
}

void TVUXMRUList::BeforeDestruction() {
  button_ = nullptr;  // which loses its menu as that is freed
  RemoveItems();
  Base::BeforeDestruction();
}

void TVUXMRUList::Notification(TComponent* component, TOperation operation) {
  Base::Notification(component, operation);
  if (operation == TOperation::opInsert) return NotificationStandard(component);
  if (component == MenuItem()) SetMenuItem(nullptr);
  if (component == Button()) SetButton(nullptr);
}

// The entries

void TVUXMRUList::Add(std::string_view file_name) {
  if (VUXEmpty(file_name)) return;
  if (const int index = entries_.IndexOf(file_name); index >= 0) {
    entries_.Move(index, 0);
  } else {
    entries_.Insert(0, file_name);
  }
  if (entries_.Count() > max_entries_) entries_.Delete(max_entries_);
  UpdateMenu();
}

void TVUXMRUList::AddItems(const TStrings& strings) {
  const std::vector<std::string> names = strings.ToVector();  // they may be the entries themselves
  BeginUpdate();
  std::for_each(names.rbegin(), names.rend(), [this](const std::string& name) { Add(name); });
  EndUpdate();
  UpdateMenu();
}

void TVUXMRUList::Remove(std::string_view file_name) {
  const int index = entries_.IndexOf(file_name);
  if (index < 0) return;
  entries_.Delete(index);
  UpdateMenu();
}

void TVUXMRUList::RemoveAll() {
  RemoveItems();
  entries_.Clear();
}

void TVUXMRUList::SetMaxEntries(std::uint8_t value) {
  if (!vux::StoreIfChanged(max_entries_, value)) return;
  while (entries_.Count() > value) entries_.Delete(value);
  UpdateMenu();
}

void TVUXMRUList::ShareList(const TStrings& strings) {
  entries_.Assign(strings);
  UpdateMenu();
}

void TVUXMRUList::CreateSectionDefault(std::string& section) {
  if (section.empty() && Owner() != nullptr) section = "MRUList." + Owner()->Name();
}

void TVUXMRUList::RestoreState() {
  if (TVUXIniCtrl* storage = Storage()) storage->ReadStringsExt(Section(), kEntryKey, entries_, max_entries_);
  UpdateMenu();
}

void TVUXMRUList::SaveState() {
  if (TVUXIniCtrl* storage = Storage()) storage->WriteStringsExt(Section(), kEntryKey, entries_, max_entries_);
}

// Building the menus

void TVUXMRUList::SetMenuItem(TMenuItem* value) {
  if (value != nullptr) value->FreeNotification(this);
  UpdateSetting(menu_item_, value);
}

void TVUXMRUList::SetButton(TVUXBaseGraphicButton* value) {
  if (value != nullptr) value->FreeNotification(this);
  if (!vux::StoreIfChanged(button_, value)) return;
  if (value == nullptr && drop_down_menu_) drop_down_menu_->Free();
  UpdateMenu();
}

void TVUXMRUList::UpdateMenu() {
  if (IsDesigning() || IsLoading() || IsDestroying() || Updating()) return;
  RemoveItems();
  if (menu_item_ && !FillMenuItem(*menu_item_)) return;
  if (button_) FillButton();
  if (menu_item_ || button_) OnChange(this);
}

void TVUXMRUList::RemoveItems() {
  for (const TWeakRef<TMenuItem>& item : std::exchange(items_, {})) {
    if (item && !item->IsDestroying()) item->Free();
  }
  if (disabled_anchor_) std::exchange(disabled_anchor_, nullptr)->SetEnabled(true);
  if (!button_ && drop_down_menu_) drop_down_menu_->Free();
}

bool TVUXMRUList::FillMenuItem(TMenuItem& anchor) {
  if (anchor.Count() == 0 && style_ == msCreateSubMenu) {
    FillSubMenu(anchor);
    return true;
  }
  if (entries_.IsEmpty()) return false;
  if (anchor.Count() != 0) {
    TPlace place{anchor, anchor.Count()};
    InsertItem(place, cLineCaption);
    InsertEntries(place);
  } else if (anchor.Parent() != nullptr) {
    InsertBetweenLines({*anchor.Parent(), anchor.MenuIndex() + (style_ == msAfterItem ? 1 : 0)});
  }
  return true;
}

void TVUXMRUList::FillSubMenu(TMenuItem& anchor) {
  if (entries_.IsEmpty() && !Has(moSubIfEmpty)) {
    if (anchor.Enabled()) disabled_anchor_ = &anchor;
    return anchor.SetEnabled(false);
  }
  if (entries_.IsEmpty()) anchor.SetEnabled(true);
  InsertWholeMenu({anchor, 0});
}

void TVUXMRUList::FillButton() {
  if (!drop_down_menu_) drop_down_menu_ = Create<TPopupMenu>(this);
  InsertWholeMenu({drop_down_menu_->Items(), 0});
  button_->SetDropDownMenu(drop_down_menu_);
}

/// Sets the entries off from their neighbours, where no separator does so already.
void TVUXMRUList::InsertBetweenLines(TPlace place) {
  if (IsCommandAt(place.parent, place.index - 1)) InsertItem(place, cLineCaption);
  InsertEntries(place);
  if (IsCommandAt(place.parent, place.index)) InsertItem(place, cLineCaption);
}

void TVUXMRUList::InsertWholeMenu(TPlace place) {
  if (entries_.IsEmpty()) return InsertItem(place, srNone).SetEnabled(false);
  InsertEntries(place);
  if (!Has(moSubClearOption)) return;
  InsertItem(place, cLineCaption);
  InsertCommand(place, IDS_CLEARLIST, kClearListTag, IDS_CLEARLISTHINT);
}

void TVUXMRUList::InsertEntries(TPlace& place) {
  for (int index = 0; index < entries_.Count(); ++index) {
    const std::string accelerator = Has(moShowAccel) ? AcceleratorOf(index) : "";
    InsertCommand(place, accelerator + WithAmpersandsDoubled(CaptionOf(index)), index, hint_);
  }
}

std::string TVUXMRUList::CaptionOf(int index) const {
  const std::string entry = entries_[index];
  if (Has(moFileNameOnly) || max_length_ < kShortestPath) return ExtractFileName(entry);
  if (max_length_ == kUnlimitedLength || entry.size() <= max_length_) return entry;
  if (display_ == TVUXMRUDisplay::mdFileName) return WithoutLastFolders(entry, max_length_);
  return VUXTrim(entry.substr(0, max_length_ - kEllipsis.size())).append(kEllipsis);
}

void TVUXMRUList::InsertCommand(TPlace& place, std::string_view caption, int tag, std::string_view hint) {
  TMenuItem& item = InsertItem(place, caption);
  item.SetTag(tag);
  item.SetHelpContext(help_context_);
  item.SetHint(hint);
  item.OnClick = {this, &Self::ItemClick};
}

TMenuItem& TVUXMRUList::InsertItem(TPlace& place, std::string_view caption) {
  auto* item = Create<TVUXMRUItem>(&place.parent);
  items_.emplace_back(item);
  item->SetCaption(caption);
  place.parent.Insert(place.index++, item);
  return *item;
}

// Clicks

void TVUXMRUList::ItemClick(TObject* sender) {
  auto& item = static_cast<TMenuItem&>(*sender);
  if (item.Tag() == kClearListTag) return ClearListClick(item);
  if (item.Tag() >= 0 && item.Tag() < entries_.Count()) Use(&item, entries_[static_cast<int>(item.Tag())], !shared_);
}

void TVUXMRUList::CheckSharedFile(std::string_view file_name) { Use(this, std::string(file_name), true); }

void TVUXMRUList::Use(TObject* sender, const std::string& file_name, bool updates_list) {
  const TLifeGuard alive(this);
  bool remove = false;
  OnClick(sender, file_name, remove);
  if (!alive || !updates_list) return;
  if (remove) {
    Remove(file_name);
  } else {
    Add(file_name);
  }
}

void TVUXMRUList::CheckClearList(TMenuItem& item) {
  const TLifeGuard alive(this);
  const TLifeGuard item_alive(&item);
  OnClearListClick(this);
  if (alive && item_alive) ItemClick(&item);
}

void TVUXMRUList::ClearListClick(TMenuItem& item) {
  using enum TMsgDlgBtn;
  const TLifeGuard alive(this);
  OnClearListClick(&item);
  if (!alive || shared_) return;
  if (VUXMessageDlg(IDS_CLEARLISTREQUEST, TMsgDlgType::mtConfirmation, {mbYes, mbNo}) != mrYes || !alive) return;
  RemoveAll();
  UpdateMenu();
}

}  // namespace vux
