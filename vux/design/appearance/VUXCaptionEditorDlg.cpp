#include <vux/design/appearance/VUXCaptionEditorDlg.h>

#include <vux/controls/shapes/VUXShapeControl.h>
#include <vux/core/appearance/VUXCaption.h>
#include <vux/design/services/VUXCPGet.h>
#include <vux/design/services/VUXCPPickers.h>
#include <vux/platform/windowing/Application.h>

namespace vux {
namespace {

constexpr std::string_view kLayout =
#include <vux/design/appearance/VUXCaptionEditorDlg.form.inc>
    ;

}  // namespace

TVUXCaptionEditorDlg::TVUXCaptionEditorDlg() : TVUXPreviewDialog(kLayout) {}

void TVUXCaptionEditorDlg::AfterConstruction() {
  Base::AfterConstruction();
  test_ = &Get<TVUXShapeControl>("test");
  Bind(test_->Caption(), {"Caption", "Alignment", "MultiLine"});
  OnClickOf("FontButton", [this] { VUXCPGetFont(test_->Caption().Font()); });
  OnClickOf("EffectButton", [this] { VUXCPGetFontFx(test_->Caption().FontFX()); });
  BindReset<TVUXCaption>();
}

TPersistent& TVUXCaptionEditorDlg::Edited() { return test_->Caption(); }

void TVUXCaptionEditorDlg::OfferMultiLine(bool value) { Get<TControl>("MultiLine").SetVisible(value); }

bool VUXCPGetVUXCaption(TVUXCaption& caption, bool offer_multi_line) {
  const auto dialog = CreateOwned<TVUXCaptionEditorDlg>(&Application());
  dialog->OfferMultiLine(offer_multi_line);
  return dialog->Edit(caption);
}

}  // namespace vux
