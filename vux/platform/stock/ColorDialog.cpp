/*
 * Runs the system's colour dialog on copies of the settings: Execute turns the custom colours from
 * text into an array, and writes the array and the chosen colour back only after ChooseColorA has
 * succeeded.
 */
#include <vux/platform/stock/ColorDialog.h>

#include <commdlg.h>
#include <vux/platform/runtime/Conversions.h>

namespace vux {
namespace {

using enum TColorDialogOption;

DWORD FlagsOf(TColorDialogOptions options) {
  constexpr std::pair<TColorDialogOption, DWORD> kFlags[] = {
      {cdFullOpen, CC_FULLOPEN},
      {cdPreventFullOpen, CC_PREVENTFULLOPEN},
      {cdShowHelp, CC_SHOWHELP | CC_ENABLEHOOK},
      {cdSolidColor, CC_SOLIDCOLOR},
      {cdAnyColor, CC_ANYCOLOR},
  };
  // CC_RGBINIT makes the dialog open with the colour in rgbResult. The help option brings
  // CC_ENABLEHOOK with it, as lpfnHook is ignored otherwise.
  DWORD flags = CC_RGBINIT;
  for (const auto& [option, flag] : kFlags) flags |= options.Contains(option) ? flag : 0;
  return flags;
}

}  // namespace

void TColorDialog::Describe(TClassBuilder<Self>& type) {
  type.Publish("Color", &Self::Color, &Self::SetColor).Default(clBlack);
  type.Publish("CustomColors", &Self::CustomColors);
  type.Publish("Options", &Self::Options, &Self::SetOptions).Default(TColorDialogOptions());
}

bool TColorDialog::Execute() {
  COLORREF custom[kCustomColorCount];
  for (int index = 0; index < kCustomColorCount; ++index) {
    // The text is read as hexadecimal: "FF" gives 255, which is written back as "0000FF". What
    // cannot be converted gives -1, the same bits as kFreeCustomColor.
    custom[index] = static_cast<COLORREF>(StrToIntDef("$" + custom_colors_.Values(CustomColorKey(index)), -1));
  }
  CHOOSECOLORA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.rgbResult = ColorToRGB(color_);
  dialog.lpCustColors = custom;
  dialog.Flags = FlagsOf(options_);
  dialog.lpfnHook = HelpHook;

  const auto show = [&](HWND owner) {
    dialog.hwndOwner = owner;
    return ChooseColorA(&dialog) != FALSE;
  };
  if (!RunModal(show)) return false;

  color_ = ToColor(dialog.rgbResult);
  const TUpdateScope update(custom_colors_);
  for (int index = 0; index < kCustomColorCount; ++index) {
    custom_colors_.SetValues(CustomColorKey(index), IntToHex(custom[index], 6));
  }
  return true;
}

}  // namespace vux
