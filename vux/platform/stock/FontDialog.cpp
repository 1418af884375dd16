#include <vux/platform/stock/FontDialog.h>

#include <commdlg.h>

namespace vux {
namespace {

DWORD FlagsOf(TFontDialogOptions options) {
  constexpr TEnumArray<TFontDialogOption, DWORD> kFlags = {CF_TTONLY, CF_EFFECTS, CF_FIXEDPITCHONLY, CF_FORCEFONTEXIST,
                                                           CF_SHOWHELP | CF_ENABLEHOOK};
  DWORD flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT;
  for (const TFontDialogOption option : options) flags |= kFlags[option];
  return flags;
}

}  // namespace

void TFontDialog::Describe(TClassBuilder<Self>& type) {
  type.Publish("Font", &Self::Font);
  type.Publish("Options", &Self::Options, &Self::SetOptions).Default(TFontDialogOptions{TFontDialogOption::fdEffects});
}

bool TFontDialog::Execute() {
  LOGFONTA chosen = font_.LogFont();
  CHOOSEFONTA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.lpLogFont = &chosen;
  dialog.rgbColors = ColorToRGB(font_.Color());
  dialog.Flags = FlagsOf(options_);
  dialog.lpfnHook = HelpHook;
  const auto show = [&](HWND owner) {
    dialog.hwndOwner = owner;
    return ChooseFontA(&dialog) != FALSE;
  };
  if (!RunModal(show)) return false;

  chosen.lfPitchAndFamily = font_.LogFont().lfPitchAndFamily;  // the dialog has no say in it
  font_.SetLogFont(chosen);
  // A system colour that the user has left alone stays one.
  if (dialog.rgbColors != ColorToRGB(font_.Color())) font_.SetColor(ToColor(dialog.rgbColors));
  return true;
}

}  // namespace vux
