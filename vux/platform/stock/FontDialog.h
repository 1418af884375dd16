#pragma once

#include <vux/platform/graphics/Font.h>
#include <vux/platform/stock/CommonDialog.h>

namespace vux {

VUX_ENUM(TFontDialogOption, fdTrueTypeOnly, fdEffects, fdFixedPitchOnly, fdForceFontExist, fdShowHelp);
using TFontDialogOptions = TSet<TFontDialogOption>;

/// The system's dialog for choosing a screen font.
class TFontDialog : public TCommonDialog {
  VUX_CLASS(TFontDialog, TCommonDialog);
  static void Describe(TClassBuilder<Self>& type);

 public:
  bool Execute() override;

  TFont& Font() { return font_; }
  const TFont& Font() const { return font_; }
  void SetFont(const TFont& value) { font_.Assign(value); }

  TFontDialogOptions Options() const { return options_; }
  void SetOptions(TFontDialogOptions value) { options_ = value; }

 private:
  /// Watches which controls change, and answers the help button.
  static UINT_PTR CALLBACK Hook(HWND dialog, UINT msg, WPARAM wparam, LPARAM lparam);

  TFont font_;
  TFontDialogOptions options_{TFontDialogOption::fdEffects};
};

}  // namespace vux
