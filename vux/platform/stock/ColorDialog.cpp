#include <vux/platform/stock/ColorDialog.h>

#include <commdlg.h>
#include <dlgs.h>
#include <vux/platform/runtime/Conversions.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/ModalScope.h>

namespace vux {
namespace {

using enum TColorDialogOption;

/// The help topic of the dialog that is open.
constinit int open_help_context = 0;

UINT_PTR CALLBACK HelpHook(HWND, UINT msg, WPARAM wparam, LPARAM) {
  if (msg != WM_COMMAND || LOWORD(wparam) != pshHelp) return FALSE;
  if (open_help_context != 0) Application().Attempt(nullptr, [] { Application().HelpContext(open_help_context); });
  return TRUE;
}

DWORD FlagsOf(TColorDialogOptions options) {
  constexpr std::pair<TColorDialogOption, DWORD> kFlags[] = {
      {cdFullOpen, CC_FULLOPEN},
      {cdPreventFullOpen, CC_PREVENTFULLOPEN},
      {cdShowHelp, CC_SHOWHELP | CC_ENABLEHOOK},
      {cdSolidColor, CC_SOLIDCOLOR},
      {cdAnyColor, CC_ANYCOLOR},
  };
  DWORD flags = CC_RGBINIT;
  for (const auto& [option, flag] : kFlags) flags |= options.Contains(option) ? flag : 0;
  return flags;
}

}  // namespace

void TColorDialog::Describe(TClassBuilder<Self>& type) {
  type.Publish("Color", &Self::Color, &Self::SetColor).Default(clBlack);
  type.Publish("CustomColors", &Self::CustomColors);
  type.Publish("HelpContext", &Self::HelpContext, &Self::SetHelpContext).Default(0);
  type.Publish("Options", &Self::Options, &Self::SetOptions).Default(TColorDialogOptions());
}

bool TColorDialog::Execute() {
  COLORREF custom[kCustomColorCount];
  for (int index = 0; index < kCustomColorCount; ++index) {
    custom[index] = static_cast<COLORREF>(StrToIntDef("$" + custom_colors_.Values(CustomColorKey(index)), -1));
  }
  CHOOSECOLORA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = GetActiveWindow() != nullptr ? GetActiveWindow() : Application().Handle();
  dialog.rgbResult = ColorToRGB(color_);
  dialog.lpCustColors = custom;
  dialog.Flags = FlagsOf(options_);
  dialog.lpfnHook = HelpHook;

  const TLifeGuard alive(this);
  const TScopedValue topic(open_help_context, help_context_);
  const TModalScope modal(dialog.hwndOwner);
  if (!ChooseColorA(&dialog) || !alive) return false;

  color_ = ToColor(dialog.rgbResult);
  const TUpdateScope update(custom_colors_);
  for (int index = 0; index < kCustomColorCount; ++index) {
    custom_colors_.SetValues(CustomColorKey(index), IntToHex(custom[index], 6));
  }
  return true;
}

}  // namespace vux
