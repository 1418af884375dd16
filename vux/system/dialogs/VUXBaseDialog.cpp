#include <vux/core/windows/VUXExplode.h>
#include <vux/core/windows/VUXPlacement.h>
#include <vux/system/dialogs/VUXBaseDialog.h>
#include <vux/system/dialogs/VUXDialogForm.h>

namespace vux {

void TVUXBaseDialog::Describe(TClassBuilder<Self>& type) {
  type.Declare("CaptionTitle", &Self::CaptionTitle, &Self::SetCaptionTitle).Default("");
  type.Declare("CustomButton", &Self::CustomButton, &Self::SetCustomButton).Default("");
  type.Declare("Effect", &Self::Effect, &Self::SetEffect).Default(TVUXDlgEffect::deNone);
  type.Declare("Hints", &Self::Hints);
  type.Declare("ShowHints", &Self::ShowHints, &Self::SetShowHints).Default(true);
  type.Declare("CaptionFill", &Self::CaptionFill, &Self::SetCaptionFill).Default(false);
  type.Declare("Colors", &Self::Colors, &Self::SetColors).Default(32);
  type.Declare("Position", &Self::Position, &Self::SetPosition).Default(TVUXDlgPosition::bpCenter);
  type.Declare("RelatePos", &Self::RelatePos, &Self::SetRelatePos).Default(TVUXDlgPosRel::brScreen);
  type.Declare("OnCustomize", &Self::OnCustomize);
  type.Declare("OnCustomClick", &Self::OnCustomClick);
}

void TVUXBaseDialog::SetCaptionTitle(std::string_view value) {
  caption_title_ = value;
  if (form_ == nullptr) return;
  form_->SetCaption(caption_title_);
  for (TComponent* component : form_->Components()) {
    if (auto* styler = dynamic_cast<TVUXFormStyler*>(component)) return styler->ForceNCPaint();
  }
}

int TVUXBaseDialog::BaseExecute(TVUXDialogForm& form, const TForm* rel_form, std::string_view default_caption) {
  if (show_hints_ && !hints_.IsEmpty()) {
    form.SetShowHint(true);
    for (int line = 0; TControl * control : form.HintedControls()) {
      if (line < hints_.Count()) control->SetHint(hints_[line++]);
    }
  }
  return BaseExecute(form, rel_form, form.CustomButton(), form.Styler(), form.Back(), default_caption);
}

int TVUXBaseDialog::BaseExecute(TForm& form, const TForm* rel_form, TButton& custom_button, TVUXFormStyler& styler,
                                TVUXBack& back, std::string_view default_caption) {
  const TLifeGuard alive(this);
  const TScopedMember executing(this, form_, &form);
  form.SetCaption(caption_title_.empty() ? default_caption : caption_title_);
  custom_button.SetVisible(!custom_button_.empty());
  if (!custom_button_.empty()) {
    custom_button.SetCaption(custom_button_);
    if (OnCustomClick) custom_button.OnClick = OnCustomClick;
  }
  OnCustomize(&form);
  if (!alive) return mrCancel;

  Place(form, rel_form);
  if (effect_ == TVUXDlgEffect::deExplode) VUXExplodeForm(&form);
  if (effect_ == TVUXDlgEffect::deExplodeExt) VUXExplodeForm2(&form);
  Decorate(styler, back);
  return form.ShowModal();
}

void TVUXBaseDialog::Place(TForm& form, const TForm* rel_form) const {
  TRect area = VUXDlgGetTargetRect(IsDesigning() ? TVUXDlgPosRel::brScreenWorkArea : relate_pos_);
  if (rel_form != nullptr && !IsDesigning()) area = rel_form->BoundsRect();
  VUXPositionWindow(form.Handle(), area, position_);
}

void TVUXBaseDialog::Decorate(TVUXFormStyler& styler, TVUXBack& back) const {
  styler.SetOptions(styler.Options() + TVUXFormStyleOption::fsCheckSystemGradient);
  if (caption_fill_) styler.SetColors(colors_);
  styler.SetEnabled(caption_fill_);
  if (ImageList() == nullptr) return;
  back.SetImageList(ImageList());
  back.SetListIndex(ListIndex());
  back.SetImageIndex(ImageIndex());
  back.SetEnabled(true);
}

}  // namespace vux
