#include <vux/design/appearance/VUXBitmapStyleEditorDlg.h>

#include <vux/controls/images/VUXNImage.h>
#include <vux/design/services/VUXCPGet.h>
#include <vux/platform/graphics/Artwork.h>
#include <vux/design/appearance/SamplePicture.xpm>

namespace vux {
namespace {

constexpr std::string_view kLayout =
#include <vux/design/appearance/VUXBitmapStyleEditorDlg.form.inc>
    ;

}  // namespace

TVUXBitmapStyleEditorDlg::TVUXBitmapStyleEditorDlg() : TVUXPreviewDialog(kLayout) {}

void TVUXBitmapStyleEditorDlg::AfterConstruction() {
  Base::AfterConstruction();
  test_ = &Get<TVUXNImage>("test");
  test_->SetBitmap(LoadArtwork(kSamplePicture));
  Bind("Style", *test_, "Style");
}

TPersistent& TVUXBitmapStyleEditorDlg::Edited() { return *test_; }

TVUXBitmapStyle TVUXBitmapStyleEditorDlg::Style() const { return test_->Style(); }

void TVUXBitmapStyleEditorDlg::SetStyle(TVUXBitmapStyle value) {
  test_->SetStyle(value);
  SetLabels();
}

std::optional<TVUXBitmapStyle> VUXCPPickBitmapStyle(TVUXBitmapStyle style) {
  return VUXPickValue(style, &TVUXBitmapStyleEditorDlg::SetStyle, &TVUXBitmapStyleEditorDlg::Style);
}

}  // namespace vux
