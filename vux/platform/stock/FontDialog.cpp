#include <vux/platform/stock/FontDialog.h>

#include <commdlg.h>
#include <dlgs.h>

#include <array>

namespace vux {
namespace {

DWORD FlagsOf(TFontDialogOptions options) {
  constexpr TEnumArray<TFontDialogOption, DWORD> kFlags = {CF_TTONLY, CF_EFFECTS, CF_FIXEDPITCHONLY, CF_FORCEFONTEXIST,
                                                           CF_SHOWHELP};
  DWORD flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_ENABLEHOOK;
  for (const TFontDialogOption option : options) flags |= kFlags[option];
  return flags;
}

std::string ItemText(HWND dialog, int id) {
  std::array<char, LF_FACESIZE + 32> text{};
  GetDlgItemTextA(dialog, id, text.data(), static_cast<int>(text.size()));
  return text.data();
}

/// What the dialog's controls show of each part of the font. The dialog shows a face that the system lacks as another
/// one, with other sizes, so only a part whose control has changed is taken from what it returns.
struct TShown {
  std::string face, style, size;
  UINT strike_out = 0, underline = 0;
  LRESULT color = CB_ERR, script = CB_ERR;
};

TShown ReadShown(HWND dialog) {
  return {.face = ItemText(dialog, cmb1),
          .style = ItemText(dialog, cmb2),
          .size = ItemText(dialog, cmb3),
          .strike_out = IsDlgButtonChecked(dialog, chx1),
          .underline = IsDlgButtonChecked(dialog, chx2),
          .color = SendDlgItemMessageA(dialog, cmb4, CB_GETCURSEL, 0, 0),
          .script = SendDlgItemMessageA(dialog, cmb5, CB_GETCURSEL, 0, 0)};
}

/// What the open dialog showed at first, and when OK was last pressed, and whether a face was picked in its list.
/// Picking the face that the dialog shows for one that the system lacks changes no text, but is a choice.
struct TSeen {
  TShown first, last;
  bool is_open = false;
  bool is_face_picked = false;
};
constinit TSeen* open_dialog = nullptr;

void TakeChanges(TFont& font, const LOGFONTA& chosen, COLORREF color, const TSeen& seen) {
  using enum TFontStyle;
  const TShown &first = seen.first, &last = seen.last;
  if (last.face != first.face || seen.is_face_picked) font.SetName(chosen.lfFaceName);
  if (last.size != first.size) font.SetHeight(chosen.lfHeight);
  if (last.script != first.script) font.SetCharset(TFontCharset{chosen.lfCharSet});
  TFontStyles style = font.Style();
  const auto take = [&style](TFontStyle part, bool is_on) { style = is_on ? style + part : style - part; };
  if (last.style != first.style) {
    take(fsBold, chosen.lfWeight >= FW_BOLD);
    take(fsItalic, chosen.lfItalic != 0);
  }
  if (last.strike_out != first.strike_out) take(fsStrikeOut, chosen.lfStrikeOut != 0);
  if (last.underline != first.underline) take(fsUnderline, chosen.lfUnderline != 0);
  font.SetStyle(style);
  // So a system colour that the user has left alone stays one.
  if (last.color != first.color) font.SetColor(ToColor(color));
}

}  // namespace

void TFontDialog::Describe(TClassBuilder<Self>& type) {
  type.Publish("Font", &Self::Font);
  type.Publish("Options", &Self::Options, &Self::SetOptions).Default(TFontDialogOptions{TFontDialogOption::fdEffects});
}

UINT_PTR CALLBACK TFontDialog::Hook(HWND dialog, UINT msg, WPARAM wparam, LPARAM lparam) {
  if (msg == WM_INITDIALOG && open_dialog != nullptr) {
    open_dialog->first = open_dialog->last = ReadShown(dialog);
    open_dialog->is_open = true;
    return TRUE;  // the dialog puts the focus
  }
  if (msg == WM_COMMAND && LOWORD(wparam) == cmb1 && HIWORD(wparam) == CBN_SELCHANGE && open_dialog != nullptr) {
    open_dialog->is_face_picked = open_dialog->is_open;
  }
  // OK may be refused, for a size that is no number, and pressed again.
  if (msg == WM_COMMAND && LOWORD(wparam) == IDOK && open_dialog != nullptr) open_dialog->last = ReadShown(dialog);
  return HelpHook(dialog, msg, wparam, lparam);
}

bool TFontDialog::Execute() {
  LOGFONTA chosen = font_.LogFont();
  CHOOSEFONTA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.lpLogFont = &chosen;
  dialog.rgbColors = ColorToRGB(font_.Color());
  dialog.Flags = FlagsOf(options_);
  dialog.lpfnHook = Hook;
  TSeen seen;
  const TScopedValue watching(open_dialog, &seen);
  const auto show = [&](HWND owner) {
    dialog.hwndOwner = owner;
    return ChooseFontA(&dialog) != FALSE;
  };
  if (!RunModal(show)) return false;
  TakeChanges(font_, chosen, dialog.rgbColors, seen);
  return true;
}

}  // namespace vux
