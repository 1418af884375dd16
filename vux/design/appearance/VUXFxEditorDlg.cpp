#include <vux/design/appearance/VUXFxEditorDlg.h>

#include <vux/controls/labels/VUXLabel.h>
#include <vux/core/appearance/VUXFxCaption.h>
#include <vux/design/services/VUXCPGet.h>
#include <vux/platform/stock/Edit.h>
#include <vux/platform/windowing/Application.h>

namespace vux {
namespace {

constexpr std::string_view kLayout =
#include <vux/design/appearance/VUXFxEditorDlg.form.inc>
    ;

}  // namespace

TVUXFxEditorDlg::TVUXFxEditorDlg() : TVUXPreviewDialog(kLayout) {}

void TVUXFxEditorDlg::AfterConstruction() {
  Base::AfterConstruction();
  test_ = &Get<TVUXLabel>("test");
  Bind(test_->FontFX(), {"Style", "LightDepth", "ShadowDepth", "Tracing", "LightColor", "ShadowColor"});
  Get<TCustomEdit>("Angle").OnChange = Editing([this] { TakeAngle(); });
  BindReset<TVUXFxCaption>();
}

TPersistent& TVUXFxEditorDlg::Edited() { return test_->FontFX(); }

void TVUXFxEditorDlg::HideAngle() {
  Get<TControl>("Angle").SetVisible(false);
  Get<TControl>("AngleLabel").SetVisible(false);
}

void TVUXFxEditorDlg::ShowValues() { SetNumber("Angle", test_->FontFX().Angle()); }

/// A full turn is no turn.
void TVUXFxEditorDlg::TakeAngle() {
  constexpr int kFullTurn = 360;
  test_->FontFX().SetAngle(static_cast<std::uint16_t>(Number("Angle") % kFullTurn));
}

bool VUXCPGetFont3D(TVUX3DCaption& effect) {
  const auto dialog = CreateOwned<TVUXFxEditorDlg>();
  dialog->SetCaption("3DCaption-Editor");
  dialog->RespectSystemGradient();
  dialog->HideAngle();
  return dialog->Edit(effect);
}

bool VUXCPGetFontFx(TVUXFxCaption& effect) {
  const auto dialog = CreateOwned<TVUXFxEditorDlg>();
  dialog->SetCaption("FxCaption-Editor");
  dialog->RespectSystemGradient();
  const auto pos_x = effect.PosX();
  const auto pos_y = effect.PosY();
  if (!dialog->Edit(effect)) return false;
  effect.SetPosX(pos_x);
  effect.SetPosY(pos_y);
  return true;
}

}  // namespace vux
