#include <vux/design/lists/VUXImageListEditorDlg.h>

#include <vux/core/streams/VUXBitmapStreams.h>
#include <vux/design/lists/VUXAviEditorDlg.h>
#include <vux/design/lists/VUXBitmapPropertiesEditorDlg.h>
#include <vux/design/lists/VUXCPGetLists.h>
#include <vux/design/services/VUXCPPickers.h>
#include <vux/design/services/VUXEditorTexts.h>
#include <vux/editlist/lists/VUXListBox.h>
#include <vux/platform/runtime/FileNames.h>
#include <vux/platform/runtime/Format.h>
#include <vux/platform/stock/Dialogs.h>
#include <vux/platform/stock/FileDialogs.h>
#include <vux/platform/stock/Label.h>
#include <vux/platform/windowing/Clipboard.h>
#include <vux/platform/windowing/MenuItem.h>
#include <vux/system/dialogs/VUXMessages.h>
#include <vux/system/shell/VUXFMDrop.h>

namespace vux {
namespace {

constexpr std::string_view kLayout =
#include <vux/design/lists/VUXImageListEditorDlg.form.inc>
    ;

constexpr char kNoStrip[] = "none";
constexpr char kReplaceQuestion[] =
    "The current list contains items. This operation will replace the list (removing all items).\rContinue?";

// Images up to this size are drawn as they are; larger ones are shrunk into a line of kTallestLine.
constexpr int kLargestHeight = 100;
constexpr int kLargestWidth = 264;
constexpr int kLineMargin = 2;
constexpr int kTallestLine = kLargestHeight + 2 * kLineMargin;

}  // namespace

TVUXImageListEditorDlg::TVUXImageListEditorDlg()
    : TVUXListEditorFrame(kLayout, TVUXListItemClassType::icImageList, "TVUXImageList", ".bmp", kBitmapFilter) {}

void TVUXImageListEditorDlg::AfterConstruction() {
  working_ = CreateOwned<TVUXImageList>();
  Base::AfterConstruction();
  strips_ = &Get<TVUXListBox>("lbm");
  strips_->OnClick = {this, &Self::StripListClick};
  strips_->OnDblClick = {this, &Self::StripListDblClick};
  List().OnDrawItem = {this, &Self::DrawImage};
  // Dropped pictures go to the current strip.
  FileDrop().SetControl(&List());
  Get<TMenuItem>("AddFromAVIItem").SetVisible(true);
  BindStripCommands();
  SetMainList(-1, true);
}

void TVUXImageListEditorDlg::BindStripCommands() {
  using TMethod = void (Self::*)(TObject*);
  const std::pair<std::string_view, TMethod> commands[] = {{"AddList", &Self::AddListClick},
                                                           {"StripAdd", &Self::StripAddClick},
                                                           {"StripDelete", &Self::StripDeleteClick},
                                                           {"StripClear", &Self::StripClearClick},
                                                           {"StripUp", &Self::StripUpClick},
                                                           {"StripDown", &Self::StripDownClick},
                                                           {"StripProperties", &Self::StripPropertiesClick},
                                                           {"StripLoad", &Self::StripLoadClick},
                                                           {"StripSave", &Self::StripSaveClick},
                                                           {"AddFromIML", &Self::AddFromIMLClick},
                                                           {"AddFromBitmap", &Self::AddFromBitmapClick},
                                                           {"AddFromAVI", &Self::AddFromAVIClick},
                                                           {"SaveAsBitmap", &Self::SaveAsBitmapClick}};
  for (const auto& [command, method] : commands) Bind(command, method);
}

std::string TVUXImageListEditorDlg::StripLine(int index) const {
  const TVUXImageListItem& strip = working_->Items(index);
  return Format("%d;%d;%s;%dx%d;%d;%d;%d", index, strip.Count(), strip.Description().c_str(), strip.Width(),
                strip.Height(), strip.Masked() ? 1 : 0, strip.Compressed() ? 1 : 0,
                VUXPixelFormatColors[strip.PixelFormat()]);
}

// Showing

void TVUXImageListEditorDlg::SetItemHeight() {
  if (current_ == nullptr) return;
  List().SetItemHeight(current_->Height() < kLargestHeight + 1 ? current_->Height() + 2 * kLineMargin : kTallestLine);
}

void TVUXImageListEditorDlg::FillStripLines() {
  TStrings& lines = strips_->Items();
  lines.Clear();
  for (int index = 0; index < working_->Count(); ++index) lines.Add(StripLine(index));
}

void TVUXImageListEditorDlg::SetMainList(int index, bool rebuild) {
  const bool names_strip = index >= 0 && index < working_->Count();
  if (index != shown_ && names_strip) current_ = &working_->Items(index);
  SetItemHeight();
  {
    TStrings& lines = strips_->Items();
    lines.BeginUpdate();
    const TScopeExit end([&] { lines.EndUpdate(); });
    if (rebuild) FillStripLines();
  }
  const bool shows_strip = names_strip && index < strips_->Count();
  auto& caption = Get<TLabel>("lbl");
  if (shows_strip) {
    strips_->SetItemIndex(index);
    List().SetEnabled(true);
    const std::string& description = working_->Items(index).Description();
    caption.SetCaption(description.empty() ? '#' + std::to_string(index) : description);
  } else {
    caption.SetCaption(kNoStrip);
    current_ = nullptr;
    List().Clear();
    List().SetEnabled(false);
  }
  const bool has_strips = working_->Count() > 0;
  const int selected = strips_->ItemIndex();
  EnableCommand("SaveList", has_strips);
  EnableCommand("StripClear", has_strips);
  EnableCommand("Compressed", has_strips);
  EnableCommand("StripDelete", selected >= 0);
  EnableCommand("StripUp", selected > 0);
  EnableCommand("StripDown", selected >= 0 && selected < strips_->Count() - 1);
  EnableCommand("StripProperties", current_ != nullptr);
  // An index that names no strip must not stay shown, or a strip added next at that index would never become current.
  shown_ = shows_strip ? index : -1;
  SetLabels(-1, true);
}

void TVUXImageListEditorDlg::SetLabels(int index, bool rebuild) {
  TStrings& lines = List().Items();
  if (rebuild) {
    lines.BeginUpdate();
    const TScopeExit end([&] { lines.EndUpdate(); });
    lines.Clear();
    for (int image = 0; image < EntryCount(); ++image) lines.Add(std::to_string(image + 1));
  }
  List().SetItemIndex(std::min(index, List().Count() - 1));
  WriteGeneral();
}

void TVUXImageListEditorDlg::WriteGeneral() {
  const bool enabled = List().Enabled();
  const bool strip_selected = strips_->ItemIndex() >= 0;
  const bool has_images = enabled && EntryCount() > 0;
  const bool single = !List().MultiSelect();
  const int index = ItemIndex();
  for (std::string_view command : {"StripLoad", "AddFromIML", "AddFromBitmap", "AddFromAVI"}) {
    EnableCommand(command, enabled && strip_selected);
  }
  for (std::string_view command : {"StripSave", "SaveAsBitmap", "Clear"}) EnableCommand(command, has_images);
  EnableCommand("SelectAll", has_images && !single);
  for (std::string_view command : {"Delete", "Cut", "Copy"}) EnableCommand(command, EntryCount() > 0);
  EnableCommand("Up", index > 0 && single);
  EnableCommand("Down", EntryCount() > 0 && index >= 0 && index <= EntryCount() - 2 && single);
  for (std::string_view command : {"Add", "AddSeveral", "Single", "Multi", "MultiLine"}) {
    EnableCommand(command, enabled);
  }
  EnableCommand("Paste", Clipboard().HasFormat(ComponentClipboardFormat()));
  const int strip = strips_->ItemIndex();
  if (strip >= 0 && strip < working_->Count()) {
    strips_->Items().Put(strip, StripLine(strip));
    strips_->SetItemIndex(strip);
  }
}

void TVUXImageListEditorDlg::DrawImage(TWinControl*, int index, const TRect& rect, TOwnerDrawState state) {
  TVUXListBox& list = List();
  list.PrepareDrawItem(rect, state);
  if (current_ == nullptr || index < 0 || index >= current_->Count()) return;
  TCanvas& canvas = list.Canvas();
  const int number_width = list.HeaderSections()[0].Width();
  canvas.DrawText(std::to_string(index),
                  TRect(rect.left, rect.top, rect.left + number_width - kLineMargin, rect.bottom),
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  const bool tall = current_->Height() > kLargestHeight;
  const bool wide = current_->Width() > kLargestWidth;
  const int left = rect.left + number_width + kLineMargin;
  const int top = rect.top + kLineMargin;
  const int bottom = tall ? top + kLargestHeight : rect.bottom - kLineMargin;
  const int right = wide ? static_cast<int>(rect.right) - kLineMargin : left + current_->Width();
  TVUXDrawFlags flags;
  if (tall || wide) flags.Set(TVUXDrawFlag::dsfStretch, true);
  current_->DrawExt(canvas, TRect(left, top, right, bottom), flags, index);
}

// Strips

void TVUXImageListEditorDlg::StripListClick(TObject*) {
  if (strips_->ItemIndex() != shown_) SetMainList(strips_->ItemIndex(), false);
}

void TVUXImageListEditorDlg::StripListDblClick(TObject* sender) {
  const int index = strips_->ItemIndex();
  if (index >= 0 && strips_->Selected(index)) StripPropertiesClick(sender);
}

void TVUXImageListEditorDlg::LoadListFile(std::string_view file_name) {
  const TOwned<TVUXImageList> loaded = CreateOwned<TVUXImageList>();
  loaded->LoadFromFile(file_name);
  current_ = nullptr;
  working_->Assign(*loaded);
}

void TVUXImageListEditorDlg::AddListClick(TObject*) {
  TOpenDialog& dialog = FileDialog();
  PrepareListDialog(dialog);
  if (!dialog.Execute()) return;
  const TOwned<TVUXImageList> loaded = CreateOwned<TVUXImageList>();
  loaded->LoadFromFile(dialog.FileName());
  working_->AddList(*loaded);
  VUXSaveListPath(Kind(), ExtractFilePath(dialog.FileName()));
  SetMainList(-1, true);
}

void TVUXImageListEditorDlg::StripAddClick(TObject* sender) {
  working_->Add();
  SetMainList(working_->Count() - 1, true);
  TVUXImageListItem& strip = working_->Items(working_->Count() - 1);
  strip.SetCompressed(working_->DefaultCompressed());
  strip.SetPixelFormat(working_->DefaultPixelFormat());
  StripPropertiesClick(sender);
}

void TVUXImageListEditorDlg::StripDeleteClick(TObject*) {
  const int former = strips_->ItemIndex();
  if (former < 0 || former >= working_->Count()) return;
  current_ = nullptr;
  shown_ = -1;
  working_->Delete(former);
  SetMainList(former, true);
}

void TVUXImageListEditorDlg::StripClearClick(TObject*) {
  if (!ConfirmClear()) return;
  current_ = nullptr;
  working_->Clear();
  SetMainList(-1, true);
}

void TVUXImageListEditorDlg::StripUpClick(TObject*) {
  const int index = strips_->ItemIndex();
  if (index <= 0) return;
  working_->Move(index, index - 1);
  strips_->Items().Exchange(index, index - 1);
  SetMainList(index - 1, false);
}

void TVUXImageListEditorDlg::StripDownClick(TObject*) {
  const int index = strips_->ItemIndex();
  if (index < 0 || index >= working_->Count() - 1) return;
  working_->Move(index, index + 1);
  strips_->Items().Exchange(index, index + 1);
  SetMainList(index + 1, false);
}

void TVUXImageListEditorDlg::StripPropertiesClick(TObject*) {
  const int index = strips_->ItemIndex();
  if (index < 0 || index >= working_->Count()) return;
  const TOwned<TVUXFrmprop> dialog = CreateOwned<TVUXFrmprop>();
  dialog->FillProperties(working_->Items(index));
  if (!dialog->Execute()) return;
  dialog->StoreProperties(working_->Items(index));
  SetMainList(index, true);
}

void TVUXImageListEditorDlg::SetAllCompressed(bool value) {
  for (int index = 0; index < working_->Count(); ++index) working_->Items(index).SetCompressed(value);
  SetMainList(strips_->ItemIndex(), true);
}

// The images of the current strip

void TVUXImageListEditorDlg::ClearEntries() {
  if (current_ != nullptr) current_->Clear();
}

void TVUXImageListEditorDlg::CopyEntries(std::span<const int> lines, bool cut) {
  if (current_ == nullptr) return;
  const TOwned<TVUXImageListItem> copies = CreateOwned<TVUXImageListItem>();
  copies->SetMasked(current_->Masked());
  copies->SetWidth(current_->Width());
  copies->SetHeight(current_->Height());
  for (const int line : lines) {
    TBitmap image;
    current_->GetBitmap(line, image);
    if (current_->Masked()) {
      TBitmap mask;
      current_->GetMaskBitmap(line, mask);
      copies->Add(image, &mask);
    } else {
      copies->Add(image);
    }
  }
  Clipboard().SetComponent(*copies);
  if (cut) {
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) current_->Delete(*line);
  } else {
    SetLabels(ItemIndex(), true);
  }
}

std::optional<int> TVUXImageListEditorDlg::PasteEntries(int item_index) {
  if (current_ == nullptr || !Clipboard().HasFormat(ComponentClipboardFormat())) return std::nullopt;
  const TOwned<TComponent> pasted(Clipboard().GetComponent(this, nullptr));
  auto* strip = dynamic_cast<TVUXImageListItem*>(pasted.Get());
  if (strip == nullptr) return std::nullopt;
  const int index = std::max(item_index, 0);
  current_->InsertImages(index, *strip);
  return index;
}

void TVUXImageListEditorDlg::AddEntry() {
  if (current_ == nullptr) return;
  auto& dialog = Get<TOpenPictureDialog>("PictureDialog");
  dialog.SetFileName("*." + dialog.DefaultExt());
  if (!dialog.Execute()) return;
  TBitmap bitmap;
  bitmap.LoadFromFile(dialog.FileName());
  current_->AddMasked(bitmap, bitmap.TransparentColor());
  List().Items().Add("");
  SetLabels(List().Count() - 1, false);
}

void TVUXImageListEditorDlg::LoadDroppedFile(std::string_view file_name) {
  if (!dropped_) dropped_.emplace();
  dropped_->LoadFromFile(file_name);
}

void TVUXImageListEditorDlg::AddDroppedFile() {
  if (current_ != nullptr) current_->AddMasked(*dropped_, dropped_->TransparentColor());
}

void TVUXImageListEditorDlg::StripLoadClick(TObject*) {
  if (current_ == nullptr) return;
  TOpenDialog& dialog = FileDialog();
  PrepareListDialog(dialog);
  if (!dialog.Execute()) return;
  const TOwned<TVUXImageListItem> loaded = CreateOwned<TVUXImageListItem>();
  loaded->LoadFromFile(dialog.FileName());
  current_->Clear();
  current_->SetHeight(loaded->Height());
  current_->SetWidth(loaded->Width());
  current_->SetMasked(loaded->Masked());
  current_->AddImages(*loaded);
  SetItemHeight();
  VUXSaveListPath(Kind(), ExtractFilePath(dialog.FileName()));
  SetLabels(current_->Count() - 1, true);
}

void TVUXImageListEditorDlg::StripSaveClick(TObject*) {
  if (current_ == nullptr) return;
  TSaveDialog& dialog = SaveDialog();
  PrepareListDialog(dialog);
  if (!dialog.Execute()) return;
  current_->SaveToFile(dialog.FileName());
  VUXSaveListPath(Kind(), ExtractFilePath(dialog.FileName()));
}

void TVUXImageListEditorDlg::AddFromIMLClick(TObject*) {
  TOpenDialog& dialog = FileDialog();
  PrepareListDialog(dialog);
  if (!dialog.Execute()) return;
  if (!VUXCPIMLAddItemsFromFile(dialog.FileName(), working_.Get(), strips_->ItemIndex())) return;
  SetLabels(EntryCount() - 1, true);
  VUXSaveListPath(Kind(), ExtractFilePath(dialog.FileName()));
}

bool TVUXImageListEditorDlg::ConfirmReplace() const {
  return current_->Count() == 0 ||
         VUXMessageDlg(kReplaceQuestion, TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) == mrYes;
}

void TVUXImageListEditorDlg::AddFromBitmapClick(TObject*) {
  if (current_ == nullptr || !ConfirmReplace()) return;
  TOpenDialog& dialog = FileDialog();
  const TScopeExit restore([this] { SetStdFilter(); });
  dialog.SetFileName("*.bmp");
  dialog.SetDefaultExt("bmp");
  dialog.SetFilter(kBitmapFilter);
  if (!dialog.Execute()) return;
  TBitmap bitmap;
  bitmap.LoadFromFile(dialog.FileName());
  if (bitmap.Empty()) return;
  const TOwned<TVUXFrmprop> options = CreateOwned<TVUXFrmprop>();
  options->ShowImportOptions(bitmap.Width());
  if (!options->Execute() || options->ImportCount() == 0) return;
  current_->LoadFromBitmap(dialog.FileName(), options->ImportCount(), options->ImportMasked());
  SetItemHeight();
  SetLabels(-1, true);
}

void TVUXImageListEditorDlg::AddFromAVIClick(TObject*) {
  if (current_ == nullptr || !ConfirmReplace()) return;
  const TOwned<TVUXFrmcavi> converter = CreateOwned<TVUXFrmcavi>();
  if (!converter->Execute()) return;
  current_->Clear();
  current_->Assign(converter->Strip());
  SetItemHeight();
  SetLabels(-1, true);
}

void TVUXImageListEditorDlg::SaveAsBitmapClick(TObject*) {
  if (current_ == nullptr || current_->Count() == 0) return;
  TSaveDialog& dialog = SaveDialog();
  const TScopeExit restore([this] { SetStdFilter(); });
  dialog.SetFileName("*.bmp");
  dialog.SetDefaultExt("bmp");
  dialog.SetFilter(kBitmapFilter);
  dialog.SetTitle(design::IDS_SAVEBMPAS);
  const TScopeExit untitle([&] { dialog.SetTitle(""); });
  if (!dialog.Execute()) return;
  const TSize size(current_->UsedWidth(), current_->Height());
  TBitmap images(size, TPixelFormat::pf24bit);
  images.Canvas().CopyRect(images.Rect(), current_->GetImageBitmap().Canvas(), images.Rect());
  images.SaveToFile(dialog.FileName());
}

bool VUXCPGetImageList(TVUXImageList& list) {
  const TOwned<TVUXImageListEditorDlg> editor = CreateOwned<TVUXImageListEditorDlg>();
  editor->SetMain(list);
  editor->SetMainList(-1, true);
  if (!editor->Execute()) return false;
  list.Assign(editor->Working());
  return true;
}

}  // namespace vux
