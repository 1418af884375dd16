/*
 * Gives the ready-made dialogs a plain dialog frame and font, and makes the buttons whose modal
 * results end them.
 */
#include <vux/platform/stock/StandardTexts.h>
#include <vux/system/dialogs/VUXDialogForm.h>

namespace vux {

TVUXDialogForm::TVUXDialogForm(int font_height) {
  SetBorderStyle(TFormBorderStyle::bsDialog);
  HandleNeeded();  // or the system would choose the size as well as the place
  SetPosition(TPosition::poDefault);
  Font().SetName("MS Sans Serif");
  Font().SetHeight(font_height);
  Font().SetColor(clWindowText);
  styler_.SetEnabled(false);
  styler_.SetOptions(styler_.Options() - TVUXFormStyleOption::fsCheckSystemGradient);
  back_.SetEnabled(false);
  custom_button_.Hide();
}

TVUXButton& TVUXDialogForm::AddButton(const TRect& bounds, std::string_view caption) {
  auto& button = Add<TVUXButton>(bounds);
  button.SetCaption(caption);
  return button;
}

// A click closes the modal form with mrOk, and as the default button it also answers to Enter.
TVUXButton& TVUXDialogForm::AddOKButton(const TRect& bounds) {
  TVUXButton& button = AddButton(bounds, SOKButton);
  button.SetModalResult(mrOk);
  button.SetDefault(true);
  return button;
}

// Answers to Esc as well as to a click.
TVUXButton& TVUXDialogForm::AddCancelButton(const TRect& bounds) {
  TVUXButton& button = AddButton(bounds, SCancelButton);
  button.SetModalResult(mrCancel);
  button.SetCancel(true);
  return button;
}

// Call it once `rightmost` has its final bounds. They are read as the form's own coordinates, so
// the control has to sit directly on the form.
void TVUXDialogForm::FitClient(const TControl& rightmost, int height) {
  constexpr int kRightMargin = 7;
  SetClientSize({rightmost.BoundsRect().right + kRightMargin, height});
}

}  // namespace vux
