/*
 * Edits one bitmap list entry on a working picture held by the image control. Fill copies the
 * entry into the controls, ChangeClick may replace the picture, and Store writes everything back,
 * which VUXEditBitmapItem does only after OK.
 */
#include <vux/design/lists/VUXBitmapItemPropertiesEditorDlg.h>

#include <vux/controls/buttons/VUXButton.h>
#include <vux/controls/images/VUXNImage.h>
#include <vux/core/containers/VUXBitmapListItem.h>
#include <vux/platform/runtime/Format.h>
#include <vux/platform/stock/ComboBox.h>
#include <vux/platform/stock/FileDialogs.h>
#include <vux/platform/stock/Label.h>

namespace vux {
namespace {

constexpr std::string_view kLayout =
#include <vux/design/lists/VUXBitmapItemPropertiesEditorDlg.form.inc>
    ;

}  // namespace

Tvuxfrmbiprop::Tvuxfrmbiprop() : TVUXListEntryDialog(kLayout) {}

void Tvuxfrmbiprop::AfterConstruction() {
  Base::AfterConstruction();
  Get<TVUXButton>("change").OnClick = {this, &Self::ChangeClick};
}

// The image control's own bitmap, not the entry's; whoever changes it must invalidate the control
// to see the change.
TBitmap& Tvuxfrmbiprop::Picture() const { return Get<TVUXNImage>("img").Bitmap(); }

void Tvuxfrmbiprop::Fill(const TVUXBitmapListItem& item, int index, bool adding) {
  ShowEntryFields(item, index);
  // The line index is the ordinal of the pixel format, so the lines must keep the order of the
  // enumeration; Store casts back the same way.
  Get<TComboBox>("cmb").SetItemIndex(Ord(item.PixelFormat()));
  Picture().Assign(item.Bitmap());
  Get<TVUXNImage>("img").Invalidate();
  if (adding) {
    Get<TLabel>("dimLabel").SetCaption("");
  } else {
    ShowSize();
  }
}

void Tvuxfrmbiprop::Store(TVUXBitmapListItem& item) const {
  const int format = Get<TComboBox>("cmb").ItemIndex();
  // Without a selected line the entry keeps its format.
  if (format >= 0) item.SetPixelFormat(static_cast<TVUXSavePixelFormat>(format));
  item.SetBitmap(Picture());
  StoreEntryFields(item);
}

void Tvuxfrmbiprop::ShowSize() {
  Get<TLabel>("dimLabel").SetCaption(Format("(%dx%d)", Picture().Width(), Picture().Height()));
}

void Tvuxfrmbiprop::ChangeClick(TObject*) {
  auto& dialog = Get<TOpenPictureDialog>("PictureDialog");
  dialog.SetFileName("*." + dialog.DefaultExt());
  // Runs on each way out, including Cancel and a failed load, so the size shown then belongs to
  // the picture that is still there.
  const TScopeExit show([this] { ShowSize(); });
  if (!dialog.Execute()) return;
  // Loading into a local bitmap first means that an exception leaves the edited picture untouched.
  TBitmap loaded;
  loaded.LoadFromFile(dialog.FileName());
  Picture().Assign(loaded);
  Get<TVUXNImage>("img").Invalidate();
}

bool VUXEditBitmapItem(TVUXBitmapListItem& item, int index, bool adding) {
  const TOwned<Tvuxfrmbiprop> dialog = CreateOwned<Tvuxfrmbiprop>();
  dialog->Fill(item, index, adding);
  if (!dialog->Execute()) return false;
  dialog->Store(item);
  return true;
}

}  // namespace vux
