#include <vux/design/lists/VUXBitmapPropertiesEditorDlg.h>

#include <vux/controls/buttons/VUXButton.h>
#include <vux/controls/choices/VUXCheckBox.h>
#include <vux/controls/panels/VUXGroupBox.h>
#include <vux/core/containers/VUXImageListItem.h>
#include <vux/core/routines/VUXNumbers.h>
#include <vux/editlist/edits/VUXEdit.h>
#include <vux/editlist/spin/VUXSpinEdit.h>
#include <vux/platform/runtime/Conversions.h>
#include <vux/platform/stock/ComboBox.h>
#include <vux/platform/stock/FileDialogs.h>

namespace vux {
namespace {

constexpr std::string_view kLayout =
#include <vux/design/lists/VUXBitmapPropertiesEditorDlg.form.inc>
    ;

}  // namespace

TVUXFrmprop::TVUXFrmprop() : TVUXEditorDialog(kLayout) {}

void TVUXFrmprop::AfterConstruction() {
  Base::AfterConstruction();
  auto& dimensions = Get<TVUXButton>("Dimensions");
  dimensions.SetCaption("Get Dimensions\nfrom &Bitmap");
  dimensions.OnClick = {this, &Self::DimensionsClick};
}

void TVUXFrmprop::FillProperties(const TVUXImageListItem& strip) {
  Get<TVUXGroupBox>("ImportOptions").SetVisible(false);
  Get<TVUXGroupBox>("Properties").SetVisible(true);
  Get<TVUXSpinEdit>("ed1").SetValue(strip.Height());
  Get<TVUXSpinEdit>("ed2").SetValue(strip.Width());
  Get<TVUXSpinEdit>("ed3").SetValue(strip.AllocBy());
  Get<TVUXCheckBox>("Compressed").SetChecked(strip.Compressed());
  Get<TComboBox>("cmb").SetItemIndex(Ord(strip.PixelFormat()));
  Get<TVUXEdit>("desc").SetText(strip.Description());
  Get<TVUXCheckBox>("Masked").SetChecked(strip.Masked());
}

void TVUXFrmprop::StoreProperties(TVUXImageListItem& strip) const {
  const int format = Get<TComboBox>("cmb").ItemIndex();
  if (format >= 0) strip.SetPixelFormat(static_cast<TVUXSavePixelFormat>(format));
  strip.SetHeight(Get<TVUXSpinEdit>("ed1").Value());
  strip.SetWidth(Get<TVUXSpinEdit>("ed2").Value());
  strip.SetMasked(Get<TVUXCheckBox>("Masked").Checked());
  strip.SetDescription(Get<TVUXEdit>("desc").Text());
  strip.SetCompressed(Get<TVUXCheckBox>("Compressed").Checked());
  strip.SetAllocBy(Get<TVUXSpinEdit>("ed3").Value());
}

void TVUXFrmprop::ShowImportOptions(int bitmap_width) {
  Get<TVUXGroupBox>("Properties").SetVisible(false);
  Get<TVUXGroupBox>("ImportOptions").SetVisible(true);
  auto& rows = Get<TComboBox>("rows");
  TStringList divisors;
  VUXGetDivider(divisors, bitmap_width);
  rows.Items().Assign(divisors);
  rows.SetItemIndex(divisors.IsEmpty() ? -1 : 0);
}

int TVUXFrmprop::ImportCount() const {
  const auto& rows = Get<TComboBox>("rows");
  return rows.ItemIndex() < 0 ? 0 : StrToInt(rows.Items()[rows.ItemIndex()]);
}

bool TVUXFrmprop::ImportMasked() const { return Get<TVUXCheckBox>("mk").Checked(); }

void TVUXFrmprop::DimensionsClick(TObject*) {
  auto& dialog = Get<TOpenPictureDialog>("PictureDialog");
  dialog.SetFileName("*." + dialog.DefaultExt());
  if (!dialog.Execute()) return;
  TBitmap bitmap;
  bitmap.LoadFromFile(dialog.FileName());
  Get<TVUXSpinEdit>("ed2").SetValue(bitmap.Width());
  Get<TVUXSpinEdit>("ed1").SetValue(bitmap.Height());
}

}  // namespace vux
