#include <vux/design/appearance/VUXFillEditorDlg.h>

#include <vux/controls/images/VUXNImage.h>
#include <vux/controls/shapes/VUXFill.h>
#include <vux/core/appearance/VUXFillObject.h>
#include <vux/core/appearance/VUXShapeFill.h>
#include <vux/design/services/VUXCPGet.h>
#include <vux/design/services/VUXCPPickers.h>
#include <vux/platform/windowing/Application.h>

namespace vux {
namespace {

constexpr std::string_view kLayout =
#include <vux/design/appearance/VUXFillEditorDlg.form.inc>
    ;

constexpr std::string_view kShapeFillHides[] = {"FillInner", "QuickDraw", "UseOffScreen", "BrushSample", "BrushButton"};

}  // namespace

TVUXFillEditorDlg::TVUXFillEditorDlg() : TVUXPreviewDialog(kLayout) {}

void TVUXFillEditorDlg::AfterConstruction() {
  Base::AfterConstruction();
  test_ = &Get<TVUXFill>("test");
  Bind(Fill(), {"Style", "TileMode"});
  using enum TVUXFillOption;
  BindMember("FillInner", Fill(), "Options", static_cast<int>(foFillInner));
  BindMember("QuickDraw", Fill(), "Options", static_cast<int>(foQuickDraw));
  BindMember("UseOffScreen", Fill(), "Options", static_cast<int>(foGrUseBitmap));
  OnClickOf("BitmapButton", [this] { VUXCPGetBitmap(Fill().Bitmap()); });
  OnClickOf("BrushButton", [this] { VUXCPGetBrush(Fill().Brush()); });
  OnClickOf("GradientButton", [this] { VUXCPGetGradient(Fill().Gradient()); });
  BindReset<TVUXFillObject>();
}

TVUXFillObject& TVUXFillEditorDlg::Fill() const { return test_->FillObject(); }

TPersistent& TVUXFillEditorDlg::Edited() { return Fill(); }

void TVUXFillEditorDlg::OfferShapeFillOnly() {
  for (std::string_view name : kShapeFillHides) Get<TControl>(name).SetVisible(false);
  Get<TControl>("BrushNote").SetVisible(true);
}

/// The samples of the three pictures, and the form round them, which may show through.
void TVUXFillEditorDlg::ShowValues() {
  Invalidate();
  Get<TVUXNImage>("BitmapSample").SetBitmap(Fill().Bitmap());
  Get<TVUXFill>("BrushSample").FillObject().Brush().Assign(Fill().Brush());
  Get<TVUXFill>("GradientSample").FillObject().Gradient().Assign(Fill().Gradient());
}

bool VUXCPGetFillObject(TVUXFillObject& fill) {
  const auto dialog = CreateOwned<TVUXFillEditorDlg>(&Application());
  dialog->SetCaption("FillObject-Editor");
  return dialog->Edit(fill);
}

bool VUXCPGetShapeFill(TVUXShapeFill& fill) {
  const auto dialog = CreateOwned<TVUXFillEditorDlg>(&Application());
  dialog->SetCaption("ShapeFill-Editor");
  dialog->OfferShapeFillOnly();
  return dialog->Edit(fill);
}

}  // namespace vux
