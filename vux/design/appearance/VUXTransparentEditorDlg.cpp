#include <vux/design/appearance/VUXTransparentEditorDlg.h>

#include <vux/controls/images/VUXNImage.h>
#include <vux/core/appearance/VUXTransparent.h>
#include <vux/design/services/VUXCPGet.h>
#include <vux/platform/graphics/Artwork.h>
#include <vux/platform/windowing/Application.h>
#include <vux/design/appearance/SamplePicture.xpm>

namespace vux {
namespace {

constexpr std::string_view kLayout =
#include <vux/design/appearance/VUXTransparentEditorDlg.form.inc>
    ;

}  // namespace

TVUXTransparentEditorDlg::TVUXTransparentEditorDlg() : TVUXPreviewDialog(kLayout) {}

void TVUXTransparentEditorDlg::AfterConstruction() {
  Base::AfterConstruction();
  test_ = &Get<TVUXNImage>("test");
  test_->SetBitmap(LoadArtwork(kSamplePicture));
  Bind(test_->TransparentStyle(), {"Color", "Mode"});
}

TPersistent& TVUXTransparentEditorDlg::Edited() { return test_->TransparentStyle(); }

void TVUXTransparentEditorDlg::ShowValues() {
  static constexpr TEnumArray<TVUXTransparentMode, std::string_view> kDescriptions = {
      "No transparent drawing", "Real transparent drawing with transparent color of Bitmap ",
      "Replaces the transparent Color of the Bitmap with Color",
      "Real transparent drawing with specified color in property Color"};
  Get<TControl>("Description").SetCaption(kDescriptions[test_->TransparentStyle().Mode()]);
}

bool VUXCPGetTransparent(TVUXTransparent& transparent) {
  return CreateOwned<TVUXTransparentEditorDlg>(nullptr)->Edit(transparent);
}

}  // namespace vux
