/*
 * Runs the dialog for picking an image list, one of its strips and a picture, together with the
 * functions that open it to return indices or to copy pictures into another list. A click on a
 * source leads through SetImageList to SetLabels, which fills the strips or the picture lines;
 * SetListIndex then fills the pictures of one strip. Lists come in two shapes, single pictures or
 * strips of pictures, and the filling, the drawing and the reading back all branch on that. The
 * callers get their indices from the selected lines, and only after OK.
 */
#include <vux/design/images/VUXCustomImageListSelectDlg.h>

#include <vux/core/containers/VUXBitmapList.h>
#include <vux/core/containers/VUXContainer.h>
#include <vux/core/containers/VUXGraphicList.h>
#include <vux/core/containers/VUXImageList.h>
#include <vux/design/lists/VUXCPGetLists.h>
#include <vux/editlist/lists/VUXListBox.h>
#include <vux/platform/ide/Designer.h>
#include <vux/platform/runtime/Conversions.h>
#include <vux/platform/stock/Button.h>
#include <vux/platform/stock/ComboBox.h>
#include <vux/platform/stock/Label.h>
#include <vux/platform/stock/StandardTexts.h>
#include <vux/platform/windowing/Application.h>

#include <algorithm>

namespace vux {
namespace {

constexpr std::string_view kLayout =
#include <vux/design/images/VUXCustomImageListSelectDlg.form.inc>
    ;

constexpr int kIdSection = 1;
// Width of the ident section while single pictures are shown; SetLabels sets it to 0 for strips,
// and DrawPicture reads the width back, so the pictures then move left.
constexpr int kIdWidth = 38;
constexpr int kPictureMargin = 2;
constexpr int kPictureGap = 4;
// Stretched, keeping the proportions.
constexpr TVUXDrawFlags kFitFlags{TVUXDrawFlag::dsfStretch, TVUXDrawFlag::dsfKeepHeight, TVUXDrawFlag::dsfKeepWidth};

// Any list that is neither a bitmap list nor a graphic list gets 'I'.
char KindLetter(const TVUXCustomImageList& list) {
  if (dynamic_cast<const TVUXBitmapList*>(&list) != nullptr) return 'B';
  if (dynamic_cast<const TVUXGraphicList*>(&list) != nullptr) return 'P';
  return 'I';
}

// A source line carries its list as a bare pointer in the item data, without owning it. ListOf
// must undo exactly this cast.
TItemData DataOf(TVUXCustomImageList* list) { return reinterpret_cast<TItemData>(list); }
TVUXCustomImageList* ListOf(TItemData data) { return reinterpret_cast<TVUXCustomImageList*>(data); }

}  // namespace

TVUXCustImgListSelectDlg::TVUXCustImgListSelectDlg() : TVUXEditorDialog(kLayout) {}

void TVUXCustImgListSelectDlg::AfterConstruction() {
  Base::AfterConstruction();
  sources_ = &Get<TVUXListBox>("ln");
  strips_ = &Get<TComboBox>("cmb");
  strips_label_ = &Get<TLabel>("ListIndexLabel");
  pictures_ = &Get<TVUXListBox>("lb");
  // The designer is set only after construction, so whether the sources can be used is decided on
  // activation.
  OnActivate = [this](TObject*) { sources_->SetEnabled(designer_ != nullptr); };
  sources_->OnClick = [this](TObject*) { SourceClick(); };
  strips_->OnChange = [this](TObject*) {
    if (strips_->ItemIndex() >= 0) SetListIndex(strips_->ItemIndex());
  };
  pictures_->OnDrawItem = [this](TWinControl*, int index, const TRect& rect, TOwnerDrawState state) {
    DrawPicture(index, rect, state);
  };
  pictures_->OnDblClick = [this](TObject*) { SetModalResult(mrOk); };
  // Closes with OK and a null list, so callers must check ImageList() as well as the result.
  Get<TButton>("Clear").OnClick = [this](TObject*) {
    image_list_ = nullptr;
    SetModalResult(mrOk);
  };
}

void TVUXCustImgListSelectDlg::SetDesigner(IDesigner* value) { designer_ = value; }

void TVUXCustImgListSelectDlg::SetMultiSelect(bool value) { pictures_->SetMultiSelect(value); }

// SetLabels must run first, as it fills the strips that are counted here. For single pictures the
// strips stay empty, and no line gets selected here.
void TVUXCustImgListSelectDlg::SetImageList(TVUXCustomImageList* list) {
  image_list_ = list;
  SetLabels();
  if (strips_->Items().Count() > 0) SetListIndex(0);
}

// Both lists are emptied before the null check, so that without a current list no old lines
// remain.
void TVUXCustImgListSelectDlg::SetLabels() {
  pictures_->Items().Clear();
  strips_->Items().Clear();
  TVUXCustomImageList* list = image_list_;
  if (list == nullptr) return;
  const bool single = VUXIsSingleItemImageList(list);
  strips_->SetEnabled(!single);
  strips_label_->SetEnabled(!single);
  if (single) {
    pictures_->HeaderSections()[kIdSection].SetWidth(kIdWidth);
    // One line stands for one entry of the list, so a line index is also a list index here.
    for (int index = 0; index < list->GetCount(); ++index) pictures_->Items().Add(IntToStr(index + 1));
    return;
  }
  pictures_->HeaderSections()[kIdSection].SetWidth(0);
  const auto* strips = dynamic_cast<const TVUXImageList*>(list);
  for (int index = 0; index < list->GetCount(); ++index) {
    // Only a TVUXImageList has descriptions; a strip without one is shown by its zero-based index,
    // the second as "NoName 1".
    const std::string description = strips != nullptr ? strips->Items(index).Description() : std::string();
    strips_->Items().Add(description.empty() ? "NoName " + IntToStr(index) : description);
  }
}

void TVUXCustImgListSelectDlg::SetListIndex(int index) {
  TVUXCustomImageList* list = image_list_;
  // Single pictures keep the lines SetLabels made; for them only the selection below takes effect.
  if (list != nullptr && !VUXIsSingleItemImageList(list)) {
    if (strips_->Items().Count() > 0) strips_->SetItemIndex(index);
    pictures_->Items().Clear();
    for (int image = 0; image < list->ItemCount(index); ++image) pictures_->Items().Add(IntToStr(image + 1));
  }
  if (pictures_->Count() == 0) return;
  if (pictures_->MultiSelect()) {
    // Goes over every line so that an earlier multiple selection is dropped and just the first
    // line stays selected.
    for (int line = 0; line < pictures_->Count(); ++line) pictures_->SetSelected(line, line == 0);
  }
  pictures_->SetItemIndex(0);
}

void TVUXCustImgListSelectDlg::AddSource(TVUXCustomImageList& list, std::string_view name) {
  // Three fields parted by semicolons: a bitmap list with 3 entries gives "B;3;Global BitmapList".
  const std::string line = std::string(1, KindLetter(list)) + ";" + IntToStr(list.GetCount()) + ";" + std::string(name);
  sources_->Items().AddObject(line, DataOf(&list));
}

void TVUXCustImgListSelectDlg::AddImageLists() {
  sources_->Items().Clear();
  AddSource(VUXContainer().BitmapList(), "Global BitmapList");
  AddSource(VUXContainer().ImageList(), "Global ImageList");
  if (designer_ != nullptr) {
    for (const std::string& name : designer_->GetComponentNames(TVUXCustomImageList::StaticClass())) GetLists(name);
  }
  // The line is found by the list's pointer, not by its name, so it must come after all sources
  // have been added.
  sources_->SetItemIndex(sources_->Items().IndexOfObject(DataOf(image_list_)));
}

void TVUXCustImgListSelectDlg::ShowOnlyCurrentList() {
  sources_->Items().Clear();
  if (image_list_ == nullptr) return;
  AddSource(*image_list_, image_list_->Name());
  sources_->SetItemIndex(0);
}

void TVUXCustImgListSelectDlg::GetLists(std::string_view name) {
  if (designer_ == nullptr) return;
  // The cast drops a component that is not an image list, and also a name for which the designer
  // returns null.
  if (auto* list = dynamic_cast<TVUXCustomImageList*>(designer_->GetComponent(name))) AddSource(*list, name);
}

void TVUXCustImgListSelectDlg::SourceClick() {
  const int line = sources_->ItemIndex();
  if (line < 0) return;
  TVUXCustomImageList* list = ListOf(sources_->Items().Objects(line));
  // A click on the current list changes nothing, so the chosen strip and picture survive it.
  if (list != image_list_.Get()) SetImageList(list);
}

// Draws one line as number, ident and picture, taking the column positions from the header
// sections. The text stored in the line is not used: the number drawn is the zero-based line
// index.
void TVUXCustImgListSelectDlg::DrawPicture(int index, const TRect& rect, TOwnerDrawState state) {
  pictures_->PrepareDrawItem(rect, state);
  TCanvas& canvas = pictures_->Canvas();
  const THeaderSections& sections = pictures_->HeaderSections();
  const int number_width = sections[0].Width();
  const int id_width = sections[kIdSection].Width();
  TRect cell(rect.left, rect.top, rect.left + number_width - 2, rect.bottom);
  canvas.DrawText(IntToStr(index), cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  TVUXCustomImageList* list = image_list_;
  if (list == nullptr) return;
  int list_index = strips_->ItemIndex();
  int image_index = index;
  if (VUXIsSingleItemImageList(list)) {
    list_index = index;
    image_index = 0;
    int ident = index;
    // Only bitmap lists have an ident of their own; other single pictures repeat the line index.
    if (const auto* bitmaps = dynamic_cast<const TVUXBitmapList*>(list); bitmaps != nullptr && list->HasIndex(index)) {
      ident = bitmaps->Items(index).Ident();
    }
    cell = TRect(rect.left + number_width, rect.top, rect.left + number_width + id_width, rect.bottom);
    canvas.DrawText(IntToStr(ident), cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
  const int left = rect.left + number_width + id_width + kPictureGap;
  // Covers an empty entry as well as a strip index of -1 when no strip is selected; the size must
  // not be asked for before this check.
  if (!list->IsValidItem(list_index, image_index)) {
    cell = TRect(left, rect.top, left + sections[2].Width() - 4, rect.bottom);
    canvas.DrawText(srNone, cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    return;
  }
  const int height = list->Dimensions(list_index, 1);
  const int top = rect.top + kPictureMargin;
  const int bottom = height < pictures_->ItemHeight() - 4 ? top + height : rect.bottom - kPictureMargin;
  const TRect place(left, top, std::min<int>(left + list->Dimensions(list_index, 0), rect.right), bottom);
  list->DrawExt(canvas, place, kFitFlags, list_index, image_index);
}

// The three reference parameters give the initial selection and take the result. On Cancel they
// are left as they were.
bool VUXCPGetIMLExt(IDesigner* designer, TVUXCustomImageList*& image_list, int& list_index, int& image_index) {
  const auto dialog = CreateOwned<TVUXCustImgListSelectDlg>(&Application());
  dialog->SetDesigner(designer);
  dialog->SetImageList(image_list);
  if (designer != nullptr) {
    dialog->AddImageLists();
  } else if (image_list != nullptr) {
    dialog->ShowOnlyCurrentList();
  }
  // Refills the lines, which drops the first-line selection SetImageList made. The caller's
  // indices therefore have to be selected after this.
  dialog->SetLabels();
  TVUXListBox& pictures = dialog->Pictures();
  if (VUXIsSingleItemImageList(image_list)) {
    pictures.SetItemIndex(list_index);
  } else {
    // Fills the strip's pictures and selects the first one, so the wanted image can be selected
    // only afterwards.
    dialog->SetListIndex(list_index);
    pictures.SetItemIndex(image_index);
  }
  if (!dialog->Execute()) return false;
  image_list = dialog->ImageList();
  if (VUXIsSingleItemImageList(image_list)) {
    // An index of -1 means that no line is selected; the caller's index then stays.
    if (pictures.ItemIndex() >= 0) list_index = pictures.ItemIndex();
    return true;
  }
  if (dialog->Strips().ItemIndex() >= 0) list_index = dialog->Strips().ItemIndex();
  if (pictures.ItemIndex() >= 0) image_index = pictures.ItemIndex();
  return true;
}

// Without a designer only the given list is offered. The dialog changes a local copy of the
// pointer, so a "Clear" does not reach the caller's pointer.
bool VUXCPGetIML(TVUXCustomImageList* image_list, int& list_index, int& image_index) {
  TVUXCustomImageList* list = image_list;
  return VUXCPGetIMLExt(nullptr, list, list_index, image_index);
}

// Copies the selected pictures of `source` to the end of the work on `target`: into new entries of
// a bitmap list, or into strip `list_index` of an image list. False means that nothing was added.
bool VUXCPIMLAddItemsDlg(TVUXCustomImageList* source, TVUXCustomImageList* target, int list_index) {
  if (source == nullptr || target == nullptr) return false;
  const auto dialog = CreateOwned<TVUXCustImgListSelectDlg>(target);
  dialog->SetMultiSelect(true);
  dialog->SetImageList(source);
  // "Clear" also ends with OK, but leaves no list to take pictures from.
  if (!dialog->Execute() || dialog->ImageList() == nullptr) return false;
  TVUXListBox& pictures = dialog->Pictures();
  std::vector<int> chosen;
  for (int line = 0; line < pictures.Count(); ++line) {
    if (pictures.Selected(line)) chosen.push_back(line);
  }
  if (chosen.empty()) return false;
  if (const auto* bitmaps = dynamic_cast<const TVUXBitmapList*>(source)) {
    auto* target_bitmaps = dynamic_cast<TVUXBitmapList*>(target);
    // Pictures of a bitmap list go only into another bitmap list.
    if (target_bitmaps == nullptr) return false;
    for (const int line : chosen) target_bitmaps->AddItem().SetBitmap(bitmaps->Items(line).Bitmap());
    return true;
  }
  auto* strips = dynamic_cast<TVUXImageList*>(target);
  // The strip must exist already; none is created here.
  if (strips == nullptr || !strips->HasIndex(list_index)) return false;
  TVUXImageListItem& strip = strips->Items(list_index);
  // -1 marks a source of single pictures, where each chosen line is an entry of its own.
  const int source_strip = VUXIsSingleItemImageList(source) ? -1 : dialog->Strips().ItemIndex();
  const auto* source_strips = dynamic_cast<const TVUXImageList*>(source);
  const bool masked = source_strips != nullptr && source_strip >= 0 && source_strips->Masked(source_strip);
  TBitmap image;
  TBitmap mask;
  for (const int line : chosen) {
    const int item = source_strip >= 0 ? source_strip : line;
    const int picture = source_strip >= 0 ? line : 0;
    source->GetBitmapItem(item, picture, image);
    if (masked) {
      // The mask comes along as it is: masking anew by colour would also clear picture pixels of that colour.
      source_strips->Items(item).GetMaskBitmap(picture, mask);
      strip.Add(image, &mask);
    } else {
      // A source without masks gets its mask from the picture's own transparent colour.
      strip.AddMasked(image, image.TransparentColor());
    }
  }
  return true;
}

// Loads the file into a temporary list of the target's kind and lets the user choose from that.
bool VUXCPIMLAddItemsFromFile(std::string_view file_name, TVUXCustomImageList* target, int list_index) {
  if (target == nullptr) return false;
  const auto pick_from = [&](TVUXCustomImageList& container) {
    container.LoadFromFile(file_name);
    return VUXCPIMLAddItemsDlg(&container, target, list_index);
  };
  // The temporary list lives until the whole return expression is done, so it outlasts the dialog
  // and the copying.
  if (dynamic_cast<const TVUXBitmapList*>(target) != nullptr) return pick_from(*CreateOwned<TVUXBitmapList>());
  return pick_from(*CreateOwned<TVUXImageList>());
}

}  // namespace vux
