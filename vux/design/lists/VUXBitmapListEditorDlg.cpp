/*
 * Adapts the general list editor to bitmap lists: it draws the lines, sets the defaults of new
 * entries, imports from bitmap list files and dropped files, and saves single pictures. All
 * changes go to the working list the base class supplies through Working(), and the line index
 * doubles as the entry index. A dropped file takes two steps, loading and then adding, which share
 * one scratch bitmap.
 */
#include <vux/design/lists/VUXBitmapListEditorDlg.h>

#include <vux/core/streams/VUXBitmapStreams.h>
#include <vux/design/lists/VUXBitmapItemPropertiesEditorDlg.h>
#include <vux/design/lists/VUXCPGetLists.h>
#include <vux/design/services/VUXCPPickers.h>
#include <vux/editlist/lists/VUXListBox.h>
#include <vux/platform/runtime/FileNames.h>
#include <vux/platform/stock/FileDialogs.h>
#include <vux/platform/stock/StandardTexts.h>
#include <vux/platform/windowing/MenuItem.h>

namespace vux {
namespace {

constexpr std::string_view kLayout =
#include <vux/design/lists/VUXBitmapListEditorDlg.form.inc>
    ;

constexpr int kLineHeight = 40;
constexpr int kCellGap = 2;
// Also the index of the header section that holds the picture, as it follows the text columns 0 to
// 4.
constexpr int kTextColumns = 5;

}  // namespace

TVUXBitmapListEditorDlg::TVUXBitmapListEditorDlg()
    : TVUXBitmapListEditorBase(kLayout, TVUXListItemClassType::icBitmap, "TVUXBitmapList", ".bmp", kBitmapFilter,
                               &VUXEditBitmapItem) {
  // The clipboard carries the entries as components.
  RegisterClasses<TVUXBitmapListItem>();
}

void TVUXBitmapListEditorDlg::AfterConstruction() {
  Base::AfterConstruction();
  List().SetItemHeight(kLineHeight);
  List().OnDrawItem = {this, &Self::DrawLine};
  Get<TMenuItem>("AddFromBMLItem").OnClick = {this, &Self::AddFromBMLClick};
  Get<TMenuItem>("SaveBitmapItem").OnClick = {this, &Self::SaveBitmapClick};
}

void TVUXBitmapListEditorDlg::DrawLine(TWinControl*, int index, const TRect& rect, TOwnerDrawState state) {
  TVUXListBox& list = List();
  list.PrepareDrawItem(rect, state);
  // The line's background is prepared before this check, so a line without an entry is still
  // painted.
  if (index < 0 || index >= Working().Count()) return;
  const TVUXBitmapListItem& item = Working().Items(index);
  TCanvas& canvas = list.Canvas();
  // The order must match the header sections, since the loop below pairs them by index.
  const std::string texts[kTextColumns] = {
      std::to_string(index), std::to_string(item.Ident()), item.Compressed() ? "1" : "0",
      std::to_string(VUXPixelFormatColors[item.PixelFormat()]), item.Description()};
  int left = rect.left;
  for (int column = 0; column < kTextColumns; ++column) {
    const int width = list.HeaderSections()[column].Width() - kCellGap;
    // DT_NOPREFIX keeps an ampersand in a description from turning into an underline.
    canvas.DrawText(texts[column], TRect(left, rect.top, left + width, rect.bottom),
                    DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    // Puts the gap back, so the next column starts at its section: a section of 50 gives 48 for
    // the text and a step of 50.
    left += width + kCellGap;
  }
  if (item.Empty()) {
    const int width = list.HeaderSections()[kTextColumns].Width() - 2 * kCellGap;
    canvas.DrawText(srNone, TRect(left, rect.top, left + width, rect.bottom),
                    DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    return;
  }
  const TBitmap& bitmap = item.Bitmap();
  const int bottom = bitmap.Height() < list.ItemHeight() - 2 * kCellGap ? rect.top + kCellGap + bitmap.Height()
                                                                        : rect.bottom - kCellGap;
  const TRect picture(left, rect.top + kCellGap, std::min<int>(left + bitmap.Width(), rect.right), bottom);
  using enum TVUXDrawFlag;
  Working().DrawExt(canvas, picture, {dsfStretch, dsfKeepHeight, dsfKeepWidth}, index, 0);
}

void TVUXBitmapListEditorDlg::PrepareNewEntry(Item& entry) const {
  Base::PrepareNewEntry(entry);
  // Set after the base class has done its part, so the list's default format has the last word.
  entry.SetPixelFormat(Working().DefaultPixelFormat());
}

void TVUXBitmapListEditorDlg::AddFromBMLClick(TObject*) {
  TOpenDialog& dialog = FileDialog();
  PrepareListDialog(dialog);
  if (!dialog.Execute()) return;
  // Cancelling or choosing nothing returns false, and then neither the lines nor the remembered
  // path change. The 0 has no effect here, as a bitmap list target has no strips.
  if (!VUXCPIMLAddItemsFromFile(dialog.FileName(), &Working(), 0)) return;
  SetLabels(Working().Count() - 1, true);
  VUXSaveListPath(Kind(), ExtractFilePath(dialog.FileName()));
}

void TVUXBitmapListEditorDlg::SaveBitmapClick(TObject*) {
  const int index = ItemIndex();
  // Nothing is saved without a selected entry.
  if (index < 0 || index >= Working().Count()) return;
  auto& dialog = Get<TSaveDialog>("SavePictureDialog");
  if (dialog.Execute()) Working().Items(index).Bitmap().SaveToFile(dialog.FileName());
}

void TVUXBitmapListEditorDlg::LoadDroppedFile(std::string_view file_name) {
  // The bitmap is created with the first dropped file and reused for later ones.
  if (!dropped_) dropped_.emplace();
  dropped_->LoadFromFile(file_name);
}

// Needs a successful LoadDroppedFile before it, because it dereferences the scratch bitmap without
// a check. The entry is created only here, so a file that fails to load adds none.
void TVUXBitmapListEditorDlg::AddDroppedFile() {
  TVUXBitmapListItem& item = Working().AddItem();
  item.SetBitmap(*dropped_);
  item.SetCompressed(Working().DefaultCompressed());
  item.SetPixelFormat(Working().DefaultPixelFormat());
}

bool VUXCPGetBitmapList(TVUXBitmapList& list) {
  // Starts at the first entry, or at -1 when the list is empty.
  return VUXEditContainer<TVUXBitmapListEditorDlg>(list, list.Empty() ? -1 : 0);
}

}  // namespace vux
