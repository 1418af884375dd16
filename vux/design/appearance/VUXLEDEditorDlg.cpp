#include <vux/design/appearance/VUXLEDEditorDlg.h>

#include <vux/controls/labels/VUXLEDLabel.h>
#include <vux/core/appearance/VUXLED.h>
#include <vux/core/drawing/VUXShapes.h>
#include <vux/design/services/VUXCPGet.h>
#include <vux/editlist/combos/VUXComboBox.h>
#include <vux/platform/windowing/Application.h>

namespace vux {
namespace {

constexpr std::string_view kLayout =
#include <vux/design/appearance/VUXLEDEditorDlg.form.inc>
    ;

}  // namespace

TVUXLEDEditorDlg::TVUXLEDEditorDlg() : TVUXPreviewDialog(kLayout) {}

void TVUXLEDEditorDlg::AfterConstruction() {
  Base::AfterConstruction();
  test_ = &Get<TVUXLEDLabel>("test");
  Bind(test_->LED(), {"Horzsize", "Vertsize", "Thickness", "DisabledDigits", "ActiveColor", "InActiveColor"});
  Get<TVUXComboBox>("Predefined").OnChange = Editing([this] { TakePredefinedColors(); });
  BindReset<TVUXLED>();
}

TPersistent& TVUXLEDEditorDlg::Edited() { return test_->LED(); }

void TVUXLEDEditorDlg::SetModel(const TVUXLEDCustomLabel& model) {
  test_->SetTransparent(model.Transparent());
  test_->SetColor(model.Color());
}

/// The pair of colours of the chosen lamp colour. The combo shows no choice afterwards, since its items are no values.
void TVUXLEDEditorDlg::TakePredefinedColors() {
  auto& combo = Get<TVUXComboBox>("Predefined");
  if (combo.ItemIndex() < 0) return;
  const TVUXLightColors colors = VUXGetLightColors(static_cast<TVUXLightColor>(combo.ItemIndex()));
  test_->LED().SetActiveColor(colors.Light);
  test_->LED().SetInActiveColor(colors.Dark);
  combo.SetItemIndex(-1);
}

bool VUXCPGetLED(TVUXLED& led, const TVUXLEDCustomLabel* model) {
  const auto dialog = CreateOwned<TVUXLEDEditorDlg>();
  if (model != nullptr) dialog->SetModel(*model);
  return dialog->Edit(led);
}

}  // namespace vux
