/*
 * Runs a container editor's dialog around a working list that descendants hold and the list box
 * displays by index. AfterConstruction wires the controls by name, and each command then follows
 * the same path: read the selected lines, call the descendant's virtual methods to change the
 * entries, and finish in SetLabels, which renews the lines, the selection and the enabled
 * commands. Entry index and line index must therefore agree whenever a command ends. The open
 * dialog serves both list files and single files, so its filter is switched and restored around
 * adding.
 */
#include <vux/design/lists/VUXListEditorFrame.h>

#include <vux/controls/buttons/VUXSpeedButton.h>
#include <vux/core/containers/VUXListFile.h>
#include <vux/core/storage/VUXIniCtrl.h>
#include <vux/design/services/VUXCPGet.h>
#include <vux/design/services/VUXCPPickers.h>
#include <vux/design/services/VUXEditorSettings.h>
#include <vux/design/services/VUXEditorTexts.h>
#include <vux/editlist/lists/VUXListBox.h>
#include <vux/platform/graphics/Artwork.h>
#include <vux/platform/runtime/FileNames.h>
#include <vux/platform/runtime/Files.h>
#include <vux/platform/runtime/Handle.h>
#include <vux/platform/runtime/Text.h>
#include <vux/platform/stock/FileDialogs.h>
#include <vux/platform/windowing/Clipboard.h>
#include <vux/platform/windowing/MenuItem.h>
#include <vux/platform/windowing/Screen.h>
#include <vux/system/decorators/VUXFormStyler.h>
#include <vux/system/dialogs/VUXMessages.h>
#include <vux/system/recent/VUXMRUList.h>
#include <vux/system/shell/VUXFMDrop.h>

#include <algorithm>
#include <array>

namespace vux {
namespace {

#include <vux/design/lists/ListEditorGlyphs.xpm>

// The order matters to CommandEnabled, which takes its answer from the first control it finds.
constexpr std::array<std::string_view, 3> kCommandSuffixes = {"Btn", "Item", "Pop"};
// Width and height of a cell in the strip, whose cells lie side by side: cell 13 starts at x = 13
// * 16 = 208.
constexpr int kGlyphSize = 16;

/// The tool buttons and their cells in the glyph strip.
constexpr std::pair<std::string_view, int> kGlyphCells[] = {
    {"LoadListBtn", 0}, {"StripLoadBtn", 0},   {"SaveListBtn", 1},         {"StripSaveBtn", 1}, {"CutBtn", 2},
    {"CopyBtn", 3},     {"PasteBtn", 4},       {"SingleBtn", 5},           {"MultiBtn", 6},     {"AboutBtn", 7},
    {"AddBtn", 8},      {"AddSeveralBtn", 9},  {"DeleteBtn", 10},          {"ClearBtn", 11},    {"UpBtn", 12},
    {"DownBtn", 13},    {"PropertiesBtn", 14}, {"StripPropertiesBtn", 14}, {"PlayBtn", 15}};
constexpr std::uint8_t kRecentNameLength = 48;
constexpr std::string_view kRecentSection = "PathList";

}  // namespace

// `extension` must be in lower case and begin with its dot: DropFiles compares it with the
// lower-cased end of a file name, and AddSeveralClick cuts off its first character to get the
// default extension.
TVUXListEditorFrame::TVUXListEditorFrame(std::string_view layout, TVUXListItemClassType kind, std::string_view kind_key,
                                         std::string_view extension, std::string_view filter)
    : TVUXEditorDialog(layout),
      kind_(kind),
      kind_key_(kind_key),
      extension_(extension),
      filter_(filter),
      suffix_(VUXICGetSuffix(kind, false)) {}

void TVUXListEditorFrame::AfterConstruction() {
  Base::AfterConstruction();
  // The list box, settings, recent files and drop pointers are null until this method has set
  // them, so the accessors that dereference them may be used only afterwards.
  list_ = &Get<TVUXListBox>("lb");
  Create<TVUXFormStyler>(this);

  ini_ = Create<TVUXIniCtrl>(this);
  ini_->SetName("ini");
  ini_->SetTarget(TVUXIniTarget::itRegistry);
  // The kind's key ends the path, so each kind of list keeps its own settings and recent files.
  // For a key of "TVUXStringList" the path ends in "\TVUXStringList".
  ini_->SetRegPath(WEXOLAN_REGISTRYPATH() + '\\' + kind_key_);

  mru_ = Create<TVUXMRUList>(this);
  mru_->SetName("mru");
  mru_->SetIniUse(TVUXIniUse::ioUseLink);
  mru_->SetIniLink(ini_);
  mru_->SetSection(kRecentSection);
  mru_->SetMaxLength(kRecentNameLength);
  using enum TVUXMRUListOption;
  mru_->SetOptions({moShowAccel, moSubIfEmpty, moSubClearOption});
  mru_->OnClick = {this, &Self::RecentFileClick};

  drop_ = Create<TVUXFMDrop>(this);
  drop_->SetName("fm");
  drop_->OnFMDragDrop = {this, &Self::DropHandler};
  drop_->SetControl(list_);

  ReadyControls();
  SetStdFilter();
  // Read last, when the storage link, the section and the options are set and ReadyControls has
  // attached the button and the menu item.
  mru_->ReadData();
}

void TVUXListEditorFrame::ReadyControls() {
  const TBitmap glyphs = LoadArtwork(kListEditorGlyphs);
  for (const auto& [name, cell] : kGlyphCells) {
    auto* button = dynamic_cast<TVUXSpeedButton*>(FindComponent(name));
    // A layout holds only the buttons of the commands it offers; the names it lacks are passed
    // over.
    if (button == nullptr) continue;
    TBitmap glyph(TSize(kGlyphSize, kGlyphSize), TPixelFormat::pf24bit);
    glyph.Canvas().CopyRect(glyph.Rect(), glyphs.Canvas(), Bounds(cell * kGlyphSize, 0, kGlyphSize, kGlyphSize));
    button->SetGlyph(glyph);
  }
  // Binding goes by name, so a command without any control in the layout is simply left unbound.
  Bind("LoadList", &Self::LoadListClick);
  Bind("SaveList", &Self::SaveListClick);
  Bind("Quit", &Self::QuitClick);
  Bind("QuitCancel", &Self::QuitCancelClick);
  Bind("About", &Self::AboutClick);
  Bind("Single", &Self::SingleClick);
  Bind("Multi", &Self::MultiClick);
  Bind("MultiLine", &Self::MultiLineClick);
  Bind("SelectAll", &Self::SelectAllClick);
  Bind("Delete", &Self::DeleteClick);
  Bind("Clear", &Self::ClearClick);
  Bind("Up", &Self::UpClick);
  Bind("Down", &Self::DownClick);
  Bind("CheckAll", &Self::CheckAllClick);
  Bind("UnCheckAll", &Self::UnCheckAllClick);
  Bind("Cut", &Self::CutClick);
  Bind("Copy", &Self::CopyClick);
  Bind("Paste", &Self::PasteClick);
  Bind("AddSeveral", &Self::AddSeveralClick);
  Bind("Add", &Self::AddClick);
  Bind("Properties", &Self::PropertiesClick);
  list_->OnClick = {this, &Self::ListClick};
  list_->OnDblClick = {this, &Self::ListDblClick};
  if (auto* load = dynamic_cast<TVUXSpeedButton*>(FindComponent("LoadListBtn"))) mru_->SetButton(load);
  if (auto* save = dynamic_cast<TMenuItem*>(FindComponent("SaveListItem"))) mru_->SetMenuItem(save);
}

// Menu items and controls each have an OnClick of their own, hence the two casts. A name that is
// not found gives a null component, for which both casts give null as well.
void TVUXListEditorFrame::BindCommand(std::string_view command, const TNotifyEvent& handler) {
  for (std::string_view suffix : kCommandSuffixes) {
    TComponent* component = FindComponent(std::string(command) + std::string(suffix));
    if (auto* item = dynamic_cast<TMenuItem*>(component)) item->OnClick = handler;
    if (auto* control = dynamic_cast<TControl*>(component)) control->OnClick = handler;
  }
}

TOpenDialog& TVUXListEditorFrame::FileDialog() const { return Get<TOpenDialog>("FileDialog"); }
TSaveDialog& TVUXListEditorFrame::SaveDialog() const { return Get<TSaveDialog>("SaveDialog"); }

void TVUXListEditorFrame::EnableCommand(std::string_view command, bool enabled) {
  for (std::string_view suffix : kCommandSuffixes) {
    TComponent* component = FindComponent(std::string(command) + std::string(suffix));
    if (auto* item = dynamic_cast<TMenuItem*>(component)) item->SetEnabled(enabled);
    if (auto* control = dynamic_cast<TControl*>(component)) control->SetEnabled(enabled);
  }
}

// One control can answer for all, because EnableCommand sets every control of a command alike. A
// command that the layout does not offer counts as disabled.
bool TVUXListEditorFrame::CommandEnabled(std::string_view command) const {
  for (std::string_view suffix : kCommandSuffixes) {
    TComponent* component = FindComponent(std::string(command) + std::string(suffix));
    if (auto* item = dynamic_cast<TMenuItem*>(component)) return item->Enabled();
    if (auto* control = dynamic_cast<TControl*>(component)) return control->Enabled();
  }
  return false;
}

void TVUXListEditorFrame::SetStdFilter() {
  // The cast gives both elements of the braced list the same pointer type, which the loop needs to
  // deduce it.
  for (TOpenDialog* dialog : {&FileDialog(), static_cast<TOpenDialog*>(&SaveDialog())}) {
    dialog->SetFilter(VUXCPGetFilter(kind_));
    dialog->SetDefaultExt(suffix_);
  }
}

void TVUXListEditorFrame::PrepareListDialog(TOpenDialog& dialog) const {
  dialog.SetInitialDir(VUXRestoreListPath(kind_));
  // The mask stands in for a file name until the user picks one.
  dialog.SetFileName("*." + suffix_);
}

void TVUXListEditorFrame::RememberListFile(std::string_view file_name) {
  VUXSaveListPath(kind_, ExtractFilePath(file_name));
  mru_->Add(file_name);
}

bool TVUXListEditorFrame::ConfirmClear() {
  return VUXMessageDlg(design::IDS_DELETELIST, TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) ==
         mrYes;
}

int TVUXListEditorFrame::ItemIndex() const { return list_->ItemIndex(); }

// In single selection the item index alone decides, and -1 gives an empty result. The ascending
// order is a promise: DeleteClick walks the result backwards and relies on it.
std::vector<int> TVUXListEditorFrame::SelectedLines() const {
  std::vector<int> lines;
  if (!list_->MultiSelect()) {
    if (ItemIndex() >= 0) lines.push_back(ItemIndex());
    return lines;
  }
  for (int index = 0; index < list_->Count(); ++index) {
    if (list_->Selected(index)) lines.push_back(index);
  }
  return lines;
}

// Showing the lines

void TVUXListEditorFrame::SetLabels(int index, bool rebuild) {
  TStrings& lines = list_->Items();
  if (rebuild) {
    lines.BeginUpdate();
    // Ends the update even when LineText raises, so that the list box is not left locked.
    const TScopeExit end([&] { lines.EndUpdate(); });
    lines.Clear();
    for (int entry = 0; entry < EntryCount(); ++entry) lines.Add(LineText(entry));
  }
  // Clamped against the count after any rebuild. When the last of five lines (index 4) was
  // deleted, four remain and index 3 is selected; an empty list gives -1, and a passed -1 stays
  // -1.
  list_->SetItemIndex(std::min(index, list_->Count() - 1));
  const bool has_entries = EntryCount() > 0;
  EnableCommand("SaveList", has_entries);
  EnableCommand("Clear", has_entries);
  EnableCommand("Compressed", has_entries);
  EnableCommand("SelectAll", has_entries && list_->MultiSelect());
  // Comes after the selection is set, since these rules read the item index.
  WriteGeneral();
}

void TVUXListEditorFrame::WriteGeneral() {
  const int index = ItemIndex();
  const bool has_entries = EntryCount() > 0;
  const bool single = !list_->MultiSelect();
  const bool selected = index != -1 && has_entries;
  EnableCommand("Delete", selected);
  EnableCommand("Cut", selected);
  EnableCommand("Copy", selected);
  // Moving works on one line, so it needs single selection and a neighbour on that side. Of three
  // lines, the first can only go down, the middle one both ways and the last only up.
  EnableCommand("Up", index > 0 && single);
  EnableCommand("Down", index >= 0 && index < list_->Count() - 1 && single);
  // The properties dialog edits one entry, so two or more selected lines disable it.
  EnableCommand("Properties", selected && list_->SelCount() < 2);
  // The clipboard is looked at only when this method runs; a change made elsewhere shows at the
  // next click or command.
  EnableCommand("Paste", Clipboard().HasFormat(ComponentClipboardFormat()));
}

void TVUXListEditorFrame::ListClick(TObject*) { WriteGeneral(); }

void TVUXListEditorFrame::ListDblClick(TObject* sender) {
  // With multiple selection the item index can rest on a line that is not selected, so this is
  // tested too. Asking CommandEnabled makes a double click obey the same rules as the button.
  if (ItemIndex() >= 0 && list_->Selected(ItemIndex()) && CommandEnabled("Properties")) PropertiesClick(sender);
}

// List files

void TVUXListEditorFrame::LoadListClick(TObject*) {
  TOpenDialog& dialog = FileDialog();
  PrepareListDialog(dialog);
  if (!dialog.Execute()) return;
  LoadListFile(dialog.FileName());
  // Follows the loading on purpose: a file that cannot be read raises above, and then neither its
  // folder nor its name is remembered.
  RememberListFile(dialog.FileName());
  ListLoaded();
}

void TVUXListEditorFrame::SaveListClick(TObject*) {
  TSaveDialog& dialog = SaveDialog();
  PrepareListDialog(dialog);
  if (!dialog.Execute()) return;
  SaveListFile(dialog.FileName());
  RememberListFile(dialog.FileName());
}

void TVUXListEditorFrame::RecentFileClick(TObject*, std::string_view file_name, bool& remove) {
  // A file that is gone is reported through `remove`, and the working list stays as it is.
  if (!FileExists(file_name)) {
    remove = true;
    return;
  }
  LoadListFile(file_name);
  ListLoaded();
}

// Closing

void TVUXListEditorFrame::QuitClick(TObject*) { SetModalResult(mrOk); }
void TVUXListEditorFrame::QuitCancelClick(TObject*) { SetModalResult(mrCancel); }
void TVUXListEditorFrame::AboutClick(TObject*) { VUXCPShowAboutDlg(this, Caption()); }

// Selection

void TVUXListEditorFrame::SingleClick(TObject*) { SetMultiSelect(false); }
void TVUXListEditorFrame::MultiClick(TObject*) { SetMultiSelect(true); }

void TVUXListEditorFrame::MultiLineClick(TObject*) {
  auto* item = dynamic_cast<TMenuItem*>(FindComponent("MultiLineItem"));
  // Toggles the menu item's state; a layout without the item turns multiple selection on. The
  // check mark itself is set by SetMultiSelect, so that the buttons and the menu stay in step.
  SetMultiSelect(item == nullptr || !item->Checked());
}

void TVUXListEditorFrame::SetMultiSelect(bool value) {
  list_->SetMultiSelect(value);
  if (auto* button = dynamic_cast<TVUXSpeedButton*>(FindComponent(value ? "MultiBtn" : "SingleBtn"))) {
    button->SetPressed(true);
  }
  if (auto* item = dynamic_cast<TMenuItem*>(FindComponent("MultiLineItem"))) item->SetChecked(value);
  // Starts the new mode at the first line, or at none when the list is empty, and enables the
  // commands that depend on the mode. The entries are unchanged, so nothing is rebuilt.
  SetLabels(0, false);
}

void TVUXListEditorFrame::SelectAllClick(TObject*) {
  TStrings& lines = list_->Items();
  // Brackets the loop, so that the lines are selected as one update instead of one by one.
  lines.BeginUpdate();
  const TScopeExit end([&] { lines.EndUpdate(); });
  for (int index = 0; index < list_->Count(); ++index) list_->SetSelected(index, true);
}

// Changing the list

void TVUXListEditorFrame::DeleteClick(TObject*) {
  // The index and the selection are read before anything is deleted, because they refer to the
  // lines as they are now.
  const int former = ItemIndex();
  const std::vector<int> lines = SelectedLines();
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) DeleteEntry(*line);
  SetLabels(former, true);
}

void TVUXListEditorFrame::ClearClick(TObject*) {
  if (!ConfirmClear()) return;
  ClearEntries();
  SetLabels(-1, true);
}

void TVUXListEditorFrame::UpClick(TObject*) {
  const int index = ItemIndex();
  // Covers both no selection (-1) and the first line, which has nothing above it.
  if (index <= 0) return;
  MoveEntry(index, index - 1);
  // The two lines are neighbours, so exchanging their texts equals the move of the entry and
  // spares a rebuild.
  list_->Items().Exchange(index, index - 1);
  SetLabels(index - 1, false);
}

void TVUXListEditorFrame::DownClick(TObject*) {
  const int index = ItemIndex();
  // The last line has nothing below it. The test also holds for an empty list, where the index is
  // -1.
  if (index < 0 || index >= list_->Count() - 1) return;
  MoveEntry(index, index + 1);
  list_->Items().Exchange(index, index + 1);
  SetLabels(index + 1, false);
}

void TVUXListEditorFrame::CheckAllClick(TObject*) { SetCompressed(true); }
void TVUXListEditorFrame::UnCheckAllClick(TObject*) { SetCompressed(false); }

void TVUXListEditorFrame::SetCompressed(bool value) {
  // Kept because SetLabels sets the item index again, which may disturb a multiple selection; the
  // lines are selected anew afterwards.
  const std::vector<int> selected = SelectedLines();
  SetAllCompressed(value);
  SetLabels(ItemIndex(), false);
  if (list_->MultiSelect()) {
    for (const int line : selected) list_->SetSelected(line, true);
  }
  // The line texts were not rebuilt, so a repaint is needed to show the new state of drawn lines.
  list_->Invalidate();
}

// The clipboard

void TVUXListEditorFrame::CopyClick(TObject*) {
  const std::vector<int> lines = SelectedLines();
  if (lines.empty()) return;
  CopyEntries(lines, false);
  // The clipboard now holds entries of this kind, so Paste may have become available.
  WriteGeneral();
}

void TVUXListEditorFrame::CutClick(TObject*) {
  const int former = ItemIndex();
  const std::vector<int> lines = SelectedLines();
  if (lines.empty()) return;
  // With `cut` the descendant removes the entries itself; only the lines remain to be rebuilt
  // here.
  CopyEntries(lines, true);
  SetLabels(former, true);
}

void TVUXListEditorFrame::PasteClick(TObject*) {
  // Without a result nothing was inserted, and both the lines and the selection stay as they are.
  if (const std::optional<int> shown = PasteEntries(ItemIndex())) SetLabels(*shown, true);
}

// Adding

void TVUXListEditorFrame::AddClick(TObject*) { AddEntry(); }

void TVUXListEditorFrame::PropertiesClick(TObject*) {
  if (ItemIndex() >= 0 && ItemIndex() < EntryCount()) EditEntry(ItemIndex());
}

void TVUXListEditorFrame::AddSeveralClick(TObject*) {
  TOpenDialog& dialog = FileDialog();
  dialog.SetFileName('*' + extension_);
  // The default extension goes without its dot: ".bmp" gives the mask "*.bmp" above and "bmp"
  // here.
  dialog.SetDefaultExt(extension_.substr(1));
  dialog.SetFilter(filter_);
  dialog.SetOptions(dialog.Options() + TOpenOption::ofAllowMultiSelect);
  // LoadListClick uses the same dialog, so the list files' filter and single choice must return,
  // also after a cancel or an exception. The file name needs no restoring, as PrepareListDialog
  // sets it each time.
  const TScopeExit restore([&] {
    dialog.SetOptions(dialog.Options() - TOpenOption::ofAllowMultiSelect);
    SetStdFilter();
  });
  if (dialog.Execute()) DropFiles(dialog.Files());
}

void TVUXListEditorFrame::DropHandler(TObject*, int, int, int, TStrings& files) { DropFiles(files); }

void TVUXListEditorFrame::DropFiles(const TStrings& files) {
  const TCursor cursor = Screen().Cursor();
  Screen().SetCursor(crHourGlass);
  TStrings& lines = list_->Items();
  lines.BeginUpdate();
  // Runs on every way out. The work object is freed and the cursor restored first; the lines are
  // rebuilt after the update has ended, with the last entry selected, or none when the list is
  // empty.
  const TScopeExit end([&] {
    EndDrop();
    Screen().SetCursor(cursor);
    lines.EndUpdate();
    SetLabels(EntryCount() - 1, true);
  });
  for (int index = 0; index < files.Count(); ++index) {
    const std::string& file_name = files[index];
    const std::string_view name = file_name;
    // The length is tested first, since the unsigned difference would wrap for a shorter name. For
    // "A.BMP" and ".bmp" the tail starts at 5 - 4 = 1, and ".BMP" matches once lower-cased. Other
    // files are skipped silently.
    if (name.size() < extension_.size() || LowerCase(name.substr(name.size() - extension_.size())) != extension_) {
      continue;
    }
    LoadDroppedFile(file_name);
    // Only the adding is guarded: its failure goes to DropFailed and the loop continues. An
    // exception from the loading above ends the drop, and the entries added so far are still
    // shown.
    try {
      AddDroppedFile();
    } catch (const Exception&) {
      DropFailed(file_name);
    }
  }
}

}  // namespace vux
